# The Debian package of what `cmake --install` puts in place, included from the top-level list
# (CPack writes its configuration beside the top of the build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelquin-magic)
set(CPACK_PACKAGE_VENDOR "Pelquin Magic")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one window of desktop components to try out")
# Lines as they stand in the package's control file; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "Pelquin Magic shows one window full of user-interface components:
balloon hints on its controls, a task dialog with a Details area that opens
and closes, a link label, an edit with an attached label, and a slider that
drives a progress bar.

Its list takes a new line each time Add Strings is clicked: the days or
ISO 8601 weeks of this year, this week's number, the milliseconds since
midnight, a random word, a run of letters, or the state of a check box. Both
push buttons refuse a second click within one second.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pelquin.example/)
set(CPACK_PACKAGE_CONTACT "Pelquin Magic developers <developers@pelquin.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program and what it needs at run time; the kit for other programs installs apart.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland session Qt runs natively (crisp scaling, no XWayland) only with its Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The program is installed stripped; its symbols go into PelquinMagic.debug beside the package,
# linked to it by build ID, so a crash report from an installed copy can still be read.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/SplitDebugSymbols.cmake)
set(PELQUIN_DEBUG_FILE ${PROJECT_BINARY_DIR}/PelquinMagic.debug)
include(CPack)
