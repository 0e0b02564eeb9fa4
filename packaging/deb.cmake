# The Debian package: `cpack -G DEB` in a build directory writes
# kelmira_VERSION_amd64.deb with everything the install rules put in place,
# the copyright file and change log Debian asks for, and the shared libraries
# the program links against (as dpkg-shlibdeps finds them) as dependencies.

set(kelmira_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kelmira)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${kelmira_doc_dir})
# Debian keeps the change log compressed, without a time stamp in the header.
set(kelmira_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${kelmira_changelog}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${kelmira_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(kelmira_changelog ALL DEPENDS ${kelmira_changelog})
install(FILES ${kelmira_changelog} DESTINATION ${kelmira_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kelmira developers <kelmira@kelmira.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven design of houses built of logs or beams")
# cpack puts the space in front of each line of the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kelmira designs houses of round logs or squared beams from the keyboard.
The house is laid out on wall axes; walls in tiers of courses, log ends,
openings of typed or free shape, log splits, dowels and beams are placed
with menus and a picking cursor. The program computes every log of the
house with its notches, cuts and dowel holes, and writes wall drawings,
log tables, cutting plans, DXF, plotter and text exchange files.
Menus and messages are in Russian, English and Polish.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
