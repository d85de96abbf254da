# Firmware tree: the kit for the Cortex-M0, built with the Arm toolchain file.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(NW_HOST_BUILD OFF)
include(${CMAKE_CURRENT_LIST_DIR}/firmware_image.cmake)
add_subdirectory(component/nw4xx_drivers)
add_subdirectory(component/nw4xx_drivers/Drivers/Startup)
add_subdirectory(project/example)
option(NW_TESTS "Build the test images (set by the host tree)" ON)
if(NW_TESTS)
    add_subdirectory(tests/firmware/targets)
    add_subdirectory(tests/acceptance)
endif()
