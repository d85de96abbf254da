#include "nw_drv_spi.h"

#include <stdio.h>

#include "nw_drv_spi_port.h"
#include "nw_reg_cpr.h"
#include "nw_reg_spi.h"

// The public transfer modes are the codes of ssi_tmod.
static_assert(SSI_CTRL0_TMOD_WR == SSI_TMOD_WR && SSI_CTRL0_TMOD_W == SSI_TMOD_W &&
                  SSI_CTRL0_TMOD_R == SSI_TMOD_R,
              "SPI transfer modes differ from ssi_tmod");

extern "C" {
SPI_CtrlBlock_Typedef m_spi_cb = {{false, false, false}, {0, 0, 0}};
}

namespace {

// Clock, reset and role of instances 1 and 2 in CPR; instance 0 is clocked elsewhere.
void start_clocks(uint8_t reg_idx, uint16_t mode) {
    if (reg_idx == SPI1_IDX) {
        cpr_rstctl_subrst_sw__ssi1_rstn__setf(0);
        cpr_rstctl_subrst_sw__ssi1_rstn__setf(1);
        cpr_ssi1_mclk_ctl__ssi_mclk_div__setf(0);
        cpr_ssi1_mclk_ctl__ssi_mclk_en__setf(1);
        cpr_ctlapbclken_grctl__ssi1_pclk_en__setf(1);
        if (mode == SPI_MODE_MASTER) {
            cpr_ssi_ctrl__ssi1_master_en__setf(1);
        } else if (mode == SPI_MODE_SLAVE) {
            cpr_ssi_ctrl__ssi1_master_en__setf(0);
        }
        cpr_ssi_ctrl__ssi1_protocol__setf(1);
    } else if (reg_idx == SPI2_IDX) {
        // Instance 2 has no role bit: it is always a master.
        cpr_rstctl_subrst_sw__ssi2_rstn__setf(0);
        cpr_rstctl_subrst_sw__ssi2_rstn__setf(1);
        cpr_ssi1_mclk_ctl__ssi2_mclk_div__setf(0);
        cpr_ssi1_mclk_ctl__ssi2_mclk_en__setf(1);
        cpr_ctlapbclken_grctl__ssi2_pclk_en__setf(1);
        cpr_ssi_ctrl__ssi2_protocol__setf(1);
    }
}

uint16_t pack_halfword(const uint8_t *bytes, uint16_t index, uint16_t len) {
    const uint16_t high = bytes[2 * index];
    const uint16_t low = 2 * index + 1 < len ? bytes[2 * index + 1] : 0;
    return static_cast<uint16_t>((high << 8) | low);
}

// Answers the controller has finished a write of `frames` frames with: every frame answered in
// transmit-and-receive mode (as many as the receive FIFO keeps), none in transmit-only mode.
uint32_t answers_expected(uint8_t reg_idx, uint16_t frames) {
    if (spi_ctrl0__ssi_tmod__getf(reg_idx) == SSI_CTRL0_TMOD_W) {
        return 0;
    }
    return frames < SPI_FIFO_DEPTH ? frames : SPI_FIFO_DEPTH;
}

// True once the last frame has left the shifter and its answers are in the receive FIFO.
bool transfer_done(uint8_t reg_idx, uint32_t answers) {
    const uint32_t sts = spi_sts_get(reg_idx);
    if ((sts & SSI_BUSY_BIT) != 0U || (sts & SSI_TFE_BIT) == 0U) {
        return false;
    }
    return answers == 0U || spi_rxflr_get(reg_idx) >= answers;
}

}  // namespace

void nw_spi_enable(uint8_t reg_idx, uint8_t dfs) {
    spi_en_set(reg_idx, 0);
    spi_dmas_set(reg_idx, 0);
    spi_ctrl0__ssi_dfs__setf(reg_idx, dfs);
    spi_en_set(reg_idx, 1);
}

void nw_spi_disable(uint8_t reg_idx) {
    spi_en_set(reg_idx, 0);
}

