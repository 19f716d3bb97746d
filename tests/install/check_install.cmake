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

set(expected
    usr/bin/kurvato
    usr/share/applications/com.example.Kurvato.desktop
    usr/share/icons/hicolor/128x128/apps/kurvato.png
    usr/share/icons/hicolor/256x256/apps/kurvato.png
    usr/share/icons/hicolor/48x48/apps/kurvato.png
    usr/share/icons/hicolor/64x64/apps/kurvato.png
    usr/share/man/man1/kurvato.1
    usr/share/metainfo/com.example.Kurvato.metainfo.xml)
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

foreach(size 48 64 128 256)
    if(size EQUAL 256)
        set(source ${RESOURCES_DIR}/kurvato.png)
    else()
        set(source ${RESOURCES_DIR}/kurvato-${size}.png)
    endif()
    set(target ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/kurvato.png)
    file(SHA256 ${source} source_hash)
    file(SHA256 ${target} target_hash)
    if(NOT source_hash STREQUAL target_hash)
        message(FATAL_ERROR "the ${size}x${size} icon is not ${source}")
    endif()
endforeach()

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
foreach(size 48 64 128 256)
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
