# The worksheet against a single picture, whole processes of the built hissan-render:
#   cmake --build build --target bench_sheet
if(TARGET hissan-render)
  add_custom_target(bench_sheet
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sheet_vs_single.sh $<TARGET_FILE:hissan-render> 21
    DEPENDS hissan-render
    USES_TERMINAL)
endif()
