/* A minimal Cortex-M0 image of the register layer: a vector table and a reset handler that use
 * the kit's accessors, linked at the execute-in-place address. Proves the firmware link. */
#include <stdint.h>

#include "nw40xx.h"

uint32_t nw_header_check_c11(void);
void nw_register_layer_check_cpp(uint8_t reg_idx, uint8_t pin);
void Reset_Handler(void);

extern uint32_t __stack_top;

__attribute__((section(".vectors"), used))
const uintptr_t nw_minimal_vectors[2] = {(uintptr_t)&__stack_top, (uintptr_t)&Reset_Handler};

void Reset_Handler(void) {
    nw_register_layer_check_cpp(0, 18);
    (void)nw_header_check_c11();
    for (;;) {
        __WFI();
    }
}
