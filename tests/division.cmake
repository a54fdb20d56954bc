hissan_gtest(test_division ${CMAKE_CURRENT_LIST_DIR}/test_division.cpp)
