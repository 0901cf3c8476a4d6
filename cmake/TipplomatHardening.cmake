# Instrumented builds of the whole tree. Include before the first target is defined: the flags
# go through add_compile_options/add_link_options so that every target, the core included,
# gets them.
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
