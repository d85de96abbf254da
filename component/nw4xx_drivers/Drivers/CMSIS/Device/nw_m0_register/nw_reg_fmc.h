/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_FMC_H_
#define NW_REG_FMC_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_FMC_BASE_ADDR 0x51000000U
#define NW_REG_FMC_DECODING_MASK 0x1FFU

/* FMC_CTRL0: Serial port control 0 */
#define FMC_CTRL0_OFFSET 0x00000000U
#define FMC_CTRL0_ADDR (NW_REG_FMC_BASE_ADDR + FMC_CTRL0_OFFSET)
#define FMC_CTRL0_REG NW_REG32(FMC_CTRL0_ADDR)
#define SSTE_BIT ((uint32_t)0x00004000U)
#define SSTE_POS 14
#define SSTE_RST 0x0U
#define SLV_OE_BIT ((uint32_t)0x00001000U)
#define SLV_OE_POS 12
#define SLV_OE_RST 0x0U
#define DFS_MASK ((uint32_t)0x0000001FU)
#define DFS_LSB 0
#define DFS_WIDTH ((uint32_t)0x00000005U)
#define DFS_RST 0x0U

__NW_REG_INLINE uint32_t fmc_ctrl0_get(void)
{
    return nw_read32(FMC_CTRL0_ADDR);
}

__NW_REG_INLINE void fmc_ctrl0_set(uint32_t value)
{
    nw_write32(FMC_CTRL0_ADDR, value);
}

__NW_REG_INLINE void fmc_ctrl0_pack(uint8_t sste, uint8_t slv_oe, uint8_t dfs)
{
    nw_write32(FMC_CTRL0_ADDR, ((uint32_t)sste << 14)
        | ((uint32_t)slv_oe << 12)
        | ((uint32_t)dfs << 0));
}

