# Run by CPack on the staged files before it packs them: the program's debug symbols move into a
# file of their own beside the package, and the program keeps only a link to them.
# Each package is staged in a folder of its own: only the program's holds the program.
file(GLOB_RECURSE program ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/PelquinMagic)
list(FILTER program INCLUDE REGEX "/usr/bin/PelquinMagic$")
if(NOT program)
    return()
endif()
set(debug_file ${CPACK_PACKAGE_DIRECTORY}/PelquinMagic.debug)
foreach(step
        "objcopy;--only-keep-debug;${program};${debug_file}"
        "strip;--strip-unneeded;--remove-section=.comment;--remove-section=.note;${program}"
        "objcopy;--add-gnu-debuglink=${debug_file};${program}")
    execute_process(COMMAND ${step} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "splitting the debug symbols failed at: ${step}")
    endif()
endforeach()
