hissan_gtest(test_conditions ${CMAKE_CURRENT_LIST_DIR}/window_core.cpp)
