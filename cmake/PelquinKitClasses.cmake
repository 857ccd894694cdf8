# The kit's classes, each declared once (src/pelquin/KitClasses.cmake), and what is made from
# the declarations: the class registry's registrations, the Designer plugin's classes and the
# fuzz dictionary's class names.

# pelquin_kit_class(NAME HEADER DESCRIPTION [FORM]): a class layouts name as NAME, declared in
# pelquin/HEADER; DESCRIPTION is what Designer's widget box says of it. FORM marks the form:
# a layout's root, never made by the registry, and a container in Designer.
function(pelquin_kit_class name header description)
    cmake_parse_arguments(ARG "FORM" "" "" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY PELQUIN_KIT_CLASSES ${name})
    set_property(GLOBAL PROPERTY PELQUIN_KIT_CLASS_${name}_HEADER pelquin/${header})
    set_property(GLOBAL PROPERTY PELQUIN_KIT_CLASS_${name}_DESCRIPTION "${description}")
    set_property(GLOBAL PROPERTY PELQUIN_KIT_CLASS_${name}_FORM ${ARG_FORM})
endfunction()

include(${PROJECT_SOURCE_DIR}/src/pelquin/KitClasses.cmake)

# pelquin_kit_class_text(VARIABLE TEMPLATE [CONTROLS]): TEMPLATE once per class, in declaration
# order, with @NAME@, @HEADER@, @DESCRIPTION@ and @CONTAINER@ (true or false) filled in; with
# CONTROLS, the form left out.
function(pelquin_kit_class_text variable template)
    cmake_parse_arguments(ARG "CONTROLS" "" "" ${ARGN})
    get_property(classes GLOBAL PROPERTY PELQUIN_KIT_CLASSES)
    set(text "")
    foreach(NAME IN LISTS classes)
        get_property(HEADER GLOBAL PROPERTY PELQUIN_KIT_CLASS_${NAME}_HEADER)
        get_property(DESCRIPTION GLOBAL PROPERTY PELQUIN_KIT_CLASS_${NAME}_DESCRIPTION)
        get_property(form GLOBAL PROPERTY PELQUIN_KIT_CLASS_${NAME}_FORM)
        if(form AND ARG_CONTROLS)
            continue()
        endif()
        if(form)
            set(CONTAINER true)
        else()
            set(CONTAINER false)
        endif()
        string(CONFIGURE "${template}" entry @ONLY)
        string(APPEND text "${entry}")
    endforeach()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
