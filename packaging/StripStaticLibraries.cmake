# Run by CPack on the staged files before it packs them: the kit's static libraries lose their
# debug information and the compiler's notes, as a distribution's -dev packages ship them.
file(GLOB_RECURSE libraries ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.a)
foreach(library ${libraries})
    execute_process(COMMAND strip --strip-debug --remove-section=.comment
                            --remove-section=.note --enable-deterministic-archives ${library}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "stripping ${library} failed")
    endif()
endforeach()
