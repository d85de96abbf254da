# Firmware tree: the kit for the Cortex-M0, built with the Arm toolchain file.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(NW_HOST_BUILD OFF)
include(${CMAKE_CURRENT_LIST_DIR}/firmware_image.cmake)
add_subdirectory(component/nw4xx_drivers)
add_subdirectory(component/nw4xx_drivers/Drivers/Startup)
add_subdirectory(project/example)
add_subdirectory(tests/firmware/targets)
add_subdirectory(tests/acceptance)
