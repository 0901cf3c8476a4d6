# The program's catalogues: translations/tipplomat_<language>.ts for every language of
# TIPPLOMAT_LANGUAGES, compiled by Qt's lrelease rules (qt_add_lrelease, which also makes the
# output folder, as Make needs) and built into `target` as resources under :/translations, so
# every build (Linux, arm64, the static Windows .exe) carries them. The Qt tools are the build
# machine's own (qt6-l10n-tools, qt6-tools-dev), also in a cross build.
#
#   tipplomat_add_translations(<target> SOURCES <files lupdate reads...>)
#
# The target update_translations refreshes the catalogues from those sources (lupdate,
# -no-obsolete); the test translation_catalogues checks that it would change nothing. That one
# stays our own rule rather than qt_add_lupdate's: the test runs the very same command on copies
# of the catalogues, and lupdate reads the files we name, without line numbers, not a project
# file made from the target.
set(TIPPLOMAT_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)

# The tools run on the build machine. A cross build takes the build machine's package: a target
# Qt built natively, as Debian's arm64 and armhf Qt are, does not look for it there itself. A
# tree without Qt (the core alone) compiles no catalogue, and from Qt 6.8 on the package cannot
# even be loaded without Qt's own CMake functions.
if(TIPPLOMAT_WITH_QT AND CMAKE_CROSSCOMPILING)
    find_package(Qt6LinguistTools REQUIRED
        PATHS ${QT_HOST_PATH_CMAKE_DIR} ${QT_HOST_PATH}/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
elseif(TIPPLOMAT_WITH_QT)
    find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
endif()

function(tipplomat_add_translations target)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    set(ts_files)
    foreach(language IN LISTS TIPPLOMAT_LANGUAGES)
        list(APPEND ts_files ${TIPPLOMAT_TRANSLATIONS_DIR}/tipplomat_${language}.ts)
    endforeach()
    # The target-first form: Qt 6.4 has no other, and Qt 6.8 still takes it.
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
    qt_add_lrelease(${target} TS_FILES ${ts_files} NO_GLOBAL_TARGET
        QM_FILES_OUTPUT_VARIABLE qm_files
        OPTIONS -silent -nounfinished)
    qt_add_resources(${target} tipplomat_translations
        PREFIX /translations
        BASE ${qm_dir}
        FILES ${qm_files})

    # The sources as lupdate reads them: no line numbers, so that moving code changes nothing.
    set(sources)
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(source ${source} ABSOLUTE)
        list(APPEND sources ${source})
    endforeach()
    set(lupdate $<TARGET_FILE:Qt6::lupdate> -silent -no-obsolete -locations none -source-language en
        ${sources} -ts)
    set(TIPPLOMAT_LUPDATE_COMMAND ${lupdate} PARENT_SCOPE)
    set(TIPPLOMAT_TS_FILES ${ts_files} PARENT_SCOPE)
    add_custom_target(update_translations
        COMMAND ${lupdate} ${ts_files}
        COMMENT "Refreshing the catalogues from the code"
        VERBATIM)
endfunction()

# Qt's own catalogues (the message box's button, the line edits' context menu) for the program's
# languages, where Qt has one, built into `target` under :/qt-translations. For Windows, where
# no Qt is installed beside the program; Linux loads Qt's installed catalogues.
function(tipplomat_embed_qt_translations target)
    find_path(TIPPLOMAT_QT_TRANSLATIONS qtbase_de.qm
        PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT TIPPLOMAT_QT_TRANSLATIONS)
        message(FATAL_ERROR "Qt's catalogues not found: install qt6-translations-l10n")
    endif()
    # The first of each language's candidates that Qt has, as QtCatalogueLanguages in
    # ui/Translations.cpp lists them: Bokmål's own, else Nynorsk.
    set(candidates_nb nb nn)
    set(files)
    foreach(language IN LISTS TIPPLOMAT_LANGUAGES)
        set(candidates ${language})
        if(DEFINED candidates_${language})
            set(candidates ${candidates_${language}})
        endif()
        foreach(candidate IN LISTS candidates)
            if(EXISTS ${TIPPLOMAT_QT_TRANSLATIONS}/qtbase_${candidate}.qm)
                list(APPEND files ${TIPPLOMAT_QT_TRANSLATIONS}/qtbase_${candidate}.qm)
                break()
            endif()
        endforeach()
    endforeach()
    qt_add_resources(${target} qt_translations
        PREFIX /qt-translations
        BASE ${TIPPLOMAT_QT_TRANSLATIONS}
        FILES ${files})
endfunction()

# The catalogues of the menu entry, the AppStream file and the installer
# (packaging/po/<language>.po), one for each language of the list.
set(TIPPLOMAT_PO_DIR ${PROJECT_SOURCE_DIR}/packaging/po)
list(TRANSFORM TIPPLOMAT_LANGUAGES PREPEND ${TIPPLOMAT_PO_DIR}/ OUTPUT_VARIABLE TIPPLOMAT_PO_FILES)
list(TRANSFORM TIPPLOMAT_PO_FILES APPEND .po)

# The Windows installer's languages and its strings in each, written from the list and the
# catalogues into an NSIS include (`output`) that installer.nsi reads as ${LANGUAGES}.
function(tipplomat_installer_languages output)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} -B ${packaging}/translations.py installer ${output}
        DEPENDS ${packaging}/translations.py ${packaging}/windows/installer_texts.py
            ${packaging}/tipplomat.desktop.in ${TIPPLOMAT_LANGUAGES_FILE} ${TIPPLOMAT_PO_FILES}
        COMMENT "Writing the installer's languages from the catalogues"
        VERBATIM)
    add_custom_target(installer_languages_include ALL DEPENDS ${output})
endfunction()
