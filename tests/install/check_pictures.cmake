# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the picture script into a fresh directory and compares its files with the checked-in ones.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
    COMMAND ${PYTHON} ${RESOURCES_DIR}/make_pictures.py ${OUTPUT_DIR}
    RESULT_VARIABLE script_result)
if(NOT script_result EQUAL 0)
    message(FATAL_ERROR "make_pictures.py failed: ${script_result}")
endif()

file(GLOB made RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*)
list(SORT made)
set(expected about.bmp kurvato-128.png kurvato-16.png kurvato-22.png kurvato-24.png
    kurvato-32.png kurvato-48.png kurvato-64.png kurvato.png kurvato.svg)
if(NOT made STREQUAL expected)
    message(FATAL_ERROR "the script made ${made}, expected ${expected}")
endif()
foreach(name ${made})
    file(SHA256 ${OUTPUT_DIR}/${name} made_hash)
    file(SHA256 ${RESOURCES_DIR}/${name} checked_in_hash)
    if(NOT made_hash STREQUAL checked_in_hash)
        message(FATAL_ERROR "${name} differs from what make_pictures.py makes")
    endif()
endforeach()
