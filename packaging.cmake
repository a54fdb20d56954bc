# What Debian's policy asks of every package beside the programs: the copyright statement
# and a compressed changelog in the package's documentation folder.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
configure_file(resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND sh -c "${GZIP_EXECUTABLE} -9nc changelog > changelog.gz"
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/debian
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(hissan_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
# A build of just the programs (scripts/run.sh) must still be installable.
add_dependencies(hissan hissan_package_docs hissan_manpages)
install(FILES resources/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# `cpack -G DEB` in the build folder makes the Debian package of what `cmake --install` puts
# in place. Its library dependencies are worked out by dpkg-shlibdeps from the programs'
# own links, so they follow whatever Qt the build used; the board font is a plain
# dependency because nothing links it.
set(CPACK_PACKAGE_NAME hissan)
set(CPACK_PACKAGE_VENDOR "hissan 開発チーム")
set(CPACK_PACKAGE_CONTACT "hissan developers <hissan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching calculator for written column arithmetic")
set(CPACK_PACKAGE_DESCRIPTION
    "hissan draws, on a window styled as a school blackboard or a whiteboard,\n"
    "the whole written column calculation of Japanese primary school (hissan)\n"
    "for an expression of two decimal numbers: carries and borrows, partial\n"
    "products, the long-division bracket with quotient and remainder, and the\n"
    "answer, step by step if wished. The package also holds hissan-render,\n"
    "which draws a calculation to PNG, SVG or PDF without a window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hissan.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
