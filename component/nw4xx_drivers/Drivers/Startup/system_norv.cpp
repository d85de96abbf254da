#include "system_norv.h"

#include "nw4xxx.h"
#include "nw_reg_access.h"
#include "nw_reg_cpr.h"

extern "C" {

void SystemInit(void) {
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(RSTN_VALID);
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(RSTN_INVALID);
    set_vector();
}

void set_vector(void) {
    GLOBAL_INT_STOP();
    for (uint32_t i = 0; i < VECTOR_NUM; ++i) {
        nw_write32(NW_RAM_VECTOR_TABLE_ADDR + 4U * i, nw_read32(NW_XIP_VECTOR_TABLE_ADDR + 4U * i));
    }
    cpr_remap_ctrl_set(NW_REMAP_CTRL_RAM);
    GLOBAL_INT_START();
}

}  // extern "C"
