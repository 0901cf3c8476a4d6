# One place that registers every test: strict warnings, a fixed C locale and, for window tests,
# the headless Qt platform. Every test target in the tree goes through this function.
#
#   tipplomat_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [GUI])
#
# GUI marks a Qt Test target, which runs on the offscreen platform so that no display is needed.
function(tipplomat_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tipplomat_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set(env "LANG=C.UTF-8" "LC_ALL=C.UTF-8")
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${ARG_LABELS}")
endfunction()
