if(benchmark_FOUND)
  add_executable(bench_division ${CMAKE_CURRENT_LIST_DIR}/bench_division.cpp)
  target_link_libraries(bench_division PRIVATE hissan_core benchmark::benchmark benchmark::benchmark_main)
endif()
