hissan_gtest(test_stepwords ${CMAKE_CURRENT_LIST_DIR}/test_stepwords.cpp)
