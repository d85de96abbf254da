#include "nw_drv_i2c.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_reg_cpr.h"
#include "nw_reg_i2c.h"

extern "C" {
I2C_Block_t i2c_ctl_block = {nullptr, nullptr};
}

namespace {

struct SclCounts {
    uint32_t hfclk;
    uint16_t hcnt[3];  // 100 kHz, 400 kHz, 1 MHz
    uint16_t lcnt[3];
};

constexpr SclCounts kSclCounts[] = {
    {32000000,
     {I2C_MLCK32M_FREQUENCY_HCNT_100K, I2C_MLCK32M_FREQUENCY_HCNT_400K,
      I2C_MLCK32M_FREQUENCY_HCNT_1M},
     {I2C_MLCK32M_FREQUENCY_LCNT_100K, I2C_MLCK32M_FREQUENCY_LCNT_400K,
      I2C_MLCK32M_FREQUENCY_LCNT_1M}},
    {48000000,
     {I2C_MLCK48M_FREQUENCY_HCNT_100K, I2C_MLCK48M_FREQUENCY_HCNT_400K,
      I2C_MLCK48M_FREQUENCY_HCNT_1M},
     {I2C_MLCK48M_FREQUENCY_LCNT_100K, I2C_MLCK48M_FREQUENCY_LCNT_400K,
      I2C_MLCK48M_FREQUENCY_LCNT_1M}},
    {64000000,
     {I2C_MLCK64M_FREQUENCY_HCNT_100K, I2C_MLCK64M_FREQUENCY_HCNT_400K,
      I2C_MLCK64M_FREQUENCY_HCNT_1M},
     {I2C_MLCK64M_FREQUENCY_LCNT_100K, I2C_MLCK64M_FREQUENCY_LCNT_400K,
      I2C_MLCK64M_FREQUENCY_LCNT_1M}},
};

// Speed bits and SCL counts. The clock driver is asked again for every comparison, and a clock
// missing from the table leaves the counts as they are.
void set_timing(uint32_t clock_speed) {
    const unsigned speed = clock_speed == I2C_FREQUENCY_100K   ? 0
                           : clock_speed == I2C_FREQUENCY_400K ? 1
                                                               : 2;
    i2c_con__speed__setf(speed == 0 ? I2C_CON_SPEED_STANDARD_MODE : I2C_CON_SPEED_FAST_MODE);
    for (const SclCounts &row : kSclCounts) {
        if (nw_clock_hfclk_in_get() != row.hfclk) {
            continue;
        }
        if (speed == 0) {
            i2c_ss_scl_hcnt_set(row.hcnt[0]);
            i2c_ss_scl_lcnt_set(row.lcnt[0]);
        } else {
            i2c_fs_scl_hcnt_set(row.hcnt[speed]);
            i2c_fs_scl_lcnt_set(row.lcnt[speed]);
        }
        return;
    }
}

// An abort pending in the controller: its sources, after the abort has been cleared (the
// controller keeps its transmit FIFO flushed until then), or 0.
uint32_t take_abort(void) {
    const uint32_t abort_reason = i2c_tx_abrt_source_get();
    if (abort_reason != 0U) {
        (void)i2c_clr_tx_abrt_get();
    }
    return abort_reason;
}

// Every block transfer starts here: the target set, and an abort left from before (a transfer
// that ended on a time-out, a command written directly) cleared, since while it stands the
// controller drops every command and its source would be taken for this transfer's.
void begin_transfer(uint8_t dev_addr) {
    nw_i2c_slave_addr_set(dev_addr);
    (void)i2c_clr_tx_abrt_get();
}

// Waits for the stop that ends the transaction: the master leaves the bus.
bool wait_bus_released(uint32_t &budget) {
    while (i2c_status__mst_activity__getf() != 0U) {
        if (--budget == 0U) {
            return false;
        }
    }
    return true;
}

uint16_t command_flags(size_t i, size_t len, uint16_t reset, uint16_t stop) {
    uint16_t flags = 0;
    if (i == 0U) {
        flags |= reset;
    }
    if (i + 1U == len) {
        flags |= stop;
    }
    return flags;
}

}  // namespace

