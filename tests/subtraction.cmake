hissan_gtest(test_subtraction ${CMAKE_CURRENT_LIST_DIR}/test_subtraction.cpp)
