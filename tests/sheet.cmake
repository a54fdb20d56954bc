hissan_gtest(test_sheet ${CMAKE_CURRENT_SOURCE_DIR}/test_sheet_random.cpp ${CMAKE_CURRENT_SOURCE_DIR}/test_sheet_layout.cpp)
