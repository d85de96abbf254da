# Settings shared by the host and firmware trees.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_C_STANDARD_REQUIRED ON)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include(${CMAKE_CURRENT_LIST_DIR}/warnings.cmake)

# Build switches every kit object is compiled with.
set(NW_KIT_DEFINITIONS NW40XX=1 USE_XIP=1 DEBUG_ENABLE=1)

# The kit's own directory, also when an application outside it includes these files.
get_filename_component(NW40XX_KIT_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(NW_DRIVERS_DIR ${NW40XX_KIT_DIR}/component/nw4xx_drivers/Drivers)
