# The simulator's layers, checked on its sources' includes: a layer may include its own headers
# and those of the layers below it, never one above (a back-edge). Run at configure and as the
# sim_layers test:
#   cmake -DSIM_DIR=<source>/sim -P cmake/check_layers.cmake
# Layers, bottom up: platform (sim/platform, sim/include, sim/generated), scs, models, devices,
# composition; the processor and front ends (core, machine, gdb, scenario, nwsim) above them.

# <folder> <include prefixes it may not use, separated by |>
set(rules
    platform    "models/|devices/|composition/|nwsim/scs/|nwsim/core/|nwsim/machine/"
    include     "models/|devices/|composition/|nwsim/scs/|nwsim/core/|nwsim/machine/"
    generated   "models/|devices/|composition/|nwsim/scs/|nwsim/core/|nwsim/machine/"
    scs         "models/|devices/|composition/|nwsim/core/|nwsim/machine/"
    models      "devices/|composition/|nwsim/core/|nwsim/machine/"
    devices     "composition/|nwsim/core/|nwsim/machine/"
    composition "nwsim/core/|nwsim/machine/")

if(NOT SIM_DIR)
    message(FATAL_ERROR "check_layers.cmake: pass -DSIM_DIR=<source>/sim")
endif()
set(failures "")
list(LENGTH rules count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET rules ${i} layer)
    list(GET rules ${j} forbidden)
    string(REPLACE "|" ";" forbidden "${forbidden}")
    file(GLOB_RECURSE sources ${SIM_DIR}/${layer}/*.h ${SIM_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            foreach(prefix IN LISTS forbidden)
                if(line MATCHES "\"${prefix}")
                    file(RELATIVE_PATH name ${SIM_DIR}/.. ${source})
                    string(STRIP "${line}" line)
                    string(APPEND failures "  ${name}: ${line} (${layer} is below ${prefix})\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "simulator layers: an include reaches a layer above its own\n${failures}")
endif()
