hissan_gtest(test_windowplacement ${CMAKE_CURRENT_LIST_DIR}/test_windowplacement.cpp)
