# Released builds are reproducible: the same commit gives the same binary wherever it is built.
# The compiler writes source and build paths into the objects (__FILE__, debug information); in a
# Release build they are mapped to "." so that no absolute path of this machine reaches the
# package. The build tree is mapped after the source tree, as GCC tries the last map first and
# the build tree may lie inside the source tree. Dates come from SOURCE_DATE_EPOCH, which
# scripts/package.sh sets to the last commit's and which rcc (resource times), GCC (__DATE__)
# and CPack (archive times) read.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")
