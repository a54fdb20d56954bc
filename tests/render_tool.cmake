# End-to-end runs of the built hissan-render; the driver gets the tool's path as its argument.
if(TARGET hissan-render)
  add_executable(test_render_tool ${CMAKE_CURRENT_LIST_DIR}/test_render_tool.cpp)
  target_link_libraries(test_render_tool PRIVATE Qt6::Gui GTest::gtest)
  add_dependencies(test_render_tool hissan-render)
  add_test(NAME test_render_tool COMMAND test_render_tool $<TARGET_FILE:hissan-render>)
  set_tests_properties(test_render_tool PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# The stored corpus of drawings: a change that is meant to leave the drawings alone must
# leave every digest as it is.
if(TARGET hissan-render)
  add_test(NAME drawing_corpus
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/drawing_corpus/check.sh $<TARGET_FILE:hissan-render>)
  set_tests_properties(drawing_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Worksheets and single pictures from the built hissan-render; reads the PDFs with pdftotext.
if(TARGET hissan-render)
  add_executable(test_render_sheet ${CMAKE_CURRENT_LIST_DIR}/test_render_sheet.cpp)
  target_link_libraries(test_render_sheet PRIVATE Qt6::Gui GTest::gtest)
  add_dependencies(test_render_sheet hissan-render)
  add_test(NAME test_render_sheet COMMAND test_render_sheet $<TARGET_FILE:hissan-render>)
  set_tests_properties(test_render_sheet PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
