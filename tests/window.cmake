# The blackboard window itself on the offscreen platform: keys, panel, menus, the conditions
# window and the font. Widgets need the program's own QApplication instead of gtest_main.
add_executable(test_window
  ${CMAKE_CURRENT_LIST_DIR}/widget_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_harness.h
  ${CMAKE_CURRENT_LIST_DIR}/window_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_jouken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_roundtrip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_settingsfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_export.cpp)
target_link_libraries(test_window PRIVATE hissan_gui Qt6::Test GTest::gtest)
if(TARGET hissan_help)
  add_dependencies(test_window hissan_help)
endif()
add_test(NAME test_window COMMAND test_window)
# A classroom screen of 1600 x 1200, so that stored window sizes fit it as on a real desk.
set_tests_properties(test_window PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json")
