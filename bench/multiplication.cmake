if(benchmark_FOUND)
  add_executable(bench_multiplication ${CMAKE_CURRENT_LIST_DIR}/bench_multiplication.cpp)
  target_link_libraries(bench_multiplication PRIVATE hissan_core benchmark::benchmark benchmark::benchmark_main)
endif()
