hissan_gtest(test_addition ${CMAKE_CURRENT_LIST_DIR}/test_addition.cpp)
