hissan_gtest(test_settings
  ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_settings_ini.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_settings_crash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_settings_disk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_settings_util.h)
