# Run by CPack on the staged files before it packs them: the kit's static libraries lose their
# debug information, the Designer plugin everything a shared object does not need, and both the
# compiler's notes, as a distribution ships them.
file(GLOB_RECURSE libraries ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.a)
file(GLOB_RECURSE plugins ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so)
foreach(file ${libraries} ${plugins})
    if(file MATCHES "\\.a$")
        set(how --strip-debug --enable-deterministic-archives)
    else()
        set(how --strip-unneeded)
    endif()
    execute_process(COMMAND strip ${how} --remove-section=.comment --remove-section=.note ${file}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "stripping ${file} failed")
    endif()
endforeach()