__NW_REG_INLINE void fmc_ctrl0_unpack(uint8_t *sste, uint8_t *slv_oe, uint8_t *dfs)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);

    *sste = (uint8_t)((local_val & 0x00004000U) >> 14);
    *slv_oe = (uint8_t)((local_val & 0x00001000U) >> 12);
    *dfs = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t fmc_ctrl0__sste__getf(void)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void fmc_ctrl0__sste__setf(uint8_t sste)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)sste << 14;
    nw_write32(FMC_CTRL0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ctrl0__slv_oe__getf(void)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void fmc_ctrl0__slv_oe__setf(uint8_t slv_oe)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)slv_oe << 12;
    nw_write32(FMC_CTRL0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ctrl0__dfs__getf(void)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE void fmc_ctrl0__dfs__setf(uint8_t dfs)
{
    uint32_t local_val = nw_read32(FMC_CTRL0_ADDR);

    local_val &= ~0x0000001FU;
    local_val |= (uint32_t)dfs << 0;
    nw_write32(FMC_CTRL0_ADDR, local_val);
}

/* FMC_EN: Serial port enable */
#define FMC_EN_OFFSET 0x00000008U
#define FMC_EN_ADDR (NW_REG_FMC_BASE_ADDR + FMC_EN_OFFSET)
#define FMC_EN_REG NW_REG32(FMC_EN_ADDR)
#define SSIC_EN_BIT ((uint32_t)0x00000001U)
#define SSIC_EN_POS 0
#define SSIC_EN_RST 0x0U

__NW_REG_INLINE uint32_t fmc_en_get(void)
{
    return nw_read32(FMC_EN_ADDR);
}

__NW_REG_INLINE void fmc_en_set(uint32_t value)
{
    nw_write32(FMC_EN_ADDR, value);
}

__NW_REG_INLINE void fmc_en_pack(uint8_t ssic_en)
{
    nw_write32(FMC_EN_ADDR, ((uint32_t)ssic_en << 0));
}

__NW_REG_INLINE void fmc_en_unpack(uint8_t *ssic_en)
{
    uint32_t local_val = nw_read32(FMC_EN_ADDR);

    *ssic_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t fmc_en__ssic_en__getf(void)
{
    uint32_t local_val = nw_read32(FMC_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void fmc_en__ssic_en__setf(uint8_t ssic_en)
{
    nw_write32(FMC_EN_ADDR, ((uint32_t)ssic_en << 0));
}

/* FMC_SE: Slave select */
#define FMC_SE_OFFSET 0x00000010U
#define FMC_SE_ADDR (NW_REG_FMC_BASE_ADDR + FMC_SE_OFFSET)
#define FMC_SE_REG NW_REG32(FMC_SE_ADDR)
#define SS0_BIT ((uint32_t)0x00000001U)
#define SS0_POS 0
#define SS0_RST 0x0U

__NW_REG_INLINE uint32_t fmc_se_get(void)
{
    return nw_read32(FMC_SE_ADDR);
}

__NW_REG_INLINE void fmc_se_set(uint32_t value)
{
    nw_write32(FMC_SE_ADDR, value);
}

__NW_REG_INLINE void fmc_se_pack(uint8_t ss0)
{
    nw_write32(FMC_SE_ADDR, ((uint32_t)ss0 << 0));
}

__NW_REG_INLINE void fmc_se_unpack(uint8_t *ss0)
{
    uint32_t local_val = nw_read32(FMC_SE_ADDR);

    *ss0 = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t fmc_se__ss0__getf(void)
{
    uint32_t local_val = nw_read32(FMC_SE_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void fmc_se__ss0__setf(uint8_t ss0)
{
    nw_write32(FMC_SE_ADDR, ((uint32_t)ss0 << 0));
}

/* FMC_BAUD: Baud rate */
#define FMC_BAUD_OFFSET 0x00000014U
#define FMC_BAUD_ADDR (NW_REG_FMC_BASE_ADDR + FMC_BAUD_OFFSET)
#define FMC_BAUD_REG NW_REG32(FMC_BAUD_ADDR)
#define SCKDV_MASK ((uint32_t)0x0000FFFFU)
#define SCKDV_LSB 0
#define SCKDV_WIDTH ((uint32_t)0x00000010U)
#define SCKDV_RST 0x0U

__NW_REG_INLINE uint32_t fmc_baud_get(void)
{
    return nw_read32(FMC_BAUD_ADDR);
}

__NW_REG_INLINE void fmc_baud_set(uint32_t value)
{
    nw_write32(FMC_BAUD_ADDR, value);
}

__NW_REG_INLINE void fmc_baud_pack(uint16_t sckdv)
{
    nw_write32(FMC_BAUD_ADDR, ((uint32_t)sckdv << 0));
}

__NW_REG_INLINE void fmc_baud_unpack(uint16_t *sckdv)
{
    uint32_t local_val = nw_read32(FMC_BAUD_ADDR);

    *sckdv = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t fmc_baud__sckdv__getf(void)
{
    uint32_t local_val = nw_read32(FMC_BAUD_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void fmc_baud__sckdv__setf(uint16_t sckdv)
{
    nw_write32(FMC_BAUD_ADDR, ((uint32_t)sckdv << 0));
}

/* FMC_TXFTL: Transmit FIFO threshold */
#define FMC_TXFTL_OFFSET 0x00000018U
#define FMC_TXFTL_ADDR (NW_REG_FMC_BASE_ADDR + FMC_TXFTL_OFFSET)
#define FMC_TXFTL_REG NW_REG32(FMC_TXFTL_ADDR)
#define TFT_MASK ((uint32_t)0x0000001FU)
#define TFT_LSB 0
#define TFT_WIDTH ((uint32_t)0x00000005U)
#define TFT_RST 0x0U

__NW_REG_INLINE uint32_t fmc_txftl_get(void)
{
    return nw_read32(FMC_TXFTL_ADDR);
}

__NW_REG_INLINE void fmc_txftl_set(uint32_t value)
{
    nw_write32(FMC_TXFTL_ADDR, value);
}

__NW_REG_INLINE void fmc_txftl_pack(uint8_t tft)
{
    nw_write32(FMC_TXFTL_ADDR, ((uint32_t)tft << 0));
}

__NW_REG_INLINE void fmc_txftl_unpack(uint8_t *tft)
{
    uint32_t local_val = nw_read32(FMC_TXFTL_ADDR);

    *tft = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t fmc_txftl__tft__getf(void)
{
    uint32_t local_val = nw_read32(FMC_TXFTL_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE void fmc_txftl__tft__setf(uint8_t tft)
{
    nw_write32(FMC_TXFTL_ADDR, ((uint32_t)tft << 0));
}

/* FMC_RXFTL: Receive FIFO threshold */
#define FMC_RXFTL_OFFSET 0x0000001CU
#define FMC_RXFTL_ADDR (NW_REG_FMC_BASE_ADDR + FMC_RXFTL_OFFSET)
#define FMC_RXFTL_REG NW_REG32(FMC_RXFTL_ADDR)
#define RFT_MASK ((uint32_t)0x00000007U)
#define RFT_LSB 0
#define RFT_WIDTH ((uint32_t)0x00000003U)
#define RFT_RST 0x0U

__NW_REG_INLINE uint32_t fmc_rxftl_get(void)
{
    return nw_read32(FMC_RXFTL_ADDR);
}

__NW_REG_INLINE void fmc_rxftl_set(uint32_t value)
{
    nw_write32(FMC_RXFTL_ADDR, value);
}

__NW_REG_INLINE void fmc_rxftl_pack(uint8_t rft)
{
    nw_write32(FMC_RXFTL_ADDR, ((uint32_t)rft << 0));
}

__NW_REG_INLINE void fmc_rxftl_unpack(uint8_t *rft)
{
    uint32_t local_val = nw_read32(FMC_RXFTL_ADDR);

    *rft = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t fmc_rxftl__rft__getf(void)
{
    uint32_t local_val = nw_read32(FMC_RXFTL_ADDR);
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void fmc_rxftl__rft__setf(uint8_t rft)
{
    nw_write32(FMC_RXFTL_ADDR, ((uint32_t)rft << 0));
}

/* FMC_STS: Serial port status */
#define FMC_STS_OFFSET 0x00000028U
#define FMC_STS_ADDR (NW_REG_FMC_BASE_ADDR + FMC_STS_OFFSET)
#define FMC_STS_REG NW_REG32(FMC_STS_ADDR)
#define RFNE_BIT ((uint32_t)0x00000008U)
#define RFNE_POS 3
#define RFNE_RST 0x0U
#define TFE_BIT ((uint32_t)0x00000004U)
#define TFE_POS 2
#define TFE_RST 0x0U
#define BUSY_BIT ((uint32_t)0x00000001U)
#define BUSY_POS 0
#define BUSY_RST 0x0U

__NW_REG_INLINE uint32_t fmc_sts_get(void)
{
    return nw_read32(FMC_STS_ADDR);
}

__NW_REG_INLINE void fmc_sts_unpack(uint8_t *rfne, uint8_t *tfe, uint8_t *busy)
{
    uint32_t local_val = nw_read32(FMC_STS_ADDR);

    *rfne = (uint8_t)((local_val & 0x00000008U) >> 3);
    *tfe = (uint8_t)((local_val & 0x00000004U) >> 2);
    *busy = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t fmc_sts__rfne__getf(void)
{
    uint32_t local_val = nw_read32(FMC_STS_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t fmc_sts__tfe__getf(void)
{
    uint32_t local_val = nw_read32(FMC_STS_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t fmc_sts__busy__getf(void)
{
    uint32_t local_val = nw_read32(FMC_STS_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* FMC_IE: Serial port interrupt enables */
#define FMC_IE_OFFSET 0x0000002CU
#define FMC_IE_ADDR (NW_REG_FMC_BASE_ADDR + FMC_IE_OFFSET)
#define FMC_IE_REG NW_REG32(FMC_IE_ADDR)
#define RXFIE_BIT ((uint32_t)0x00000010U)
#define RXFIE_POS 4
#define RXFIE_RST 0x0U
#define RXOIE_BIT ((uint32_t)0x00000008U)
#define RXOIE_POS 3
#define RXOIE_RST 0x0U
#define RXUIE_BIT ((uint32_t)0x00000004U)
#define RXUIE_POS 2
#define RXUIE_RST 0x0U
#define TXOIE_BIT ((uint32_t)0x00000002U)
#define TXOIE_POS 1
#define TXOIE_RST 0x0U
#define TXEIE_BIT ((uint32_t)0x00000001U)
#define TXEIE_POS 0
#define TXEIE_RST 0x0U

__NW_REG_INLINE uint32_t fmc_ie_get(void)
{
    return nw_read32(FMC_IE_ADDR);
}

__NW_REG_INLINE void fmc_ie_set(uint32_t value)
{
    nw_write32(FMC_IE_ADDR, value);
}

__NW_REG_INLINE void fmc_ie_pack(uint8_t rxfie, uint8_t rxoie, uint8_t rxuie, uint8_t txoie, uint8_t txeie)
{
    nw_write32(FMC_IE_ADDR, ((uint32_t)rxfie << 4)
        | ((uint32_t)rxoie << 3)
        | ((uint32_t)rxuie << 2)
        | ((uint32_t)txoie << 1)
        | ((uint32_t)txeie << 0));
}

__NW_REG_INLINE void fmc_ie_unpack(uint8_t *rxfie, uint8_t *rxoie, uint8_t *rxuie, uint8_t *txoie, uint8_t *txeie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    *rxfie = (uint8_t)((local_val & 0x00000010U) >> 4);
    *rxoie = (uint8_t)((local_val & 0x00000008U) >> 3);
    *rxuie = (uint8_t)((local_val & 0x00000004U) >> 2);
    *txoie = (uint8_t)((local_val & 0x00000002U) >> 1);
    *txeie = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t fmc_ie__rxfie__getf(void)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void fmc_ie__rxfie__setf(uint8_t rxfie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)rxfie << 4;
    nw_write32(FMC_IE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ie__rxoie__getf(void)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void fmc_ie__rxoie__setf(uint8_t rxoie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)rxoie << 3;
    nw_write32(FMC_IE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ie__rxuie__getf(void)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void fmc_ie__rxuie__setf(uint8_t rxuie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)rxuie << 2;
    nw_write32(FMC_IE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ie__txoie__getf(void)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void fmc_ie__txoie__setf(uint8_t txoie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)txoie << 1;
    nw_write32(FMC_IE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t fmc_ie__txeie__getf(void)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void fmc_ie__txeie__setf(uint8_t txeie)
{
    uint32_t local_val = nw_read32(FMC_IE_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)txeie << 0;
    nw_write32(FMC_IE_ADDR, local_val);
}

/* FMC_DATA: Serial port data FIFO window */
#define FMC_DATA_OFFSET 0x00000060U
#define FMC_DATA_ADDR (NW_REG_FMC_BASE_ADDR + FMC_DATA_OFFSET)
#define FMC_DATA_REG NW_REG32(FMC_DATA_ADDR)
#define FMC_DR_MASK ((uint32_t)0xFFFFFFFFU)
#define FMC_DR_LSB 0
#define FMC_DR_WIDTH ((uint32_t)0x00000020U)
#define FMC_DR_RST 0x0U

__NW_REG_INLINE uint32_t fmc_data_get(void)
{
    return nw_read32(FMC_DATA_ADDR);
}

__NW_REG_INLINE void fmc_data_set(uint32_t value)
{
    nw_write32(FMC_DATA_ADDR, value);
}

__NW_REG_INLINE void fmc_data_pack(uint32_t fmc_dr)
{
    nw_write32(FMC_DATA_ADDR, ((uint32_t)fmc_dr << 0));
}

__NW_REG_INLINE void fmc_data_unpack(uint32_t *fmc_dr)
{
    uint32_t local_val = nw_read32(FMC_DATA_ADDR);

    *fmc_dr = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t fmc_data__fmc_dr__getf(void)
{
    uint32_t local_val = nw_read32(FMC_DATA_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void fmc_data__fmc_dr__setf(uint32_t fmc_dr)
{
    nw_write32(FMC_DATA_ADDR, ((uint32_t)fmc_dr << 0));
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_FMC_H_ */
