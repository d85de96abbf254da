# The whole-archive link feature for the bare-metal GNU linker (CMake defines it for hosted
# platforms only).
if(NOT CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED)
    set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
        "LINKER:--push-state,--whole-archive" "<LINK_ITEM>" "LINKER:--pop-state")
    set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()

# nw_firmware_image(<name> SOURCES <file>... [LIBRARIES <target>...] [LINKER_SCRIPT <file>])
#
# Firmware tree: links an nw40xx application image from its sources, the start-up object, the
# system objects and the GNU runtime, plus the kit libraries it names (nw_drv_uart, ...). Every
# kit library of the link (named, or used by a named library) goes in whole: its interrupt handler
# takes its vector slot even when the application calls nothing else of that object (a SysTick
# callback without any delay call, a UART receive interrupt without other UART calls), and
# --gc-sections still drops what no vector or call reaches. Builds
# <name>.elf, <name>.bin (raw image for norvelle_xip_tool, linked at 0x11001000) and <name>.map
# in the current binary directory, and prints arm-none-eabi-size of the image after the link.
# The linker script defaults to the kit's execute-in-place layout.
function(nw_firmware_image name)
    cmake_parse_arguments(ARG "" "LINKER_SCRIPT" "SOURCES;LIBRARIES" ${ARGN})
    if(COMMAND nw_application_kit)
        nw_application_kit()  # an application outside the kit's tree: the kit comes in now
    endif()
    if(NOT ARG_LINKER_SCRIPT)
        get_property(ARG_LINKER_SCRIPT GLOBAL PROPERTY NW_IMAGE_LINKER_SCRIPT)
    endif()
    set(elf ${CMAKE_CURRENT_BINARY_DIR}/${name}.elf)
    set(bin ${CMAKE_CURRENT_BINARY_DIR}/${name}.bin)
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)

    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        SUFFIX ".elf"
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        LINK_DEPENDS ${ARG_LINKER_SCRIPT})
    # Object libraries linked directly bring their objects into the image.
    target_link_libraries(${name} PRIVATE startup_norv system_norv system_it_norv nw_gnu_runtime
                                          ${ARG_LIBRARIES})
    # nw_kit_library() lists the kit libraries on nw_kit_headers; read when the build is generated,
    # so libraries declared after this image count too.
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE
        "WHOLE_ARCHIVE,$<JOIN:$<TARGET_PROPERTY:nw_kit_headers,NW_KIT_LIBRARIES>,$<COMMA>>")
    target_link_options(${name} PRIVATE -T${ARG_LINKER_SCRIPT} -Wl,-Map=${map})
    nw_project_warnings(${name})
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} -O binary ${elf} ${bin}
        COMMAND ${CMAKE_SIZE} ${elf}
        BYPRODUCTS ${bin} ${map}
        COMMENT "Image ${name}: ${name}.bin, ${name}.map"
        VERBATIM)
endfunction()

# nw_xip_download_image(<name>)
#
# Host tree: turns the raw image <name>.bin that the firmware tree built in the same source
# directory into the execute-in-place download image ${CMAKE_BINARY_DIR}/images/<name>.xip with
# the host-built norvelle_xip_tool (initialisation area left erased). Runs after the firmware build.
function(nw_xip_download_image name)
    file(RELATIVE_PATH dir ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    set(bin ${NW_FIRMWARE_BINARY_DIR}/${dir}/${name}.bin)
    set(out ${CMAKE_BINARY_DIR}/images/${name}.xip)
    add_custom_target(${name}_download ALL
        COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:norvelle_xip_tool> -DAPP=${bin}
                -DOUTPUT=${out} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/xip_download.cmake
        BYPRODUCTS ${out}
        COMMENT "Download image ${name}.xip"
        VERBATIM)
    add_dependencies(${name}_download firmware norvelle_xip_tool)
endfunction()
