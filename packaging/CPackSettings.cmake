# The Debian packages of what `cmake --install` puts in place, one per install component, included
# from the top-level list (CPack writes its configuration beside the top of the build):
# pelquin-magic, the program; libpelquin-kit2, the kit's shared library, which the program and other
# programs run with; libpelquin-kit-dev, what builds on it; pelquin-kit-designer, the kit's
# classes in Qt Designer.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program library kit)
if(PELQUIN_DESIGNER_PLUGIN)
    list(APPEND CPACK_COMPONENTS_ALL designer)
endif()
set(CPACK_PACKAGE_NAME pelquin-magic)
set(CPACK_PACKAGE_VENDOR "Pelquin Magic")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pelquin.example/)
set(CPACK_PACKAGE_CONTACT "Pelquin Magic developers <developers@pelquin.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# Each description: its synopsis, then its lines as they stand in the package's control file; an
# empty line separates paragraphs.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pelquin-magic)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "one window of desktop components to try out
Pelquin Magic shows one window full of user-interface components:
balloon hints on its controls, a task dialog with a Details area that opens
and closes, a link label, an edit with an attached label, and a slider that
drives a progress bar.

Its list takes a new line each time Add Strings is clicked: the days or
ISO 8601 weeks of this year, this week's number, the milliseconds since
midnight, a random word, a run of letters, or the state of a check box. Both
push buttons refuse a second click within one second.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# The kit's library is another package of this build: dpkg-shlibdeps finds it in the build, and the
# program asks for that package at this very version.
get_target_property(kit_library_folder pelquin_kit BINARY_DIR)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${kit_library_folder})
# On a Wayland session Qt runs natively (crisp scaling, no XWayland) only with its Wayland plugin;
# the task dialog's and the notice's buttons speak the user's language only with Qt's catalog.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# The library's package is named by its soname, as Debian names a library's: a new major version
# is a new package, which can stand beside the old one.
set(kit_library_package libpelquin-kit${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${kit_library_package})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${kit_library_package} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "component kit of Pelquin Magic for Qt 6 Widgets programs (library)
The components of Pelquin Magic for programs of their own: push buttons,
check boxes, drop-down lists, labels, an edit with an attached label, a
link label, a progress bar, a slider, a string grid, balloon hints and a
task dialog, placed on forms built from layouts stored in Qt Designer's
format.

This package holds the shared library that programs built on the kit run
with.")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SHLIBDEPS ON)
# Its shlibs file tells dpkg-shlibdeps what a program built on this version needs, and its
# trigger has dpkg run ldconfig once after it is installed or removed (CPack's own shlibs option
# calls ldconfig from maintainer scripts instead, as Debian no longer does).
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/library/shlibs
    ${PROJECT_BINARY_DIR}/packaging/library/triggers ${PROJECT_BINARY_DIR}/packaging/library/postinst
    ${PROJECT_BINARY_DIR}/packaging/library/postrm)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

set(CPACK_DEBIAN_KIT_PACKAGE_NAME libpelquin-kit-dev)
set(CPACK_DEBIAN_KIT_DESCRIPTION "component kit of Pelquin Magic for Qt 6 Widgets programs
The components of Pelquin Magic for programs of their own: push buttons,
check boxes, drop-down lists, labels, an edit with an attached label, a
link label, a progress bar, a slider, a string grid, balloon hints and a
task dialog, placed on forms built from layouts stored in Qt Designer's
format.

This package holds the headers, the CMake package PelquinKit, whose target
PelquinKit::Kit a program links, and the API reference.")
set(CPACK_DEBIAN_KIT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_KIT_PACKAGE_DEPENDS
    "${kit_library_package} (= ${PROJECT_VERSION}), qt6-base-dev (>= 6.4)")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME pelquin-kit-designer)
set(CPACK_DEBIAN_DESIGNER_DESCRIPTION "Pelquin Magic kit's controls in Qt Designer
A plugin for Qt Designer that offers the controls and components of the
Pelquin Magic kit (push buttons, check boxes, drop-down lists, labels, an
edit with an attached label, a link label, a progress bar, a slider, a
string grid, balloon hints and a task dialog) with their own properties,
so that forms laid out for the kit open and save in Designer.")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_RECOMMENDS designer-qt6)

# The program is installed stripped; its symbols go into PelquinMagic.debug beside the packages,
# linked to it by build ID, so a crash report from an installed copy can still be read. The
# kit's libraries and the Designer plugin lose their debug information, as Debian's do.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/SplitDebugSymbols.cmake
                            ${PROJECT_SOURCE_DIR}/packaging/StripKitFiles.cmake)
set(PELQUIN_DEBUG_FILE ${PROJECT_BINARY_DIR}/PelquinMagic.debug)
include(CPack)
