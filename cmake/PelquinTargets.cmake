# Our own targets compile strictly; Qt's and GoogleTest's headers come in as system headers.
# Warnings stop the build only where PELQUIN_WERROR asks (the project's own commands and CI), so a
# distribution's builder or a newer compiler meets them as warnings.
function(pelquin_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(PELQUIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A GoogleTest executable over the given sources, each test run by ctest on its own.
function(pelquin_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    pelquin_strict(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest)
    pelquin_discover_tests(${name})
endfunction()

# Each test of a GoogleTest executable as a ctest test, named Suite.test/row. A row already has
# a name of its own (support::RowNamed): without NO_PRETTY_VALUES, ctest would append the row's
# whole printed value, and pad every result line of the run to the longest of those.
function(pelquin_discover_tests target)
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30 ${ARGN})
endfunction()

# A test that cannot run in this build, which ctest reports as skipped with the reason.
function(pelquin_skipped_test name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "Skipped: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Skipped")
endfunction()

# Puts a layer's headers within reach as "<reach>/Header.h" of the layers above it and of nothing
# below: each layer's include folder holds only a link to its own sources.
function(pelquin_layer target reach)
    string(REPLACE "/" "-" name ${reach})
    set(folder ${PROJECT_BINARY_DIR}/layers/${name})
    get_filename_component(parent ${folder}/${reach} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/${reach} SYMBOLIC)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${folder}>)
endfunction()

# Compiles a library of the kit for the one shared library every program links: its symbols are
# hidden but for what a public header marks PELQUIN_KIT_EXPORT ("pelquin/KitExport.h"), its code
# position-independent. Its public headers are installed in the folder they are reached through,
# "pelquin/<folder>/Header.h"; headers ending in _p.h stay private to the kit and its tests.
function(pelquin_kit_compiled target header_folder)
    cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${target} PUBLIC pelquin_kit_export)
    list(FILTER ARG_HEADERS INCLUDE REGEX "\\.h$")
    list(FILTER ARG_HEADERS EXCLUDE REGEX "_p\\.h$")
    install(FILES ${ARG_HEADERS}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelquin/${header_folder} COMPONENT kit)
    # The same headers as the build tree reaches them, for the API reference.
    foreach(header ${ARG_HEADERS})
        get_filename_component(name ${header} NAME)
        set_property(GLOBAL APPEND PROPERTY PELQUIN_KIT_API_HEADERS
            ${PROJECT_BINARY_DIR}/layers/pelquin-${header_folder}/pelquin/${header_folder}/${name})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY PELQUIN_KIT_PARTS ${target})
    set_property(GLOBAL APPEND PROPERTY PELQUIN_KIT_INCLUDE_FOLDERS
        ${PROJECT_BINARY_DIR}/layers/pelquin-${header_folder})
endfunction()

# One folder of the kit as a static library of its own, pelquin_kit_<folder>, over the given
# sources of that folder and its subfolders. Its headers are reached as "pelquin/<folder>/Header.h",
# whichever subfolder holds them, as they are installed, by the libraries that link it, directly or
# through another, and by nothing else; its objects are also the shared library's
# (src/pelquin/CMakeLists.txt).
function(pelquin_kit_part folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    set(target pelquin_kit_${folder})
    list(TRANSFORM ARG_SOURCES PREPEND ${folder}/)
    add_library(${target} STATIC ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Its headers are included by programs that build with QT_NO_KEYWORDS (signals, slots and emit
    # clash with other libraries): the kit writes Q_SIGNALS, Q_SLOTS and Q_EMIT, and so must it.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    # A link to each header by its name alone; a build tree configured before linked the folder
    # whole, and a link made through that one would land in the source tree.
    set(reach ${PROJECT_BINARY_DIR}/layers/pelquin-${folder})
    if(IS_SYMLINK ${reach}/pelquin/${folder})
        file(REMOVE ${reach}/pelquin/${folder})
    endif()
    file(MAKE_DIRECTORY ${reach}/pelquin/${folder})
    set(headers ${ARG_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${reach}/pelquin/${folder}/${name}
            SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${reach}>)
    pelquin_strict(${target})
    pelquin_kit_compiled(${target} ${folder} HEADERS ${ARG_SOURCES})
endfunction()
