hissan_gtest(test_multiplication ${CMAKE_CURRENT_LIST_DIR}/test_multiplication.cpp)
