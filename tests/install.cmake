# Installs the build into a scratch prefix, validates the desktop files, runs the installed
# program under Xvfb and builds the Debian package. The programs and the generated files
# must be built first, which the ordinary build does.
find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
if(XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE)
  add_test(NAME install_check
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install_check.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(install_check PROPERTIES TIMEOUT 300 RESOURCE_LOCK hissan_instance)
endif()
