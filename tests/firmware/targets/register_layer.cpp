// The register and core layers from freestanding C++ (no exceptions, RTTI or heap), as the kit's
// drivers use them.
#include "nw4xxx.h"
#include "nw_reg_cpr.h"
#include "nw_reg_gpio.h"
#include "nw_reg_uart.h"

extern "C" void nw_register_layer_check_cpp(uint8_t reg_idx, uint8_t pin) {
    cpr_ctlapbclken_grctl__uart0_pclk_en__setf(1);
    uart_tcr__dlab__setf(reg_idx, 1);
    uart_dll__dll__setf(reg_idx, 1);
    uart_tcr__dlab__setf(reg_idx, 0);
    GPIO_PORT_DDR_REG(pin >> 4) = (1u << (16 + (pin & 15))) | (1u << (pin & 15));
    while (uart_usr_get(reg_idx) == 1) {
    }
}
