# nw_firmware_image(<name> SOURCES <file>... [LIBRARIES <target>...] [LINKER_SCRIPT <file>])
#
# Firmware tree: links an nw40xx application image from its sources, the start-up object, the
# system objects and the GNU runtime, plus the libraries it names (kit libraries such as
# nw_drv_uart, or libraries of the application's own), in any order. Every kit library of the
# link (named, or used by a named library) goes in whole, each object once: its interrupt handler
# takes its vector slot even when the application calls nothing else of that object (a SysTick
# callback without any delay call, a UART receive interrupt without other UART calls), and
# --gc-sections still drops what no vector or call reaches. A name that is no library stops the
# configure with the list of the kit's libraries. Builds <name>.elf, <name>.bin (raw image for
# norvelle_xip_tool, linked at 0x11001000) and <name>.map in the current binary directory. The link
# prints the image's use of the chip's memories, the regions of the linker script (flash window
# XIP, RAM: used, size, percent), and keeps that table in <name>.memory. The linker script
# defaults to the kit's execute-in-place layout.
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
    set(memory ${CMAKE_CURRENT_BINARY_DIR}/${name}.memory)
    set(launcher sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link_memory_report.sh ${memory})

    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        SUFFIX ".elf"
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        LINK_DEPENDS ${ARG_LINKER_SCRIPT}
        C_LINKER_LAUNCHER "${launcher}"
        CXX_LINKER_LAUNCHER "${launcher}")
    # Object libraries linked directly bring their objects into the image.
    target_link_libraries(${name} PRIVATE startup_norv system_norv system_it_norv nw_gnu_runtime
                                          ${ARG_LIBRARIES})
    # The kit's objects are added once every library of the build is declared (libraries named
    # here may be declared after this image).
    # (A deferred call reads its arguments when it runs: they are written into it now.)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL \
        _nw_firmware_image_kit_objects [[${name}]] ${ARG_LIBRARIES})")
    target_link_options(${name} PRIVATE -T${ARG_LINKER_SCRIPT} -Wl,-Map=${map}
                                        -Wl,--print-memory-usage)
    if(COMMAND nw_application_kit)
        nw_application_warnings(${name})  # the application's own sources: its choice
    else()
        nw_project_warnings(${name})
    endif()
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} -O binary ${elf} ${bin}
        BYPRODUCTS ${bin} ${map} ${memory}
        COMMENT "Image ${name}: ${name}.bin, ${name}.map"
        VERBATIM)
endfunction()

# nw_xip_image(<name>)
#
# Makes <name>.xip, the execute-in-place download image of <name>.bin, with norvelle_xip_tool and
# an empty initialisation image (the first 4 KiB of the flash stay erased). One step, two places:
#  - an application of its own (cmake/nw40xx_application.cmake): <name>.xip next to <name>.elf;
#  - the kit's host tree, where the tool is built: ${CMAKE_BINARY_DIR}/images/<name>.xip from the
#    <name>.bin that the firmware tree built in the same source directory, after the firmware build.
function(nw_xip_image name)
    if(NW_FIRMWARE)
        if(NOT COMMAND _nw_application_xip_image)
            message(FATAL_ERROR "nw_xip_image(${name}): the kit's own tree makes download images "
                                "in its host tree (where NW_FIRMWARE is off)")
        endif()
        _nw_application_xip_image(${name})
        return()
    endif()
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

# The kit libraries reachable from <libraries> through their link dependencies, each once.
function(_nw_kit_libraries_used out)
    get_property(kit TARGET nw_kit_headers PROPERTY NW_KIT_LIBRARIES)
    set(seen "")
    set(pending ${ARGN})
    while(pending)
        list(POP_FRONT pending lib)
        if(NOT TARGET ${lib} OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        get_target_property(type ${lib} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(deps ${lib} LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endif()
        get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
        if(deps)
            list(APPEND pending ${deps})
        endif()
    endwhile()
    set(used "")
    foreach(lib IN LISTS seen)
        if(lib IN_LIST kit)
            list(APPEND used ${lib})
        endif()
    endforeach()
    set(${out} ${used} PARENT_SCOPE)
endfunction()

# Deferred part of nw_firmware_image(): checks the names of <libraries> and puts the objects of
# every kit library they reach into the image itself. Objects on the link line are always linked,
# as --whole-archive would, but each exactly once whatever the order or repetition of the names;
# the archives stay on the line only for what the application's own libraries take from them,
# which the objects already define.
function(_nw_firmware_image_kit_objects name)
    get_property(kit TARGET nw_kit_headers PROPERTY NW_KIT_LIBRARIES)
    foreach(lib IN LISTS ARGN)
        if(NOT TARGET ${lib})
            list(JOIN kit " " names)
            message(FATAL_ERROR "nw_firmware_image(${name}): '${lib}' is not a library of this "
                                "build; the kit's libraries are: ${names}")
        endif()
    endforeach()
    _nw_kit_libraries_used(used ${ARGN})
    foreach(lib IN LISTS used)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${lib}>)
    endforeach()
endfunction()
