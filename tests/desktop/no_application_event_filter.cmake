# Fails if the program's own code installs an event filter on the application object.
#
#   cmake -DSOURCES=<folder> -P no_application_event_filter.cmake
#
# The accessibility test's leak suppression (lsan-screen-reader.supp beside this file) hides a leak
# allocated directly by an application-wide event filter. That is sound only while every such
# filter is Qt's own: this check keeps the program's filters on the widgets they watch. It fails
# on a call whose receiver is the application (qApp, an instance() call, an object or pointer
# named like the application), and on a bare call inside the application class itself.
if(NOT SOURCES)
    message(FATAL_ERROR "SOURCES, the folder of the program's sources, is not set")
endif()
file(GLOB_RECURSE files "${SOURCES}/*.cpp" "${SOURCES}/*.h")
set(found "")
set(calls 0)
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "installEventFilter[ \t]*\\(")
    get_filename_component(name "${file}" NAME_WE)
    foreach(line IN LISTS lines)
        math(EXPR calls "${calls} + 1")
        string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_:]*(\\(\\))?)[ \t]*(->|\\.)[ \t]*installEventFilter"
               call "${line}")
        set(receiver "${CMAKE_MATCH_1}")
        if(call)
            if(receiver MATCHES "qApp|instance\\(\\)|[Aa]pplication|^app$")
                string(APPEND found "\n  ${file}: ${line}")
            endif()
        elseif(name STREQUAL "Application")
            # A bare call in the application class installs the filter on the application.
            string(APPEND found "\n  ${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(calls EQUAL 0)
    message(FATAL_ERROR "no installEventFilter call found under ${SOURCES}: wrong folder?")
endif()
if(found)
    message(FATAL_ERROR "the program installs an application-wide event filter:${found}\n"
        "Filter the widgets concerned instead, or narrow tests/desktop/lsan-screen-reader.supp.")
endif()
message(STATUS "${calls} installEventFilter call(s), none on the application")
