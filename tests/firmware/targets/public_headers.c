/* Every public header of the kit in one C11 translation unit, with a use of each accessor form, so
 * that C applications can use the kit, and the layout of the configuration records. */
#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_drv_conf.h"
#include "nw_drv_config.h"
#include "nw_reg_adc.h"
#include "nw_reg_aotimer.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_dma.h"
#include "nw_reg_fmc.h"
#include "nw_reg_fmc_cache.h"
#include "nw_reg_gpio.h"
#include "nw_reg_i2c.h"
#include "nw_reg_offset.h"
#include "nw_reg_pwm.h"
#include "nw_reg_pwm_comn.h"
#include "nw_reg_pwm_timer.h"
#include "nw_reg_qdec.h"
#include "nw_reg_rf.h"
#include "nw_reg_rtc.h"
#include "nw_reg_spi.h"
#include "nw_reg_timer.h"
#include "nw_reg_uart.h"
#include "nw_reg_wdt.h"

#if !defined(NW40XX) || !defined(USE_XIP) || !defined(DEBUG_ENABLE)
#error "kit objects are built with NW40XX, USE_XIP and DEBUG_ENABLE"
#endif

/* The configuration records as applications lay them out: size, and offset and width of each
 * field. */
#include <stddef.h>

#define NW_FIELD(type, field, offset, bytes)                                                   \
    _Static_assert(offsetof(type, field) == (offset) && sizeof(((type *)0)->field) == (bytes), \
                   #type "." #field ": offset " #offset ", " #bytes " bytes")

_Static_assert(sizeof(GPIO_InitCfg_t) == 8, "GPIO_InitCfg_t is 8 bytes");
NW_FIELD(GPIO_InitCfg_t, Pin, 0, 2);
NW_FIELD(GPIO_InitCfg_t, Mux, 2, 1);
NW_FIELD(GPIO_InitCfg_t, FunSel, 3, 1);
NW_FIELD(GPIO_InitCfg_t, Dir, 4, 1);
NW_FIELD(GPIO_InitCfg_t, Pull, 5, 1);
NW_FIELD(GPIO_InitCfg_t, Int, 6, 1);

_Static_assert(sizeof(UART_InitCfg_t) == 12, "UART_InitCfg_t is 12 bytes");
NW_FIELD(UART_InitCfg_t, BaudRate, 0, 4);
NW_FIELD(UART_InitCfg_t, WordLength, 4, 2);
NW_FIELD(UART_InitCfg_t, StopBits, 6, 2);
NW_FIELD(UART_InitCfg_t, Parity, 8, 2);
NW_FIELD(UART_InitCfg_t, HardwareFlowControl, 10, 2);

_Static_assert(sizeof(CLOCK_InitCfg_t) == 16, "CLOCK_InitCfg_t is 16 bytes");
NW_FIELD(CLOCK_InitCfg_t, hfclk_src, 0, 1);
NW_FIELD(CLOCK_InitCfg_t, hfclk_in, 4, 4);
NW_FIELD(CLOCK_InitCfg_t, lfclk_src, 8, 1);
NW_FIELD(CLOCK_InitCfg_t, lfclk_in, 10, 2);
NW_FIELD(CLOCK_InitCfg_t, systick_unit, 12, 1);

uint32_t nw_header_check_c11(void);

/* The core intrinsics are Cortex-M0 instructions: the uses below build for the firmware tree; a
 * host C compiler checks the declarations only. */
#if defined(__arm__)
uint32_t nw_header_check_c11(void) {
    uint32_t sum = 0;
    uint8_t dlab, brk, eps, pen, stop, cls;
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    GLOBAL_INT_DISABLE();
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(0);
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(1);
    GLOBAL_INT_RESTORE();
    uart_fcr_pack(UART0_IDX, 0, 3, 1, 1, 1);
    uart_tcr_unpack(UART2_IDX, &dlab, &brk, &eps, &pen, &stop, &cls);
    sum += dlab + brk + eps + pen + stop + cls;
    sum += cpr_m0_fclk_ctl__m0_fclk_div__getf();
    GPIO_PORT_DR_REG(1) = 0x00020002U;
    CPR_REMAP_CTRL_REG = 0x10000001U;
    sum += timer_tcr_get(TIMER3_IDX);
    NVIC_EnableIRQ(UART0_IRQn);
    NVIC_SetPriority(SysTick_IRQn, 3);
    sum += SysTick_Config(320000U);
    SysTick->CTRL &= ~SysTick_CTRL_TICKINT_Msk;
    sum += SCB->SHCSR;
    __UNALIGNED_UINT32_WRITE(&bytes[3], sum);
    sum += __UNALIGNED_UINT32_READ(&bytes[1]);
    __NOP();
    __DSB();
    return sum + ADC_ON + UART_ON + (uint32_t)NR_TIMEOUT + (uint32_t)SET;
}
#else
uint32_t nw_header_check_c11(void) {
    return UART_TCR_ADDR(UART2_IDX) + (uint32_t)NR_TIMEOUT + (uint32_t)SET + ADC_ON;
}
#endif
