# Our own targets compile strictly; Qt's and GoogleTest's headers come in as system headers.
function(pelquin_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A GoogleTest executable over the given sources, each test run by ctest on its own.
function(pelquin_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    pelquin_strict(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
endfunction()
