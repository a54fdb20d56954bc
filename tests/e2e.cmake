find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
if(XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE)
  add_test(NAME e2e_window
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_window.sh $<TARGET_FILE:hissan>
                   ${CMAKE_BINARY_DIR}/screenshots)
endif()
