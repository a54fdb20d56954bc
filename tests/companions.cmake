# The companion windows and printing: real widgets on the offscreen platform, so the program
# makes its own QApplication instead of linking gtest_main.
add_executable(test_companions
  ${CMAKE_CURRENT_LIST_DIR}/widget_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_companions_keypad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_companions_face.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_companions_stepabout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_companions_conditions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_companions_printing.cpp)
target_link_libraries(test_companions PRIVATE hissan_gui Qt6::Test GTest::gtest)
add_test(NAME test_companions COMMAND test_companions)
set_tests_properties(test_companions PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