extern "C" {

void nw_spi_init(uint8_t reg_idx, SPI_InitCfg_t *init_cfg) {
    start_clocks(reg_idx, init_cfg->Mode);

    spi_en_set(reg_idx, 0);
    spi_ctrl0__ssi_sste__setf(reg_idx, 0);
    spi_ctrl0__ssi_tmod__setf(reg_idx, static_cast<uint8_t>(init_cfg->Direction));
    spi_ctrl0__ssi_scpol__setf(reg_idx, static_cast<uint8_t>(init_cfg->CLKPolarity));
    spi_ctrl0__ssi_scpha__setf(reg_idx, static_cast<uint8_t>(init_cfg->CLKPhase));
    spi_ctrl0__ssi_dfs__setf(reg_idx, static_cast<uint8_t>(init_cfg->DataSize));

    spi_ie_set(reg_idx, 0);
    spi_se_set(reg_idx, SSI_SS0_BIT);
    spi_baud_set(reg_idx, init_cfg->BaudRatePrescaler & SSI_SCKDV_MASK);
    spi_txftl_set(reg_idx, 1);
    spi_rxftl_set(reg_idx, 1);
}

// The frames are fed one at a time as the transmit FIFO has room, and the call ends only when the
// controller is idle with every answer received, so that a following nw_spi_read_bytes finds the
// whole reply: a burst pushed without room checks loses frames, and a transmit FIFO that is merely
// empty still has a frame in the shifter.
eNW_RESULT nw_spi_write_bytes(uint8_t reg_idx, uint8_t *txdata, uint16_t len) {
    if (len == 0U || len > SPI_WRITE_MAX_LEN) {
        return NR_ERROR;
    }
    uint16_t polls = 0;
    while (spi_sts__ssi_tfe__getf(reg_idx) == 0U) {
        if (++polls == SPI_WAIT_TIMEOUT) {
            printf("func=%s,line=%d,timeout\n", __func__, __LINE__);
            return NR_TIMEOUT;
        }
    }

    const uint16_t frames = static_cast<uint16_t>((len + 1U) / 2U);
    for (uint16_t k = 0; k < frames; ++k) {
        polls = 0;
        while (spi_sts__ssi_tfnf__getf(reg_idx) == 0U) {
            if (++polls == SPI_WAIT_TIMEOUT) {
                printf("func=%s,line=%d,timeout\n", __func__, __LINE__);
                return NR_TIMEOUT;
            }
        }
        spi_data_set(reg_idx, pack_halfword(txdata, k, len));
    }

    const uint32_t answers = answers_expected(reg_idx, frames);
    polls = 0;
    while (!transfer_done(reg_idx, answers)) {
        if (++polls == SPI_WAIT_TIMEOUT) {
            return NR_TIMEOUT;
        }
    }
    return NR_OK;
}

eNW_RESULT nw_spi_read_bytes(uint8_t reg_idx, uint8_t *rxdata, uint16_t len) {
    if (len == 0U) {
        return NR_ERROR;
    }
    for (uint16_t k = 0; k < len / 2U; ++k) {
        const uint16_t halfword = spi_data__ssi_dr__getf(reg_idx);
        rxdata[2 * k] = static_cast<uint8_t>(halfword >> 8);
        rxdata[2 * k + 1] = static_cast<uint8_t>(halfword);
    }
    if ((len & 1U) != 0U) {
        rxdata[len - 1] = static_cast<uint8_t>(spi_data__ssi_dr__getf(reg_idx) >> 8);
    }
    return NR_OK;
}

eNW_RESULT nw_spi_write_and_read_data(uint8_t reg_idx, uint8_t *w_data, uint16_t w_size,
                                      uint8_t *r_data, uint16_t r_size) {
    if (w_size != 2U * (spi_rxftl__ssi_rft__getf(reg_idx) + 1U)) {
        return NR_ERROR;
    }
    // 16-bit frames on a freshly enabled controller.
    spi_en_set(reg_idx, 0);
    spi_ctrl0__ssi_dfs__setf(reg_idx, SSI_CTRL0_DFS_LEN_16BIT);
    spi_en_set(reg_idx, 1);

    eNW_RESULT result = nw_spi_write_bytes(reg_idx, w_data, w_size);
    if (result == NR_OK) {
        // The receive-full status alone decides; other pending bits do not hold the wait up.
        uint16_t polls = 0;
        while (spi_is__ssi_rxfis__getf(reg_idx) == 0U) {
            if (++polls == SPI_WAIT_TIMEOUT) {
                printf("func=%s,line=%d,timeout\n", __func__, __LINE__);
                result = NR_TIMEOUT;
                break;
            }
        }
    }
    if (result == NR_OK && r_size != 0U) {
        result = nw_spi_read_bytes(reg_idx, r_data, r_size);
    }
    nw_spi_disable(reg_idx);
    return result;
}

void nw_spi_rxftl_fifo_set(uint8_t reg_idx, uint8_t val) {
    spi_rxftl_set(reg_idx, val);
}

void nw_spi_txftl_fifo_set(uint8_t reg_idx, uint8_t val) {
    spi_txftl_set(reg_idx, val);
}

void nw_spi_enable_it(uint8_t reg_idx, uint8_t val) {
    spi_ie_set(reg_idx, val);
}

void nw_spi_disable_it(uint8_t reg_idx, uint8_t val) {
    spi_ie_set(reg_idx, val);
}

}  // extern "C"
