# nw_thumb_program(NAME SOURCE [DEFINES SYM...]): assembles and links a Cortex-M0 test program
# for the virtual chip at build time: ${NAME}.elf and ${NAME}.bin in the current binary directory.
# Needs arm-none-eabi-as/ld/objcopy; NW_ARM_AS is empty when they are missing.
find_program(NW_ARM_AS arm-none-eabi-as)
find_program(NW_ARM_LD arm-none-eabi-ld)
find_program(NW_ARM_OBJCOPY arm-none-eabi-objcopy)
set(NW_THUMB_PROGRAM_DIR ${CMAKE_CURRENT_LIST_DIR})

function(nw_thumb_program name source)
    cmake_parse_arguments(ARG "" "" "DEFINES" ${ARGN})
    set(defsyms)
    foreach(sym IN LISTS ARG_DEFINES)
        list(APPEND defsyms --defsym ${sym}=1)
    endforeach()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(
        OUTPUT ${out}.elf ${out}.bin
        COMMAND ${NW_ARM_AS} -mcpu=cortex-m0 -mthumb -I ${NW_THUMB_PROGRAM_DIR} ${defsyms}
                -o ${out}.o ${source}
        COMMAND ${NW_ARM_AS} -mcpu=cortex-m0 -mthumb -I ${NW_THUMB_PROGRAM_DIR}
                -o ${out}.vectors.o ${NW_THUMB_PROGRAM_DIR}/vectors.s
        COMMAND ${NW_ARM_LD} -T ${NW_THUMB_PROGRAM_DIR}/program.ld -o ${out}.elf ${out}.vectors.o
                ${out}.o
        COMMAND ${NW_ARM_OBJCOPY} -O binary ${out}.elf ${out}.bin
        DEPENDS ${source} ${NW_THUMB_PROGRAM_DIR}/program.inc ${NW_THUMB_PROGRAM_DIR}/vectors.s ${NW_THUMB_PROGRAM_DIR}/program.ld
        COMMENT "Assembling test program ${name}"
        VERBATIM)
    add_custom_target(${name}_program DEPENDS ${out}.elf ${out}.bin)
endfunction()
