# The Debian packages of what `cmake --install` puts in place, one per install component, included
# from the top-level list (CPack writes its configuration beside the top of the build):
# pelquin-magic, the program; libpelquin-kit-dev, the component kit for other programs;
# pelquin-kit-designer, the kit's classes in Qt Designer.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program kit)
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
# On a Wayland session Qt runs natively (crisp scaling, no XWayland) only with its Wayland plugin;
# the task dialog's and the notice's buttons speak the user's language only with Qt's catalog.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

set(CPACK_DEBIAN_KIT_PACKAGE_NAME libpelquin-kit-dev)
set(CPACK_DEBIAN_KIT_DESCRIPTION "component kit of Pelquin Magic for Qt 6 Widgets programs
The components of Pelquin Magic for programs of their own: push buttons,
check boxes, drop-down lists, labels, an edit with an attached label, a
link label, a progress bar, a slider, a string grid, balloon hints and a
task dialog, placed on forms built from layouts stored in Qt Designer's
format.

This package holds the static libraries, their headers and the CMake
package PelquinKit, whose target PelquinKit::Kit a program links.")
set(CPACK_DEBIAN_KIT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_KIT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4), libxcb1-dev, pkgconf | pkg-config")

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
