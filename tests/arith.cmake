hissan_gtest(test_arith ${CMAKE_CURRENT_SOURCE_DIR}/test_arith.cpp)
