# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging directory as into /usr and checks the tree it leaves.
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    OUTPUT_QUIET
    RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "install failed: ${install_result}")
endif()

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    usr/bin/kurvato
    usr/share/applications/com.example.Kurvato.desktop)
foreach(size ${icon_sizes})
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/kurvato.png)
endforeach()
list(APPEND expected
    usr/share/icons/hicolor/scalable/apps/kurvato.svg
    usr/share/man/de/man1/kurvato.1
    usr/share/man/man1/kurvato.1
    usr/share/metainfo/com.example.Kurvato.metainfo.xml
    usr/share/mime/packages/com.example.Kurvato.xml)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

execute_process(COMMAND test -x ${STAGE_DIR}/usr/bin/kurvato RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    message(FATAL_ERROR "usr/bin/kurvato is not executable")
endif()

foreach(size ${icon_sizes} scalable)
    if(size STREQUAL "scalable")
        set(source ${RESOURCES_DIR}/kurvato.svg)
        set(target ${STAGE_DIR}/usr/share/icons/hicolor/scalable/apps/kurvato.svg)
    else()
        if(size EQUAL 256)
            set(source ${RESOURCES_DIR}/kurvato.png)
        else()
            set(source ${RESOURCES_DIR}/kurvato-${size}.png)
        endif()
        set(target ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/kurvato.png)
    endif()
    file(SHA256 ${source} source_hash)
    file(SHA256 ${target} target_hash)
    if(NOT source_hash STREQUAL target_hash)
        message(FATAL_ERROR "the ${size} icon is not ${source}")
    endif()
endforeach()

# Every sized icon is as large as the folder it lies in says (a PNG's width and height are
# the big-endian words at bytes 16 and 20).
foreach(size ${icon_sizes})
    file(READ ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/kurvato.png header
        LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
    endif()
endforeach()

# The English page is the default one, the German page is the localised one.
file(STRINGS ${STAGE_DIR}/usr/share/man/man1/kurvato.1 english_heading REGEX "^\\.SH ")
file(STRINGS ${STAGE_DIR}/usr/share/man/de/man1/kurvato.1 german_heading REGEX "^\\.SH ")
if(NOT english_heading MATCHES "SYNOPSIS" OR english_heading MATCHES "BESCHREIBUNG")
    message(FATAL_ERROR "man1/kurvato.1 is not the English page: ${english_heading}")
endif()
if(NOT german_heading MATCHES "BESCHREIBUNG")
    message(FATAL_ERROR "de/man1/kurvato.1 is not the German page: ${german_heading}")
endif()

# The installed pieces must find each other: the desktop entry names the program and the
# icon, the metainfo names the desktop entry.
set(desktop_entry ${STAGE_DIR}/usr/share/applications/com.example.Kurvato.desktop)
file(STRINGS ${desktop_entry} exec_line REGEX "^Exec=")
file(STRINGS ${desktop_entry} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec_name "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
if(NOT EXISTS ${STAGE_DIR}/usr/bin/${exec_name})
    message(FATAL_ERROR "the desktop entry starts '${exec_name}', which is not installed")
endif()
if(NOT EXISTS ${STAGE_DIR}/usr/share/icons/hicolor/scalable/apps/${icon_name}.svg)
    message(FATAL_ERROR "the desktop entry's icon '${icon_name}' has no scalable file")
endif()
foreach(size ${icon_sizes})
    if(NOT EXISTS ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/${icon_name}.png)
        message(FATAL_ERROR "the desktop entry's icon '${icon_name}' has no ${size}x${size} file")
    endif()
endforeach()
execute_process(
    COMMAND ${APPSTREAMCLI} validate-tree --no-net ${STAGE_DIR}
    RESULT_VARIABLE tree_result
    OUTPUT_VARIABLE tree_output
    ERROR_VARIABLE tree_output)
if(NOT tree_result EQUAL 0)
    message(FATAL_ERROR "the installed tree does not validate:\n${tree_output}")
endif()

# The worksheet's file type: a MIME database made from the installed entry knows
# *.kurvato as it, and the desktop entry opens it.
if(UPDATE_MIME_DATABASE)
    # Within the search path, so that it says nothing but what is wrong with the entry.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${STAGE_DIR}/usr/share
            XDG_DATA_HOME=${STAGE_DIR}/usr/share
            ${UPDATE_MIME_DATABASE} ${STAGE_DIR}/usr/share/mime
        RESULT_VARIABLE mime_result OUTPUT_QUIET ERROR_VARIABLE mime_errors)
    if(NOT mime_result EQUAL 0 OR NOT mime_errors STREQUAL "")
        message(FATAL_ERROR "update-mime-database: ${mime_result} ${mime_errors}")
    endif()
    file(STRINGS ${STAGE_DIR}/usr/share/mime/globs2 globs REGEX "kurvato")
    if(NOT globs MATCHES "application/x-kurvato-worksheet:\\*\\.kurvato")
        message(FATAL_ERROR "the MIME database has no *.kurvato: ${globs}")
    endif()
    file(STRINGS ${STAGE_DIR}/usr/share/applications/com.example.Kurvato.desktop mime_line
        REGEX "^MimeType=")
    if(NOT mime_line MATCHES "^MimeType=application/x-kurvato-worksheet")
        message(FATAL_ERROR "the desktop entry opens no worksheet: ${mime_line}")
    endif()
    file(REMOVE_RECURSE ${STAGE_DIR}/usr/share/mime)
endif()
