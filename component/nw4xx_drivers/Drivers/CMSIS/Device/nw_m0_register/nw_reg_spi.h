/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_SPI_H_
#define NW_REG_SPI_H_

#include <stdint.h>

#include "nw_reg_access.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_SPI_BASE_ADDR 0x40013000U
#define NW_REG_SPI_DECODING_MASK 0x7FU

/* SPI_CTRL0(reg_idx): Control 0: frame format and transfer mode */
#define SPI_CTRL0_OFFSET 0x00000000U
#define SPI_CTRL0_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_CTRL0_OFFSET)
#define SPI_CTRL0_REG(reg_idx) NW_REG32(SPI_CTRL0_ADDR(reg_idx))
#define SSI_SSTE_BIT ((uint32_t)0x01000000U)
#define SSI_SSTE_POS 24
#define SSI_SSTE_RST 0x0U
#define SSI_SPI_FRF_MASK ((uint32_t)0x00600000U)
#define SSI_SPI_FRF_LSB 21
#define SSI_SPI_FRF_WIDTH ((uint32_t)0x00000002U)
#define SSI_SPI_FRF_RST 0x0U
#define SSI_CFS_MASK ((uint32_t)0x0000F000U)
#define SSI_CFS_LSB 12
#define SSI_CFS_WIDTH ((uint32_t)0x00000004U)
#define SSI_CFS_RST 0x0U
#define SSI_SRL_BIT ((uint32_t)0x00000800U)
#define SSI_SRL_POS 11
#define SSI_SRL_RST 0x0U
#define SSI_SLV_OE_BIT ((uint32_t)0x00000400U)
#define SSI_SLV_OE_POS 10
#define SSI_SLV_OE_RST 0x0U
#define SSI_TMOD_MASK ((uint32_t)0x00000300U)
#define SSI_TMOD_LSB 8
#define SSI_TMOD_WIDTH ((uint32_t)0x00000002U)
#define SSI_TMOD_RST 0x0U
#define SSI_TMOD_WR 0x0U
#define SSI_TMOD_W 0x1U
#define SSI_TMOD_R 0x2U
#define SSI_SCPOL_BIT ((uint32_t)0x00000080U)
#define SSI_SCPOL_POS 7
#define SSI_SCPOL_RST 0x0U
#define SSI_SCPHA_BIT ((uint32_t)0x00000040U)
#define SSI_SCPHA_POS 6
#define SSI_SCPHA_RST 0x0U
#define SSI_FRF_MASK ((uint32_t)0x00000030U)
#define SSI_FRF_LSB 4
#define SSI_FRF_WIDTH ((uint32_t)0x00000002U)
#define SSI_FRF_RST 0x0U
#define SSI_DFS_MASK ((uint32_t)0x0000000FU)
#define SSI_DFS_LSB 0
#define SSI_DFS_WIDTH ((uint32_t)0x00000004U)
#define SSI_DFS_RST 0x0U

