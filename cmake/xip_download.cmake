# Script mode: cmake -DTOOL=<norvelle_xip_tool> -DAPP=<app.bin> -DOUTPUT=<image> -P xip_download.cmake
# Makes the execute-in-place download image of APP when it is missing or older than APP. The
# initialisation area comes from an empty initialisation image, so it stays erased (0xFF).
foreach(var TOOL APP OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "xip_download.cmake: ${var} not set")
    endif()
endforeach()
if(NOT EXISTS ${APP})
    message(FATAL_ERROR "no raw image ${APP}: the firmware build did not produce it")
endif()
if(EXISTS ${OUTPUT} AND NOT ${APP} IS_NEWER_THAN ${OUTPUT} AND NOT ${TOOL} IS_NEWER_THAN ${OUTPUT})
    return()
endif()

get_filename_component(dir ${OUTPUT} DIRECTORY)
set(init ${dir}/xip_init_empty.bin)
file(MAKE_DIRECTORY ${dir})
if(NOT EXISTS ${init})
    file(WRITE ${init} "")
endif()
execute_process(COMMAND ${TOOL} ${APP} ${init} ${OUTPUT}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "norvelle_xip_tool failed (${status}) for ${APP}:\n${out}")
endif()
