# Run by CPack on the staged files before it packs them: the kit's shared library and the Designer
# plugin lose everything a shared object does not need, and the compiler's notes, as a
# distribution ships them. A library's name links are left alone.
file(GLOB_RECURSE shared_objects ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so.*)
foreach(file ${shared_objects})
    if(IS_SYMLINK ${file})
        continue()
    endif()
    execute_process(COMMAND strip --strip-unneeded --remove-section=.comment
        --remove-section=.note ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "stripping ${file} failed")
    endif()
endforeach()