__NW_REG_INLINE uint32_t spi_ctrl0_get(uint32_t reg_idx)
{
    return nw_read32(SPI_CTRL0_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_ctrl0_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_CTRL0_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_ctrl0_pack(uint32_t reg_idx, uint8_t ssi_sste, uint8_t ssi_spi_frf, uint8_t ssi_cfs, uint8_t ssi_srl, uint8_t ssi_slv_oe, uint8_t ssi_tmod, uint8_t ssi_scpol, uint8_t ssi_scpha, uint8_t ssi_frf, uint8_t ssi_dfs)
{
    nw_write32(SPI_CTRL0_ADDR(reg_idx), ((uint32_t)ssi_sste << 24)
        | ((uint32_t)ssi_spi_frf << 21)
        | ((uint32_t)ssi_cfs << 12)
        | ((uint32_t)ssi_srl << 11)
        | ((uint32_t)ssi_slv_oe << 10)
        | ((uint32_t)ssi_tmod << 8)
        | ((uint32_t)ssi_scpol << 7)
        | ((uint32_t)ssi_scpha << 6)
        | ((uint32_t)ssi_frf << 4)
        | ((uint32_t)ssi_dfs << 0));
}

__NW_REG_INLINE void spi_ctrl0_unpack(uint32_t reg_idx, uint8_t *ssi_sste, uint8_t *ssi_spi_frf, uint8_t *ssi_cfs, uint8_t *ssi_srl, uint8_t *ssi_slv_oe, uint8_t *ssi_tmod, uint8_t *ssi_scpol, uint8_t *ssi_scpha, uint8_t *ssi_frf, uint8_t *ssi_dfs)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    *ssi_sste = (uint8_t)((local_val & 0x01000000U) >> 24);
    *ssi_spi_frf = (uint8_t)((local_val & 0x00600000U) >> 21);
    *ssi_cfs = (uint8_t)((local_val & 0x0000F000U) >> 12);
    *ssi_srl = (uint8_t)((local_val & 0x00000800U) >> 11);
    *ssi_slv_oe = (uint8_t)((local_val & 0x00000400U) >> 10);
    *ssi_tmod = (uint8_t)((local_val & 0x00000300U) >> 8);
    *ssi_scpol = (uint8_t)((local_val & 0x00000080U) >> 7);
    *ssi_scpha = (uint8_t)((local_val & 0x00000040U) >> 6);
    *ssi_frf = (uint8_t)((local_val & 0x00000030U) >> 4);
    *ssi_dfs = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_sste__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x01000000U) >> 24);
}

__NW_REG_INLINE void spi_ctrl0__ssi_sste__setf(uint32_t reg_idx, uint8_t ssi_sste)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x01000000U;
    local_val |= (uint32_t)ssi_sste << 24;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_spi_frf__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00600000U) >> 21);
}

__NW_REG_INLINE void spi_ctrl0__ssi_spi_frf__setf(uint32_t reg_idx, uint8_t ssi_spi_frf)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00600000U;
    local_val |= (uint32_t)ssi_spi_frf << 21;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_cfs__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000F000U) >> 12);
}

__NW_REG_INLINE void spi_ctrl0__ssi_cfs__setf(uint32_t reg_idx, uint8_t ssi_cfs)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x0000F000U;
    local_val |= (uint32_t)ssi_cfs << 12;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_srl__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void spi_ctrl0__ssi_srl__setf(uint32_t reg_idx, uint8_t ssi_srl)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)ssi_srl << 11;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_slv_oe__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void spi_ctrl0__ssi_slv_oe__setf(uint32_t reg_idx, uint8_t ssi_slv_oe)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)ssi_slv_oe << 10;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_tmod__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000300U) >> 8);
}

__NW_REG_INLINE void spi_ctrl0__ssi_tmod__setf(uint32_t reg_idx, uint8_t ssi_tmod)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000300U;
    local_val |= (uint32_t)ssi_tmod << 8;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_scpol__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void spi_ctrl0__ssi_scpol__setf(uint32_t reg_idx, uint8_t ssi_scpol)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)ssi_scpol << 7;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_scpha__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void spi_ctrl0__ssi_scpha__setf(uint32_t reg_idx, uint8_t ssi_scpha)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)ssi_scpha << 6;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_frf__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void spi_ctrl0__ssi_frf__setf(uint32_t reg_idx, uint8_t ssi_frf)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)ssi_frf << 4;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ctrl0__ssi_dfs__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void spi_ctrl0__ssi_dfs__setf(uint32_t reg_idx, uint8_t ssi_dfs)
{
    uint32_t local_val = nw_read32(SPI_CTRL0_ADDR(reg_idx));

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)ssi_dfs << 0;
    nw_write32(SPI_CTRL0_ADDR(reg_idx), local_val);
}

/* SPI_EN(reg_idx): Controller enable */
#define SPI_EN_OFFSET 0x00000008U
#define SPI_EN_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_EN_OFFSET)
#define SPI_EN_REG(reg_idx) NW_REG32(SPI_EN_ADDR(reg_idx))
#define SSI_SEN_BIT ((uint32_t)0x00000001U)
#define SSI_SEN_POS 0
#define SSI_SEN_RST 0x0U

