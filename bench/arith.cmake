if(benchmark_FOUND)
  add_executable(bench_arith ${CMAKE_CURRENT_SOURCE_DIR}/bench_arith.cpp)
  target_link_libraries(bench_arith PRIVATE hissan_core benchmark::benchmark benchmark::benchmark_main)
endif()
