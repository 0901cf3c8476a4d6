# Zips STAGE/FOLDER into ZIP, the files in name order, each dated SOURCE_DATE_EPOCH when set.
#   cmake -DSTAGE=... -DFOLDER=... -DZIP=... -P zip_folder.cmake
set(mtime)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP date "%Y-%m-%d %H:%M:%S UTC" UTC)
    set(mtime "--mtime=${date}")
endif()
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/${FOLDER}/*)
list(SORT files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${mtime} -- ${files}
    WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
