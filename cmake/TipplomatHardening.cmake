# Instrumented and hardened builds of the whole tree. Include before the first target is
# defined: the flags go through add_compile_options/add_link_options so that every target, the
# core included, gets them.
#
#   TIPPLOMAT_SANITIZE  AddressSanitizer + UndefinedBehaviorSanitizer; any finding ends the
#                       process (no recovery), so a test that trips one fails.
#   TIPPLOMAT_FUZZ      libFuzzer coverage for every target and libFuzzer binaries for the fuzz
#                       targets; needs clang (configure with CXX=clang++).

option(TIPPLOMAT_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(TIPPLOMAT_FUZZ "Build the fuzz targets as libFuzzer binaries (clang only)" OFF)

if(TIPPLOMAT_SANITIZE)
    # float-cast-overflow is undefined behaviour too, but GCC's "undefined" group leaves it out.
    set(TIPPLOMAT_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${TIPPLOMAT_SANITIZER_FLAGS} -fno-omit-frame-pointer)
    add_link_options(${TIPPLOMAT_SANITIZER_FLAGS})
endif()

if(TIPPLOMAT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TIPPLOMAT_FUZZ needs clang: configure with CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# dpkg-buildflags speaks for Debian's ELF targets only; a Windows .exe has no RELRO or BIND_NOW.
if(WIN32)
    return()
endif()

# Hardening as Debian builds its packages, taken from dpkg-buildflags for the target's
# architecture with every hardening feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): on
# Debian 12 the stack protector (strong), _FORTIFY_SOURCE, format-string errors and full RELRO
# with immediate binding (BIND_NOW). Only the flags that hardening=+all adds to a build with
# hardening off are taken; optimisation, debug information and paths stay CMake's. PIE, which
# Debian's compilers build by default, is asked for explicitly.
#
# Every tree gets them, so that the package test checks what the release ships. The instrumented
# trees leave out the two compile-time items: fortify's checked copies (__memcpy_chk, ...) would
# bypass AddressSanitizer's interceptors, and the stack protector duplicates its stack checks.
find_program(TIPPLOMAT_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(TIPPLOMAT_DPKG_ENVIRONMENT)
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE debian_host_architecture OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(TIPPLOMAT_DPKG_ENVIRONMENT DEB_HOST_ARCH=${debian_host_architecture})
endif()

# dpkg-buildflags --get <kind> with the given features, as a list.
function(tipplomat_dpkg_buildflags kind features out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${TIPPLOMAT_DPKG_ENVIRONMENT}
            DEB_BUILD_MAINT_OPTIONS=${features} ${TIPPLOMAT_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    tipplomat_dpkg_buildflags(${kind} hardening=+all hardened)
    tipplomat_dpkg_buildflags(${kind} hardening=-all,+pie plain)
    list(REMOVE_ITEM hardened ${plain})
    set(TIPPLOMAT_HARDENING_${kind} ${hardened})
endforeach()
message(STATUS "Hardening flags of dpkg-buildflags: ${TIPPLOMAT_HARDENING_CPPFLAGS};"
    "${TIPPLOMAT_HARDENING_CXXFLAGS};${TIPPLOMAT_HARDENING_LDFLAGS}")

if(TIPPLOMAT_SANITIZE OR TIPPLOMAT_FUZZ)
    list(FILTER TIPPLOMAT_HARDENING_CXXFLAGS EXCLUDE REGEX "^-f(no-)?stack-protector")
else()
    # _FORTIFY_SOURCE works in optimised code only, and warns without it.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${TIPPLOMAT_HARDENING_CPPFLAGS}>")
endif()
add_compile_options(${TIPPLOMAT_HARDENING_CXXFLAGS})
add_link_options(${TIPPLOMAT_HARDENING_LDFLAGS})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