extern "C" {

// The activity reads before the controller is disabled and before it is enabled again are not
// acted on: right after the controller's reset pulse no transfer can be running.
void nw_i2c_init(I2C_InitCfg_t *init_cfg) {
    cpr_ctlapbclken_grctl__i2c_pclk_en__setf(1);
    cpr_rstctl_subrst_sw__i2c_rstn__setf(0);
    cpr_rstctl_subrst_sw__i2c_rstn__setf(1);
    cpr_i2c_clk_ctl__i2c_clk_en__setf(1);
    cpr_i2c_clk_ctl__i2c_clk_div__setf(init_cfg->DivClk);

    (void)i2c_flag_status_get(I2C_STATUS_ACTIVITY_SET);
    i2c_enable_set(0);
    i2c_rx_tl_set(0);
    i2c_tx_tl_set(0);
    i2c_intr_en_set(0);
    i2c_tar__i2c_10bitaddr_master__setf(0);

    if (init_cfg->I2C_Mode == I2C_MODE_MASTER) {
        i2c_tar__i2c_tar__setf(init_cfg->I2C_SlaveAddr);
        i2c_con__master_mode__setf(1);
        i2c_con__slave_disable__setf(1);
    } else if (init_cfg->I2C_Mode == I2C_MODE_SLAVE) {
        i2c_sar_set(init_cfg->I2C_SlaveAddr);
        i2c_con__master_mode__setf(0);
        i2c_con__slave_disable__setf(0);
        i2c_con__addr_10bit_slave__setf(0);
        i2c_con__restart_en__setf(0);
    }

    nw_i2c_ctl_block_reset();
    set_timing(init_cfg->I2C_ClockSpeed);

    (void)i2c_flag_status_get(I2C_STATUS_ACTIVITY_SET);
    i2c_enable_set(1);
}

void nw_i2c_slave_addr_set(uint8_t addr) {
    i2c_enable_set(0);
    i2c_tar__i2c_tar__setf(addr);
    i2c_enable_set(1);
}

// One byte in the transmit FIFO at a time, the next queued once the FIFO has emptied; an abort
// flushes the FIFO, so it is seen at the byte it hit.
uint32_t nw_i2c_write_block(uint8_t dev_addr, uint8_t *src, size_t len, uint16_t reset,
                            uint16_t stop) {
    begin_transfer(dev_addr);
    for (size_t i = 0; i < len; ++i) {
        const uint16_t flags = command_flags(i, len, reset, stop);
        i2c_data_cmd_set(static_cast<uint32_t>(src[i]) | flags);

        uint32_t budget = I2C_BYTE_TIMEOUT;
        bool sent = true;
        while ((i2c_raw_intr_stat_get() & TX_EMPTY_BIT) == 0U) {
            if (--budget == 0U) {
                sent = false;
                break;
            }
        }
        if (sent && (flags & I2C_DATA_CMD_STOP_SET) != 0U) {
            sent = wait_bus_released(budget);
        }
        const uint32_t abort_reason = take_abort();
        if (abort_reason != 0U) {
            return abort_reason;
        }
        if (!sent) {
            return I2C_RESULT_TIMEOUT;
        }
    }
    return 0;
}

uint32_t nw_i2c_read_block(uint8_t dev_addr, uint8_t *dst, size_t len, uint16_t reset,
                           uint16_t stop) {
    begin_transfer(dev_addr);
    for (size_t i = 0; i < len; ++i) {
        uint32_t budget = I2C_BYTE_TIMEOUT;
        bool received = true;
        while (i2c_txflr_get() == I2C_FIFO_LEN) {
            if (--budget == 0U) {
                received = false;
                break;
            }
        }
        if (received) {
            i2c_data_cmd_set(I2C_DATA_CMD_CMD_READ | command_flags(i, len, reset, stop));
        }
        // An abort leaves the receive FIFO empty for good: it ends the wait at once.
        uint32_t abort_reason = 0;
        while (received && i2c_rxflr_get() == 0U) {
            abort_reason = take_abort();
            if (abort_reason != 0U) {
                break;
            }
            if (--budget == 0U) {
                received = false;
            }
        }
        if (abort_reason == 0U) {
            abort_reason = take_abort();
        }
        if (abort_reason != 0U) {
            printf("nw_i2c_read_block tx_abrt\n");
            return abort_reason;
        }
        if (!received) {
            printf("nw_i2c_read_block timeout\n");
            return I2C_RESULT_TIMEOUT;
        }
        dst[i] = static_cast<uint8_t>(i2c_data_cmd_get());
    }
    return 0;
}

void nw_i2c_enable_it(uint32_t val) {
    i2c_intr_en_set(val);
}

void nw_i2c_fifo_rxtl_set(uint32_t val) {
    i2c_rx_tl_set(val & 0xFFU);
}

void nw_i2c_fifo_txtl_set(uint32_t val) {
    i2c_tx_tl_set(val & 0xFFU);
}

void nw_i2c_register_read_cb(i2c_read_callback i2c_cb) {
    i2c_ctl_block.i2c_read_cb = i2c_cb;
}

void nw_i2c_register_write_cb(i2c_write_callback i2c_cb) {
    i2c_ctl_block.i2c_write_cb = i2c_cb;
}

void nw_i2c_ctl_block_reset(void) {
    i2c_ctl_block.i2c_read_cb = nullptr;
    i2c_ctl_block.i2c_write_cb = nullptr;
}

FlagStatus i2c_flag_status_get(uint32_t i2c_flag) {
    return (i2c_status_get() & i2c_flag) != 0U ? SET : RESET;
}

void i2c_user_handler(void) {
    const uint32_t stat = i2c_intr_stat_get();
    (void)i2c_clr_intr_get();
    if ((stat & RX_FULL_BIT) != 0U) {
        uint8_t val = i2c_data_cmd__dat__getf();
        const i2c_read_callback read_cb = i2c_ctl_block.i2c_read_cb;
        if (read_cb != nullptr) {
            read_cb(&val, 1);
        }
    }
    if ((stat & RD_REQ_BIT) != 0U) {
        const i2c_write_callback write_cb = i2c_ctl_block.i2c_write_cb;
        if (write_cb != nullptr) {
            write_cb();
        }
    }
}

void I2C_Handler(void) {
    i2c_user_handler();
}

}  // extern "C"
