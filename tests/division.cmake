hissan_gtest(test_division
  ${CMAKE_CURRENT_LIST_DIR}/test_division.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_division_decimal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_division_exactness.cpp)