__NW_REG_INLINE uint32_t spi_en_get(uint32_t reg_idx)
{
    return nw_read32(SPI_EN_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_en_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_EN_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_en_pack(uint32_t reg_idx, uint8_t ssi_sen)
{
    nw_write32(SPI_EN_ADDR(reg_idx), ((uint32_t)ssi_sen << 0));
}

__NW_REG_INLINE void spi_en_unpack(uint32_t reg_idx, uint8_t *ssi_sen)
{
    uint32_t local_val = nw_read32(SPI_EN_ADDR(reg_idx));

    *ssi_sen = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_en__ssi_sen__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void spi_en__ssi_sen__setf(uint32_t reg_idx, uint8_t ssi_sen)
{
    nw_write32(SPI_EN_ADDR(reg_idx), ((uint32_t)ssi_sen << 0));
}

/* SPI_SE(reg_idx): Slave select */
#define SPI_SE_OFFSET 0x00000010U
#define SPI_SE_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_SE_OFFSET)
#define SPI_SE_REG(reg_idx) NW_REG32(SPI_SE_ADDR(reg_idx))
#define SSI_SS1_BIT ((uint32_t)0x00000002U)
#define SSI_SS1_POS 1
#define SSI_SS1_RST 0x0U
#define SSI_SS0_BIT ((uint32_t)0x00000001U)
#define SSI_SS0_POS 0
#define SSI_SS0_RST 0x0U

__NW_REG_INLINE uint32_t spi_se_get(uint32_t reg_idx)
{
    return nw_read32(SPI_SE_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_se_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_SE_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_se_pack(uint32_t reg_idx, uint8_t ssi_ss1, uint8_t ssi_ss0)
{
    nw_write32(SPI_SE_ADDR(reg_idx), ((uint32_t)ssi_ss1 << 1)
        | ((uint32_t)ssi_ss0 << 0));
}

__NW_REG_INLINE void spi_se_unpack(uint32_t reg_idx, uint8_t *ssi_ss1, uint8_t *ssi_ss0)
{
    uint32_t local_val = nw_read32(SPI_SE_ADDR(reg_idx));

    *ssi_ss1 = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi_ss0 = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_se__ssi_ss1__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_SE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void spi_se__ssi_ss1__setf(uint32_t reg_idx, uint8_t ssi_ss1)
{
    uint32_t local_val = nw_read32(SPI_SE_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)ssi_ss1 << 1;
    nw_write32(SPI_SE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_se__ssi_ss0__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_SE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void spi_se__ssi_ss0__setf(uint32_t reg_idx, uint8_t ssi_ss0)
{
    uint32_t local_val = nw_read32(SPI_SE_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)ssi_ss0 << 0;
    nw_write32(SPI_SE_ADDR(reg_idx), local_val);
}

/* SPI_BAUD(reg_idx): Baud rate */
#define SPI_BAUD_OFFSET 0x00000014U
#define SPI_BAUD_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_BAUD_OFFSET)
#define SPI_BAUD_REG(reg_idx) NW_REG32(SPI_BAUD_ADDR(reg_idx))
#define SSI_SCKDV_MASK ((uint32_t)0x0000FFFFU)
#define SSI_SCKDV_LSB 0
#define SSI_SCKDV_WIDTH ((uint32_t)0x00000010U)
#define SSI_SCKDV_RST 0x0U

__NW_REG_INLINE uint32_t spi_baud_get(uint32_t reg_idx)
{
    return nw_read32(SPI_BAUD_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_baud_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_BAUD_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_baud_pack(uint32_t reg_idx, uint16_t ssi_sckdv)
{
    nw_write32(SPI_BAUD_ADDR(reg_idx), ((uint32_t)ssi_sckdv << 0));
}

__NW_REG_INLINE void spi_baud_unpack(uint32_t reg_idx, uint16_t *ssi_sckdv)
{
    uint32_t local_val = nw_read32(SPI_BAUD_ADDR(reg_idx));

    *ssi_sckdv = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t spi_baud__ssi_sckdv__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_BAUD_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void spi_baud__ssi_sckdv__setf(uint32_t reg_idx, uint16_t ssi_sckdv)
{
    nw_write32(SPI_BAUD_ADDR(reg_idx), ((uint32_t)ssi_sckdv << 0));
}

/* SPI_TXFTL(reg_idx): Transmit FIFO threshold */
#define SPI_TXFTL_OFFSET 0x00000018U
#define SPI_TXFTL_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_TXFTL_OFFSET)
#define SPI_TXFTL_REG(reg_idx) NW_REG32(SPI_TXFTL_ADDR(reg_idx))
#define SSI_TFT_MASK ((uint32_t)0x00000007U)
#define SSI_TFT_LSB 0
#define SSI_TFT_WIDTH ((uint32_t)0x00000003U)
#define SSI_TFT_RST 0x0U

__NW_REG_INLINE uint32_t spi_txftl_get(uint32_t reg_idx)
{
    return nw_read32(SPI_TXFTL_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_txftl_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_TXFTL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_txftl_pack(uint32_t reg_idx, uint8_t ssi_tft)
{
    nw_write32(SPI_TXFTL_ADDR(reg_idx), ((uint32_t)ssi_tft << 0));
}

__NW_REG_INLINE void spi_txftl_unpack(uint32_t reg_idx, uint8_t *ssi_tft)
{
    uint32_t local_val = nw_read32(SPI_TXFTL_ADDR(reg_idx));

    *ssi_tft = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t spi_txftl__ssi_tft__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_TXFTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void spi_txftl__ssi_tft__setf(uint32_t reg_idx, uint8_t ssi_tft)
{
    nw_write32(SPI_TXFTL_ADDR(reg_idx), ((uint32_t)ssi_tft << 0));
}

/* SPI_RXFTL(reg_idx): Receive FIFO threshold */
#define SPI_RXFTL_OFFSET 0x0000001CU
#define SPI_RXFTL_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_RXFTL_OFFSET)
#define SPI_RXFTL_REG(reg_idx) NW_REG32(SPI_RXFTL_ADDR(reg_idx))
#define SSI_RFT_MASK ((uint32_t)0x00000007U)
#define SSI_RFT_LSB 0
#define SSI_RFT_WIDTH ((uint32_t)0x00000003U)
#define SSI_RFT_RST 0x0U

__NW_REG_INLINE uint32_t spi_rxftl_get(uint32_t reg_idx)
{
    return nw_read32(SPI_RXFTL_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_rxftl_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_RXFTL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_rxftl_pack(uint32_t reg_idx, uint8_t ssi_rft)
{
    nw_write32(SPI_RXFTL_ADDR(reg_idx), ((uint32_t)ssi_rft << 0));
}

__NW_REG_INLINE void spi_rxftl_unpack(uint32_t reg_idx, uint8_t *ssi_rft)
{
    uint32_t local_val = nw_read32(SPI_RXFTL_ADDR(reg_idx));

    *ssi_rft = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t spi_rxftl__ssi_rft__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_RXFTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void spi_rxftl__ssi_rft__setf(uint32_t reg_idx, uint8_t ssi_rft)
{
    nw_write32(SPI_RXFTL_ADDR(reg_idx), ((uint32_t)ssi_rft << 0));
}

/* SPI_TXFLR(reg_idx): Transmit FIFO level: frames waiting to be sent (0 to 16) */
#define SPI_TXFLR_OFFSET 0x00000020U
#define SPI_TXFLR_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_TXFLR_OFFSET)
#define SPI_TXFLR_REG(reg_idx) NW_REG32(SPI_TXFLR_ADDR(reg_idx))
#define SSI_TXTFL_MASK ((uint32_t)0x0000001FU)
#define SSI_TXTFL_LSB 0
#define SSI_TXTFL_WIDTH ((uint32_t)0x00000005U)
#define SSI_TXTFL_RST 0x0U

__NW_REG_INLINE uint32_t spi_txflr_get(uint32_t reg_idx)
{
    return nw_read32(SPI_TXFLR_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_txflr_unpack(uint32_t reg_idx, uint8_t *ssi_txtfl)
{
    uint32_t local_val = nw_read32(SPI_TXFLR_ADDR(reg_idx));

    *ssi_txtfl = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t spi_txflr__ssi_txtfl__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_TXFLR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

/* SPI_RXFLR(reg_idx): Receive FIFO level: frames received and not yet read (0 to 16) */
#define SPI_RXFLR_OFFSET 0x00000024U
#define SPI_RXFLR_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_RXFLR_OFFSET)
#define SPI_RXFLR_REG(reg_idx) NW_REG32(SPI_RXFLR_ADDR(reg_idx))
#define SSI_RXTFL_MASK ((uint32_t)0x0000001FU)
#define SSI_RXTFL_LSB 0
#define SSI_RXTFL_WIDTH ((uint32_t)0x00000005U)
#define SSI_RXTFL_RST 0x0U

__NW_REG_INLINE uint32_t spi_rxflr_get(uint32_t reg_idx)
{
    return nw_read32(SPI_RXFLR_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_rxflr_unpack(uint32_t reg_idx, uint8_t *ssi_rxtfl)
{
    uint32_t local_val = nw_read32(SPI_RXFLR_ADDR(reg_idx));

    *ssi_rxtfl = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t spi_rxflr__ssi_rxtfl__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_RXFLR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

/* SPI_STS(reg_idx): Status */
#define SPI_STS_OFFSET 0x00000028U
#define SPI_STS_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_STS_OFFSET)
#define SPI_STS_REG(reg_idx) NW_REG32(SPI_STS_ADDR(reg_idx))
#define SSI_RFF_BIT ((uint32_t)0x00000010U)
#define SSI_RFF_POS 4
#define SSI_RFF_RST 0x0U
#define SSI_RFNE_BIT ((uint32_t)0x00000008U)
#define SSI_RFNE_POS 3
#define SSI_RFNE_RST 0x0U
#define SSI_TFE_BIT ((uint32_t)0x00000004U)
#define SSI_TFE_POS 2
#define SSI_TFE_RST 0x0U
#define SSI_TFNF_BIT ((uint32_t)0x00000002U)
#define SSI_TFNF_POS 1
#define SSI_TFNF_RST 0x0U
#define SSI_BUSY_BIT ((uint32_t)0x00000001U)
#define SSI_BUSY_POS 0
#define SSI_BUSY_RST 0x0U

__NW_REG_INLINE uint32_t spi_sts_get(uint32_t reg_idx)
{
    return nw_read32(SPI_STS_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_sts_unpack(uint32_t reg_idx, uint8_t *ssi_rff, uint8_t *ssi_rfne, uint8_t *ssi_tfe, uint8_t *ssi_tfnf, uint8_t *ssi_busy)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));

    *ssi_rff = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi_rfne = (uint8_t)((local_val & 0x00000008U) >> 3);
    *ssi_tfe = (uint8_t)((local_val & 0x00000004U) >> 2);
    *ssi_tfnf = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi_busy = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_sts__ssi_rff__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t spi_sts__ssi_rfne__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t spi_sts__ssi_tfe__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t spi_sts__ssi_tfnf__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t spi_sts__ssi_busy__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_STS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* SPI_IE(reg_idx): Interrupt enables */
#define SPI_IE_OFFSET 0x0000002CU
#define SPI_IE_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_IE_OFFSET)
#define SPI_IE_REG(reg_idx) NW_REG32(SPI_IE_ADDR(reg_idx))
#define SSI_RXFIE_BIT ((uint32_t)0x00000010U)
#define SSI_RXFIE_POS 4
#define SSI_RXFIE_RST 0x0U
#define SSI_RXOIE_BIT ((uint32_t)0x00000008U)
#define SSI_RXOIE_POS 3
#define SSI_RXOIE_RST 0x0U
#define SSI_RXUIE_BIT ((uint32_t)0x00000004U)
#define SSI_RXUIE_POS 2
#define SSI_RXUIE_RST 0x0U
#define SSI_TXOIE_BIT ((uint32_t)0x00000002U)
#define SSI_TXOIE_POS 1
#define SSI_TXOIE_RST 0x0U
#define SSI_TXEIE_BIT ((uint32_t)0x00000001U)
#define SSI_TXEIE_POS 0
#define SSI_TXEIE_RST 0x0U

__NW_REG_INLINE uint32_t spi_ie_get(uint32_t reg_idx)
{
    return nw_read32(SPI_IE_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_ie_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_IE_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_ie_pack(uint32_t reg_idx, uint8_t ssi_rxfie, uint8_t ssi_rxoie, uint8_t ssi_rxuie, uint8_t ssi_txoie, uint8_t ssi_txeie)
{
    nw_write32(SPI_IE_ADDR(reg_idx), ((uint32_t)ssi_rxfie << 4)
        | ((uint32_t)ssi_rxoie << 3)
        | ((uint32_t)ssi_rxuie << 2)
        | ((uint32_t)ssi_txoie << 1)
        | ((uint32_t)ssi_txeie << 0));
}

__NW_REG_INLINE void spi_ie_unpack(uint32_t reg_idx, uint8_t *ssi_rxfie, uint8_t *ssi_rxoie, uint8_t *ssi_rxuie, uint8_t *ssi_txoie, uint8_t *ssi_txeie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    *ssi_rxfie = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi_rxoie = (uint8_t)((local_val & 0x00000008U) >> 3);
    *ssi_rxuie = (uint8_t)((local_val & 0x00000004U) >> 2);
    *ssi_txoie = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi_txeie = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_ie__ssi_rxfie__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void spi_ie__ssi_rxfie__setf(uint32_t reg_idx, uint8_t ssi_rxfie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)ssi_rxfie << 4;
    nw_write32(SPI_IE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ie__ssi_rxoie__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void spi_ie__ssi_rxoie__setf(uint32_t reg_idx, uint8_t ssi_rxoie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)ssi_rxoie << 3;
    nw_write32(SPI_IE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ie__ssi_rxuie__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void spi_ie__ssi_rxuie__setf(uint32_t reg_idx, uint8_t ssi_rxuie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)ssi_rxuie << 2;
    nw_write32(SPI_IE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ie__ssi_txoie__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void spi_ie__ssi_txoie__setf(uint32_t reg_idx, uint8_t ssi_txoie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)ssi_txoie << 1;
    nw_write32(SPI_IE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_ie__ssi_txeie__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void spi_ie__ssi_txeie__setf(uint32_t reg_idx, uint8_t ssi_txeie)
{
    uint32_t local_val = nw_read32(SPI_IE_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)ssi_txeie << 0;
    nw_write32(SPI_IE_ADDR(reg_idx), local_val);
}

/* SPI_IS(reg_idx): Interrupt status, bits as in SPI_IE */
#define SPI_IS_OFFSET 0x00000030U
#define SPI_IS_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_IS_OFFSET)
#define SPI_IS_REG(reg_idx) NW_REG32(SPI_IS_ADDR(reg_idx))
#define SSI_RXFIS_BIT ((uint32_t)0x00000010U)
#define SSI_RXFIS_POS 4
#define SSI_RXFIS_RST 0x0U
#define SSI_RXOIS_BIT ((uint32_t)0x00000008U)
#define SSI_RXOIS_POS 3
#define SSI_RXOIS_RST 0x0U
#define SSI_RXUIS_BIT ((uint32_t)0x00000004U)
#define SSI_RXUIS_POS 2
#define SSI_RXUIS_RST 0x0U
#define SSI_TXOIS_BIT ((uint32_t)0x00000002U)
#define SSI_TXOIS_POS 1
#define SSI_TXOIS_RST 0x0U
#define SSI_TXEIS_BIT ((uint32_t)0x00000001U)
#define SSI_TXEIS_POS 0
#define SSI_TXEIS_RST 0x0U

__NW_REG_INLINE uint32_t spi_is_get(uint32_t reg_idx)
{
    return nw_read32(SPI_IS_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_is_unpack(uint32_t reg_idx, uint8_t *ssi_rxfis, uint8_t *ssi_rxois, uint8_t *ssi_rxuis, uint8_t *ssi_txois, uint8_t *ssi_txeis)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));

    *ssi_rxfis = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi_rxois = (uint8_t)((local_val & 0x00000008U) >> 3);
    *ssi_rxuis = (uint8_t)((local_val & 0x00000004U) >> 2);
    *ssi_txois = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi_txeis = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_is__ssi_rxfis__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t spi_is__ssi_rxois__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t spi_is__ssi_rxuis__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t spi_is__ssi_txois__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t spi_is__ssi_txeis__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_IS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* SPI_DMAS(reg_idx): DMA control */
#define SPI_DMAS_OFFSET 0x0000004CU
#define SPI_DMAS_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_DMAS_OFFSET)
#define SPI_DMAS_REG(reg_idx) NW_REG32(SPI_DMAS_ADDR(reg_idx))
#define SSI_TDMAE_BIT ((uint32_t)0x00000002U)
#define SSI_TDMAE_POS 1
#define SSI_TDMAE_RST 0x0U
#define SSI_RDMAE_BIT ((uint32_t)0x00000001U)
#define SSI_RDMAE_POS 0
#define SSI_RDMAE_RST 0x0U

__NW_REG_INLINE uint32_t spi_dmas_get(uint32_t reg_idx)
{
    return nw_read32(SPI_DMAS_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_dmas_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_DMAS_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_dmas_pack(uint32_t reg_idx, uint8_t ssi_tdmae, uint8_t ssi_rdmae)
{
    nw_write32(SPI_DMAS_ADDR(reg_idx), ((uint32_t)ssi_tdmae << 1)
        | ((uint32_t)ssi_rdmae << 0));
}

__NW_REG_INLINE void spi_dmas_unpack(uint32_t reg_idx, uint8_t *ssi_tdmae, uint8_t *ssi_rdmae)
{
    uint32_t local_val = nw_read32(SPI_DMAS_ADDR(reg_idx));

    *ssi_tdmae = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi_rdmae = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t spi_dmas__ssi_tdmae__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_DMAS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void spi_dmas__ssi_tdmae__setf(uint32_t reg_idx, uint8_t ssi_tdmae)
{
    uint32_t local_val = nw_read32(SPI_DMAS_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)ssi_tdmae << 1;
    nw_write32(SPI_DMAS_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t spi_dmas__ssi_rdmae__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_DMAS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void spi_dmas__ssi_rdmae__setf(uint32_t reg_idx, uint8_t ssi_rdmae)
{
    uint32_t local_val = nw_read32(SPI_DMAS_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)ssi_rdmae << 0;
    nw_write32(SPI_DMAS_ADDR(reg_idx), local_val);
}

/* SPI_DATA(reg_idx): Data FIFO window */
#define SPI_DATA_OFFSET 0x00000060U
#define SPI_DATA_ADDR(reg_idx) (NW_REG_SPI_BASE_ADDR + spi_offset[(reg_idx)] + SPI_DATA_OFFSET)
#define SPI_DATA_REG(reg_idx) NW_REG32(SPI_DATA_ADDR(reg_idx))
#define SSI_DR_MASK ((uint32_t)0x0000FFFFU)
#define SSI_DR_LSB 0
#define SSI_DR_WIDTH ((uint32_t)0x00000010U)
#define SSI_DR_RST 0x0U

__NW_REG_INLINE uint32_t spi_data_get(uint32_t reg_idx)
{
    return nw_read32(SPI_DATA_ADDR(reg_idx));
}

__NW_REG_INLINE void spi_data_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(SPI_DATA_ADDR(reg_idx), value);
}

__NW_REG_INLINE void spi_data_pack(uint32_t reg_idx, uint16_t ssi_dr)
{
    nw_write32(SPI_DATA_ADDR(reg_idx), ((uint32_t)ssi_dr << 0));
}

__NW_REG_INLINE void spi_data_unpack(uint32_t reg_idx, uint16_t *ssi_dr)
{
    uint32_t local_val = nw_read32(SPI_DATA_ADDR(reg_idx));

    *ssi_dr = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t spi_data__ssi_dr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(SPI_DATA_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void spi_data__ssi_dr__setf(uint32_t reg_idx, uint16_t ssi_dr)
{
    nw_write32(SPI_DATA_ADDR(reg_idx), ((uint32_t)ssi_dr << 0));
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_SPI_H_ */
