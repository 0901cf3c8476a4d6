# One place that registers every test: strict warnings, a fixed C locale and, for window tests,
# the headless Qt platform. Every test target in the tree goes through this function.
#
#   tipplomat_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                      [ARGS <arguments...>] [GUI])
#
# GUI marks a Qt Test target: moc runs on its sources (a test class is a QObject), and it runs on
# the offscreen platform so that no display is needed.
# ARGS are passed on the test's command line (a fuzz target's corpus, for example).
# In a cross build every test also gets the label "cross" and runs under the toolchain's
# CMAKE_CROSSCOMPILING_EMULATOR (qemu-user).
#
# The sanitizer settings only act in a TIPPLOMAT_SANITIZE build: stop at the first finding with
# a stack trace, and skip the leaks listed (each with its reason) in tests/lsan.supp.
get_filename_component(TIPPLOMAT_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/../tests/lsan.supp
    ABSOLUTE)
# The environment of every test; script tests that drive a built program (registered with
# add_test directly, as they build no target of their own) use it too.
# LANGUAGE empty: the program's language follows LANG and LC_ALL, English here, whatever the
# developer's session speaks.
set(TIPPLOMAT_TEST_ENVIRONMENT "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "LANGUAGE="
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${TIPPLOMAT_LSAN_SUPPRESSIONS}:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
# A test that starts a program of the tree in a child process starts it through this command
# in a cross build (qemu-user): the kernel cannot run the target's programs by itself.
# Not under Wine: there a Windows test starts its Windows child as Windows would.
if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT WIN32)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
    list(APPEND TIPPLOMAT_TEST_ENVIRONMENT "TIPPLOMAT_TEST_EMULATOR=${emulator}")
endif()
# Under Wine every test of the Windows tree shares the tree's own Wine prefix, which
# tests/wine/session.sh makes before the tests start.
if(WIN32)
    list(APPEND TIPPLOMAT_TEST_ENVIRONMENT "TIPPLOMAT_WINEPREFIX=${CMAKE_BINARY_DIR}/wine")
endif()
function(tipplomat_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tipplomat_warnings)
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    set(env ${TIPPLOMAT_TEST_ENVIRONMENT})
    if(ARG_GUI)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
        # A static Qt (the Windows tree's) links only the default platform plugin by itself.
        get_target_property(qt_type Qt6::Gui TYPE)
        if(qt_type STREQUAL "STATIC_LIBRARY")
            qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
    endif()
    # Tests of a cross build run under the toolchain's emulator and carry their own label.
    set(labels ${ARG_LABELS})
    if(CMAKE_CROSSCOMPILING)
        list(APPEND labels cross)
    endif()
    if(WIN32)
        list(APPEND labels windows)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}")
    # Under Wine a test that hangs (a dialog nobody answers) must not hold up the whole run.
    if(WIN32)
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endif()
endfunction()
