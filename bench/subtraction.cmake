if(benchmark_FOUND)
  add_executable(bench_subtraction ${CMAKE_CURRENT_LIST_DIR}/bench_subtraction.cpp)
  target_link_libraries(bench_subtraction PRIVATE hissan_core benchmark::benchmark benchmark::benchmark_main)
endif()
