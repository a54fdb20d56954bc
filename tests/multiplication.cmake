hissan_gtest(test_multiplication
  ${CMAKE_CURRENT_LIST_DIR}/test_multiplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_multiplication_decimal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_multiplication_exactness.cpp)
