# An application of its own, outside the kit's tree (project/template/CMakeLists.txt): the kit's
# path in NW40XX_KIT, this file included, then project(), nw_firmware_image() and nw_xip_image().
#
# Included before project(): it chooses the kit's Arm toolchain file (unless the build names
# another) and MinSizeRel. The first nw_firmware_image() adds the kit's libraries (drivers,
# start-up, the examples' bring-up) to the build, under nw40xx_kit/ in the build directory.
# nw_xip_image(<name>) makes <name>.xip, the execute-in-place download image, next to <name>.elf
# and <name>.bin with norvelle_xip_tool: NW_XIP_TOOL if set, else the kit's own build
# (build/default), else the kit's tools built on the spot. Warnings in the application's own
# sources are errors only with NW_WARNINGS_AS_ERRORS; in the kit's libraries they always are.
if(NOT NW40XX_KIT)
    get_filename_component(NW40XX_KIT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
if(NOT EXISTS ${NW40XX_KIT}/cmake/nw40xx_application.cmake)
    message(FATAL_ERROR "NW40XX_KIT (${NW40XX_KIT}) is not the nw40xx kit: set the environment "
                        "variable NW40XX_KIT or -DNW40XX_KIT=<path of the kit>")
endif()
if(NOT CMAKE_TOOLCHAIN_FILE)
    set(CMAKE_TOOLCHAIN_FILE ${NW40XX_KIT}/cmake/arm-none-eabi.cmake)
endif()
option(NW_WARNINGS_AS_ERRORS "Treat warnings in the application's own sources as errors" OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type")
endif()

set(NW_FIRMWARE ON)
set(NW_HOST_BUILD OFF)
include(${NW40XX_KIT}/cmake/common.cmake)
include(${NW40XX_KIT}/cmake/firmware_image.cmake)

# Called by nw_firmware_image(): the kit's libraries, once.
function(nw_application_kit)
    get_property(added GLOBAL PROPERTY NW_APPLICATION_KIT_ADDED)
    if(added)
        return()
    endif()
    set_property(GLOBAL PROPERTY NW_APPLICATION_KIT_ADDED ON)
    set(dir ${CMAKE_BINARY_DIR}/nw40xx_kit)
    add_subdirectory(${NW40XX_KIT}/component/nw4xx_drivers ${dir}/drivers)
    add_subdirectory(${NW40XX_KIT}/component/nw4xx_drivers/Drivers/Startup ${dir}/startup)
    add_subdirectory(${NW40XX_KIT}/project/example/driver/common ${dir}/bringup)
endfunction()

# The application side of nw_xip_image() (cmake/firmware_image.cmake).
function(_nw_application_xip_image name)
    if(NOT NW_XIP_TOOL)
        find_program(NW_XIP_TOOL norvelle_xip_tool
            HINTS ${NW40XX_KIT}/build/default/tools/norvelle_xip_tool NO_CACHE)
    endif()
    set(depends ${name})
    if(NOT NW_XIP_TOOL)
        # The kit's image tools, built for this machine.
        include(ExternalProject)
        set(tools ${CMAKE_BINARY_DIR}/nw40xx_tools)
        set(NW_XIP_TOOL ${tools}/tools/norvelle_xip_tool/norvelle_xip_tool)
        if(NOT TARGET nw40xx_tools)
            ExternalProject_Add(nw40xx_tools
                SOURCE_DIR ${NW40XX_KIT}
                BINARY_DIR ${tools}
                CMAKE_ARGS -DNW_TOOLS_ONLY=ON -DNW_WITH_FIRMWARE=OFF -DCMAKE_BUILD_TYPE=Release
                BUILD_COMMAND ${CMAKE_COMMAND} --build ${tools} --target norvelle_xip_tool
                BUILD_BYPRODUCTS ${NW_XIP_TOOL}
                INSTALL_COMMAND "")
        endif()
        list(APPEND depends nw40xx_tools)
    endif()
    set(bin ${CMAKE_CURRENT_BINARY_DIR}/${name}.bin)
    set(xip ${CMAKE_CURRENT_BINARY_DIR}/${name}.xip)
    add_custom_command(OUTPUT ${xip}
        COMMAND ${CMAKE_COMMAND} -DTOOL=${NW_XIP_TOOL} -DAPP=${bin} -DOUTPUT=${xip}
                -P ${NW40XX_KIT}/cmake/xip_download.cmake
        DEPENDS ${depends}
        COMMENT "Download image ${name}.xip"
        VERBATIM)
    add_custom_target(${name}_xip ALL DEPENDS ${xip})
endfunction()
