# Host tree: the virtual chip, the kit compiled against it, the image tools, tests and benchmarks.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

option(NW_WITH_FIRMWARE "Also build the firmware tree with arm-none-eabi-gcc" ON)
option(NW_SANITIZE "Build the host tree with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The firmware tree's build directory. The sanitizer preset shares the default preset's: the
# firmware does not depend on how the host tree is built, so it is built once (by whichever host
# build runs first; do not build two host trees sharing it at the same time).
set(NW_FIRMWARE_TREE "" CACHE PATH "Firmware tree build directory (default: <build>/firmware)")

if(NW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Unity builds: each target's sources compile a few at a time as one translation unit, which
# halves a whole build (the simulator's and the tests' headers are parsed once per batch instead of
# once per file). Names at file scope must therefore differ between the sources of one target; the
# build fails on a clash. A tree used for editing one file at a time can set
# -DCMAKE_UNITY_BUILD=OFF.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()

# Only the image tools: the Windows cross build and the fuzzing build need nothing else.
option(NW_TOOLS_ONLY "Build only the host image tools" OFF)
if(NW_TOOLS_ONLY)
    add_subdirectory(tools)
    return()
endif()

# The tests and what only they need (GoogleTest, Python, the firmware tree's test images). Off, the
# tree builds the kit's programs and examples alone: nwsim, the image tools and the examples' images.
option(NW_TESTS "Build the tests (needs GoogleTest and Python 3)" ON)
if(NW_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    find_package(GTest REQUIRED)
    enable_testing()
    include(GoogleTest)
endif()

add_subdirectory(chip)
add_subdirectory(sim)
add_subdirectory(component/nw4xx_drivers)
add_subdirectory(component/nw4xx_drivers/Drivers/Startup)
add_subdirectory(tools)
if(NW_TESTS)
    add_subdirectory(tests)
endif()
add_subdirectory(docs)
add_subdirectory(bench)

if(NW_WITH_FIRMWARE)
    find_program(NW_ARM_GCC arm-none-eabi-gcc)
    if(NOT NW_ARM_GCC)
        message(FATAL_ERROR "arm-none-eabi-gcc not found: install gcc-arm-none-eabi "
                            "binutils-arm-none-eabi libnewlib-arm-none-eabi "
                            "libstdc++-arm-none-eabi-newlib, or configure with -DNW_WITH_FIRMWARE=OFF")
    endif()
    include(ExternalProject)
    set(NW_FIRMWARE_BINARY_DIR ${CMAKE_BINARY_DIR}/firmware)
    if(NW_FIRMWARE_TREE)
        set(NW_FIRMWARE_BINARY_DIR ${NW_FIRMWARE_TREE})
    endif()
    ExternalProject_Add(firmware
        SOURCE_DIR ${CMAKE_SOURCE_DIR}
        BINARY_DIR ${NW_FIRMWARE_BINARY_DIR}
        CMAKE_ARGS
            -DNW_FIRMWARE=ON
            -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/arm-none-eabi.cmake
            -DCMAKE_BUILD_TYPE=MinSizeRel
            -DNW_TESTS=${NW_TESTS}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        USES_TERMINAL_BUILD ON)
    include(${CMAKE_CURRENT_LIST_DIR}/firmware_image.cmake)
    add_subdirectory(project/example)
    if(NW_TESTS)
        add_subdirectory(tests/firmware)
        add_subdirectory(tests/acceptance)
    endif()
endif()

# Every library a host target links by one of the project's names must be a target of this
# configuration: an unknown name would pass the configure step as a plain -l flag and fail only at
# link time (a test needing a firmware-only library in a tree without the firmware).
function(nw_check_project_links dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        foreach(library IN LISTS libraries)
            if(library MATCHES "^(nw_|nwsim|system_norv)" AND NOT TARGET ${library})
                message(FATAL_ERROR "${target} links ${library}, which this configuration does "
                                    "not build (NW_WITH_FIRMWARE=${NW_WITH_FIRMWARE})")
            endif()
        endforeach()
    endforeach()
    get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        nw_check_project_links(${subdirectory})
    endforeach()
endfunction()
nw_check_project_links(${CMAKE_SOURCE_DIR})

# The same check for a tree without the firmware, as its configure error recommends: configuring
# one (no build) runs the check there.
if(NW_WITH_FIRMWARE)
    add_test(NAME host_tree_without_firmware_configures
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}/without-firmware
                -G ${CMAKE_GENERATOR} -DNW_WITH_FIRMWARE=OFF -DCMAKE_BUILD_TYPE=Release)
    set_tests_properties(host_tree_without_firmware_configures PROPERTIES LABELS script)
endif()
