find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
if(XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE)
  add_test(NAME e2e_window
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_window.sh $<TARGET_FILE:hissan>
                   ${CMAKE_BINARY_DIR}/screenshots)
endif()
if(TEST e2e_window)
  # Every run of the real program takes the one single-instance lock of its user.
  set_tests_properties(e2e_window PROPERTIES RESOURCE_LOCK hissan_instance)
endif()
