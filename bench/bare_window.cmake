add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp ${CMAKE_CURRENT_LIST_DIR}/bare_window.h)
target_include_directories(bench_bare_window PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
