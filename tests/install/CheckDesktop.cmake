# cmake -D BUILD=<build folder> -D PREFIX=<scratch prefix> -D ICON=<the icon's SVG> -P CheckDesktop.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

# The entry starts the program of this install, in quotes, with the $ escaped once for Exec and once for the file.
set(program "${PREFIX}/bin/nubrel")
if(NOT EXISTS "${program}")
    message(SEND_ERROR "${program} is missing")
endif()
set(entry "${PREFIX}/share/applications/nubrel.desktop")
file(STRINGS "${entry}" exec REGEX "^Exec=")
string(REPLACE "$" [[\\$]] quoted "${program}")
if(NOT exec STREQUAL "Exec=\"${quoted}\"")
    message(SEND_ERROR "The entry starts ${exec}, not ${program}")
endif()
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=nubrel")
    message(SEND_ERROR "The entry names the icon ${icon}")
endif()

set(theme "${PREFIX}/share/icons/hicolor")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ICON}" "${theme}/scalable/apps/nubrel.svg"
    RESULT_VARIABLE differs)
if(differs)
    message(SEND_ERROR "The scalable icon is not the window's")
endif()

# A PNG states its width and height after its signature and the length and type of its header.
foreach(size IN ITEMS 16 32 48 64 128 256 512)
    set(picture "${theme}/${size}x${size}/apps/nubrel.png")
    if(NOT EXISTS "${picture}")
        message(SEND_ERROR "${picture} is missing")
        continue()
    endif()
    file(READ "${picture}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 24 8 type)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT type STREQUAL "49484452" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(SEND_ERROR "${picture} is not a ${size} x ${size} PNG but ${type}, ${width} x ${height}")
    endif()
endforeach()
