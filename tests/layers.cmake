# A source file never includes from a layer above its own.
add_test(NAME layers COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_layers.sh)
