/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_I2C_H_
#define NW_REG_I2C_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_I2C_BASE_ADDR 0x40006000U
#define NW_REG_I2C_DECODING_MASK 0xFFU

/* I2C_CON: Controller configuration */
#define I2C_CON_OFFSET 0x00000000U
#define I2C_CON_ADDR (NW_REG_I2C_BASE_ADDR + I2C_CON_OFFSET)
#define I2C_CON_REG NW_REG32(I2C_CON_ADDR)
#define SLAVE_DISABLE_BIT ((uint32_t)0x00000040U)
#define SLAVE_DISABLE_POS 6
#define SLAVE_DISABLE_RST 0x0U
#define RESTART_EN_BIT ((uint32_t)0x00000020U)
#define RESTART_EN_POS 5
#define RESTART_EN_RST 0x0U
#define ADDR_10BIT_SLAVE_BIT ((uint32_t)0x00000008U)
#define ADDR_10BIT_SLAVE_POS 3
#define ADDR_10BIT_SLAVE_RST 0x0U
#define SPEED_MASK ((uint32_t)0x00000006U)
#define SPEED_LSB 1
#define SPEED_WIDTH ((uint32_t)0x00000002U)
#define SPEED_RST 0x0U
#define SPEED_STANDARD 0x1U
#define SPEED_FAST 0x2U
#define MASTER_MODE_BIT ((uint32_t)0x00000001U)
#define MASTER_MODE_POS 0
#define MASTER_MODE_RST 0x0U

__NW_REG_INLINE uint32_t i2c_con_get(void)
{
    return nw_read32(I2C_CON_ADDR);
}

__NW_REG_INLINE void i2c_con_set(uint32_t value)
{
    nw_write32(I2C_CON_ADDR, value);
}

__NW_REG_INLINE void i2c_con_pack(uint8_t slave_disable, uint8_t restart_en, uint8_t addr_10bit_slave, uint8_t speed, uint8_t master_mode)
{
    nw_write32(I2C_CON_ADDR, ((uint32_t)slave_disable << 6)
        | ((uint32_t)restart_en << 5)
        | ((uint32_t)addr_10bit_slave << 3)
        | ((uint32_t)speed << 1)
        | ((uint32_t)master_mode << 0));
}

__NW_REG_INLINE void i2c_con_unpack(uint8_t *slave_disable, uint8_t *restart_en, uint8_t *addr_10bit_slave, uint8_t *speed, uint8_t *master_mode)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    *slave_disable = (uint8_t)((local_val & 0x00000040U) >> 6);
    *restart_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *addr_10bit_slave = (uint8_t)((local_val & 0x00000008U) >> 3);
    *speed = (uint8_t)((local_val & 0x00000006U) >> 1);
    *master_mode = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_con__slave_disable__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void i2c_con__slave_disable__setf(uint8_t slave_disable)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)slave_disable << 6;
    nw_write32(I2C_CON_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_con__restart_en__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void i2c_con__restart_en__setf(uint8_t restart_en)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)restart_en << 5;
    nw_write32(I2C_CON_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_con__addr_10bit_slave__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void i2c_con__addr_10bit_slave__setf(uint8_t addr_10bit_slave)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)addr_10bit_slave << 3;
    nw_write32(I2C_CON_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_con__speed__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);
    return (uint8_t)((local_val & 0x00000006U) >> 1);
}

__NW_REG_INLINE void i2c_con__speed__setf(uint8_t speed)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    local_val &= ~0x00000006U;
    local_val |= (uint32_t)speed << 1;
    nw_write32(I2C_CON_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_con__master_mode__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void i2c_con__master_mode__setf(uint8_t master_mode)
{
    uint32_t local_val = nw_read32(I2C_CON_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)master_mode << 0;
    nw_write32(I2C_CON_ADDR, local_val);
}

/* I2C_TAR: Target address */
#define I2C_TAR_OFFSET 0x00000004U
#define I2C_TAR_ADDR (NW_REG_I2C_BASE_ADDR + I2C_TAR_OFFSET)
#define I2C_TAR_REG NW_REG32(I2C_TAR_ADDR)
#define I2C_10BITADDR_MASTER_BIT ((uint32_t)0x00001000U)
#define I2C_10BITADDR_MASTER_POS 12
#define I2C_10BITADDR_MASTER_RST 0x0U
#define I2C_TAR_MASK ((uint32_t)0x000003FFU)
#define I2C_TAR_LSB 0
#define I2C_TAR_WIDTH ((uint32_t)0x0000000AU)
#define I2C_TAR_RST 0x0U

__NW_REG_INLINE uint32_t i2c_tar_get(void)
{
    return nw_read32(I2C_TAR_ADDR);
}

__NW_REG_INLINE void i2c_tar_set(uint32_t value)
{
    nw_write32(I2C_TAR_ADDR, value);
}

__NW_REG_INLINE void i2c_tar_pack(uint8_t i2c_10bitaddr_master, uint16_t i2c_tar)
{
    nw_write32(I2C_TAR_ADDR, ((uint32_t)i2c_10bitaddr_master << 12)
        | ((uint32_t)i2c_tar << 0));
}

__NW_REG_INLINE void i2c_tar_unpack(uint8_t *i2c_10bitaddr_master, uint16_t *i2c_tar)
{
    uint32_t local_val = nw_read32(I2C_TAR_ADDR);

    *i2c_10bitaddr_master = (uint8_t)((local_val & 0x00001000U) >> 12);
    *i2c_tar = (uint16_t)((local_val & 0x000003FFU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_tar__i2c_10bitaddr_master__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TAR_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void i2c_tar__i2c_10bitaddr_master__setf(uint8_t i2c_10bitaddr_master)
{
    uint32_t local_val = nw_read32(I2C_TAR_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)i2c_10bitaddr_master << 12;
    nw_write32(I2C_TAR_ADDR, local_val);
}

__NW_REG_INLINE uint16_t i2c_tar__i2c_tar__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TAR_ADDR);
    return (uint16_t)((local_val & 0x000003FFU) >> 0);
}

__NW_REG_INLINE void i2c_tar__i2c_tar__setf(uint16_t i2c_tar)
{
    uint32_t local_val = nw_read32(I2C_TAR_ADDR);

    local_val &= ~0x000003FFU;
    local_val |= (uint32_t)i2c_tar << 0;
    nw_write32(I2C_TAR_ADDR, local_val);
}

/* I2C_SAR: Slave address */
#define I2C_SAR_OFFSET 0x00000008U
#define I2C_SAR_ADDR (NW_REG_I2C_BASE_ADDR + I2C_SAR_OFFSET)
#define I2C_SAR_REG NW_REG32(I2C_SAR_ADDR)
#define I2C_SAR_MASK ((uint32_t)0x000003FFU)
#define I2C_SAR_LSB 0
#define I2C_SAR_WIDTH ((uint32_t)0x0000000AU)
#define I2C_SAR_RST 0x0U

__NW_REG_INLINE uint32_t i2c_sar_get(void)
{
    return nw_read32(I2C_SAR_ADDR);
}

__NW_REG_INLINE void i2c_sar_set(uint32_t value)
{
    nw_write32(I2C_SAR_ADDR, value);
}

__NW_REG_INLINE void i2c_sar_pack(uint16_t i2c_sar)
{
    nw_write32(I2C_SAR_ADDR, ((uint32_t)i2c_sar << 0));
}

__NW_REG_INLINE void i2c_sar_unpack(uint16_t *i2c_sar)
{
    uint32_t local_val = nw_read32(I2C_SAR_ADDR);

    *i2c_sar = (uint16_t)((local_val & 0x000003FFU) >> 0);
}

__NW_REG_INLINE uint16_t i2c_sar__i2c_sar__getf(void)
{
    uint32_t local_val = nw_read32(I2C_SAR_ADDR);
    return (uint16_t)((local_val & 0x000003FFU) >> 0);
}

__NW_REG_INLINE void i2c_sar__i2c_sar__setf(uint16_t i2c_sar)
{
    nw_write32(I2C_SAR_ADDR, ((uint32_t)i2c_sar << 0));
}

/* I2C_DATA_CMD: Data and command FIFO window */
#define I2C_DATA_CMD_OFFSET 0x00000010U
#define I2C_DATA_CMD_ADDR (NW_REG_I2C_BASE_ADDR + I2C_DATA_CMD_OFFSET)
#define I2C_DATA_CMD_REG NW_REG32(I2C_DATA_CMD_ADDR)
#define RESTART_BIT ((uint32_t)0x00000400U)
#define RESTART_POS 10
#define RESTART_RST 0x0U
#define I2C_STOP_BIT ((uint32_t)0x00000200U)
#define I2C_STOP_POS 9
#define I2C_STOP_RST 0x0U
#define CMD_BIT ((uint32_t)0x00000100U)
#define CMD_POS 8
#define CMD_RST 0x0U
#define DAT_MASK ((uint32_t)0x000000FFU)
#define DAT_LSB 0
#define DAT_WIDTH ((uint32_t)0x00000008U)
#define DAT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_data_cmd_get(void)
{
    return nw_read32(I2C_DATA_CMD_ADDR);
}

__NW_REG_INLINE void i2c_data_cmd_set(uint32_t value)
{
    nw_write32(I2C_DATA_CMD_ADDR, value);
}

__NW_REG_INLINE void i2c_data_cmd_pack(uint8_t restart, uint8_t i2c_stop, uint8_t cmd, uint8_t dat)
{
    nw_write32(I2C_DATA_CMD_ADDR, ((uint32_t)restart << 10)
        | ((uint32_t)i2c_stop << 9)
        | ((uint32_t)cmd << 8)
        | ((uint32_t)dat << 0));
}

__NW_REG_INLINE void i2c_data_cmd_unpack(uint8_t *restart, uint8_t *i2c_stop, uint8_t *cmd, uint8_t *dat)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);

    *restart = (uint8_t)((local_val & 0x00000400U) >> 10);
    *i2c_stop = (uint8_t)((local_val & 0x00000200U) >> 9);
    *cmd = (uint8_t)((local_val & 0x00000100U) >> 8);
    *dat = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_data_cmd__restart__getf(void)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void i2c_data_cmd__restart__setf(uint8_t restart)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)restart << 10;
    nw_write32(I2C_DATA_CMD_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_data_cmd__i2c_stop__getf(void)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void i2c_data_cmd__i2c_stop__setf(uint8_t i2c_stop)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)i2c_stop << 9;
    nw_write32(I2C_DATA_CMD_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_data_cmd__cmd__getf(void)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void i2c_data_cmd__cmd__setf(uint8_t cmd)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)cmd << 8;
    nw_write32(I2C_DATA_CMD_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_data_cmd__dat__getf(void)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void i2c_data_cmd__dat__setf(uint8_t dat)
{
    uint32_t local_val = nw_read32(I2C_DATA_CMD_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)dat << 0;
    nw_write32(I2C_DATA_CMD_ADDR, local_val);
}

/* I2C_SS_SCL_HCNT: Standard-speed SCL high count */
#define I2C_SS_SCL_HCNT_OFFSET 0x00000014U
#define I2C_SS_SCL_HCNT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_SS_SCL_HCNT_OFFSET)
#define I2C_SS_SCL_HCNT_REG NW_REG32(I2C_SS_SCL_HCNT_ADDR)
#define SS_SCL_HCNT_MASK ((uint32_t)0x0000FFFFU)
#define SS_SCL_HCNT_LSB 0
#define SS_SCL_HCNT_WIDTH ((uint32_t)0x00000010U)
#define SS_SCL_HCNT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_ss_scl_hcnt_get(void)
{
    return nw_read32(I2C_SS_SCL_HCNT_ADDR);
}

__NW_REG_INLINE void i2c_ss_scl_hcnt_set(uint32_t value)
{
    nw_write32(I2C_SS_SCL_HCNT_ADDR, value);
}

__NW_REG_INLINE void i2c_ss_scl_hcnt_pack(uint16_t ss_scl_hcnt)
{
    nw_write32(I2C_SS_SCL_HCNT_ADDR, ((uint32_t)ss_scl_hcnt << 0));
}

__NW_REG_INLINE void i2c_ss_scl_hcnt_unpack(uint16_t *ss_scl_hcnt)
{
    uint32_t local_val = nw_read32(I2C_SS_SCL_HCNT_ADDR);

    *ss_scl_hcnt = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t i2c_ss_scl_hcnt__ss_scl_hcnt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_SS_SCL_HCNT_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void i2c_ss_scl_hcnt__ss_scl_hcnt__setf(uint16_t ss_scl_hcnt)
{
    nw_write32(I2C_SS_SCL_HCNT_ADDR, ((uint32_t)ss_scl_hcnt << 0));
}

/* I2C_SS_SCL_LCNT: Standard-speed SCL low count */
#define I2C_SS_SCL_LCNT_OFFSET 0x00000018U
#define I2C_SS_SCL_LCNT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_SS_SCL_LCNT_OFFSET)
#define I2C_SS_SCL_LCNT_REG NW_REG32(I2C_SS_SCL_LCNT_ADDR)
#define SS_SCL_LCNT_MASK ((uint32_t)0x0000FFFFU)
#define SS_SCL_LCNT_LSB 0
#define SS_SCL_LCNT_WIDTH ((uint32_t)0x00000010U)
#define SS_SCL_LCNT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_ss_scl_lcnt_get(void)
{
    return nw_read32(I2C_SS_SCL_LCNT_ADDR);
}

__NW_REG_INLINE void i2c_ss_scl_lcnt_set(uint32_t value)
{
    nw_write32(I2C_SS_SCL_LCNT_ADDR, value);
}

__NW_REG_INLINE void i2c_ss_scl_lcnt_pack(uint16_t ss_scl_lcnt)
{
    nw_write32(I2C_SS_SCL_LCNT_ADDR, ((uint32_t)ss_scl_lcnt << 0));
}

__NW_REG_INLINE void i2c_ss_scl_lcnt_unpack(uint16_t *ss_scl_lcnt)
{
    uint32_t local_val = nw_read32(I2C_SS_SCL_LCNT_ADDR);

    *ss_scl_lcnt = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t i2c_ss_scl_lcnt__ss_scl_lcnt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_SS_SCL_LCNT_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void i2c_ss_scl_lcnt__ss_scl_lcnt__setf(uint16_t ss_scl_lcnt)
{
    nw_write32(I2C_SS_SCL_LCNT_ADDR, ((uint32_t)ss_scl_lcnt << 0));
}

/* I2C_FS_SCL_HCNT: Fast-speed SCL high count */
#define I2C_FS_SCL_HCNT_OFFSET 0x0000001CU
#define I2C_FS_SCL_HCNT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_FS_SCL_HCNT_OFFSET)
#define I2C_FS_SCL_HCNT_REG NW_REG32(I2C_FS_SCL_HCNT_ADDR)
#define FS_SCL_HCNT_MASK ((uint32_t)0x0000FFFFU)
#define FS_SCL_HCNT_LSB 0
#define FS_SCL_HCNT_WIDTH ((uint32_t)0x00000010U)
#define FS_SCL_HCNT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_fs_scl_hcnt_get(void)
{
    return nw_read32(I2C_FS_SCL_HCNT_ADDR);
}

__NW_REG_INLINE void i2c_fs_scl_hcnt_set(uint32_t value)
{
    nw_write32(I2C_FS_SCL_HCNT_ADDR, value);
}

__NW_REG_INLINE void i2c_fs_scl_hcnt_pack(uint16_t fs_scl_hcnt)
{
    nw_write32(I2C_FS_SCL_HCNT_ADDR, ((uint32_t)fs_scl_hcnt << 0));
}

__NW_REG_INLINE void i2c_fs_scl_hcnt_unpack(uint16_t *fs_scl_hcnt)
{
    uint32_t local_val = nw_read32(I2C_FS_SCL_HCNT_ADDR);

    *fs_scl_hcnt = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t i2c_fs_scl_hcnt__fs_scl_hcnt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_FS_SCL_HCNT_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void i2c_fs_scl_hcnt__fs_scl_hcnt__setf(uint16_t fs_scl_hcnt)
{
    nw_write32(I2C_FS_SCL_HCNT_ADDR, ((uint32_t)fs_scl_hcnt << 0));
}

/* I2C_FS_SCL_LCNT: Fast-speed SCL low count */
#define I2C_FS_SCL_LCNT_OFFSET 0x00000020U
#define I2C_FS_SCL_LCNT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_FS_SCL_LCNT_OFFSET)
#define I2C_FS_SCL_LCNT_REG NW_REG32(I2C_FS_SCL_LCNT_ADDR)
#define FS_SCL_LCNT_MASK ((uint32_t)0x0000FFFFU)
#define FS_SCL_LCNT_LSB 0
#define FS_SCL_LCNT_WIDTH ((uint32_t)0x00000010U)
#define FS_SCL_LCNT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_fs_scl_lcnt_get(void)
{
    return nw_read32(I2C_FS_SCL_LCNT_ADDR);
}

__NW_REG_INLINE void i2c_fs_scl_lcnt_set(uint32_t value)
{
    nw_write32(I2C_FS_SCL_LCNT_ADDR, value);
}

__NW_REG_INLINE void i2c_fs_scl_lcnt_pack(uint16_t fs_scl_lcnt)
{
    nw_write32(I2C_FS_SCL_LCNT_ADDR, ((uint32_t)fs_scl_lcnt << 0));
}

__NW_REG_INLINE void i2c_fs_scl_lcnt_unpack(uint16_t *fs_scl_lcnt)
{
    uint32_t local_val = nw_read32(I2C_FS_SCL_LCNT_ADDR);

    *fs_scl_lcnt = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t i2c_fs_scl_lcnt__fs_scl_lcnt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_FS_SCL_LCNT_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void i2c_fs_scl_lcnt__fs_scl_lcnt__setf(uint16_t fs_scl_lcnt)
{
    nw_write32(I2C_FS_SCL_LCNT_ADDR, ((uint32_t)fs_scl_lcnt << 0));
}

/* I2C_INTR_STAT: Masked interrupt status */
#define I2C_INTR_STAT_OFFSET 0x0000002CU
#define I2C_INTR_STAT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_INTR_STAT_OFFSET)
#define I2C_INTR_STAT_REG NW_REG32(I2C_INTR_STAT_ADDR)
#define GEN_CALL_BIT ((uint32_t)0x00000800U)
#define GEN_CALL_POS 11
#define GEN_CALL_RST 0x0U
#define START_DET_BIT ((uint32_t)0x00000400U)
#define START_DET_POS 10
#define START_DET_RST 0x0U
#define STOP_DET_BIT ((uint32_t)0x00000200U)
#define STOP_DET_POS 9
#define STOP_DET_RST 0x0U
#define ACTIVITY_BIT ((uint32_t)0x00000100U)
#define ACTIVITY_POS 8
#define ACTIVITY_RST 0x0U
#define RX_DONE_BIT ((uint32_t)0x00000080U)
#define RX_DONE_POS 7
#define RX_DONE_RST 0x0U
#define TX_ABRT_BIT ((uint32_t)0x00000040U)
#define TX_ABRT_POS 6
#define TX_ABRT_RST 0x0U
#define RD_REQ_BIT ((uint32_t)0x00000020U)
#define RD_REQ_POS 5
#define RD_REQ_RST 0x0U
#define TX_EMPTY_BIT ((uint32_t)0x00000010U)
#define TX_EMPTY_POS 4
#define TX_EMPTY_RST 0x0U
#define TX_OVER_BIT ((uint32_t)0x00000008U)
#define TX_OVER_POS 3
#define TX_OVER_RST 0x0U
#define RX_FULL_BIT ((uint32_t)0x00000004U)
#define RX_FULL_POS 2
#define RX_FULL_RST 0x0U
#define RX_OVER_BIT ((uint32_t)0x00000002U)
#define RX_OVER_POS 1
#define RX_OVER_RST 0x0U
#define RX_UNDER_BIT ((uint32_t)0x00000001U)
#define RX_UNDER_POS 0
#define RX_UNDER_RST 0x0U

__NW_REG_INLINE uint32_t i2c_intr_stat_get(void)
{
    return nw_read32(I2C_INTR_STAT_ADDR);
}

__NW_REG_INLINE void i2c_intr_stat_unpack(uint8_t *gen_call, uint8_t *start_det, uint8_t *stop_det, uint8_t *activity, uint8_t *rx_done, uint8_t *tx_abrt, uint8_t *rd_req, uint8_t *tx_empty, uint8_t *tx_over, uint8_t *rx_full, uint8_t *rx_over, uint8_t *rx_under)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);

    *gen_call = (uint8_t)((local_val & 0x00000800U) >> 11);
    *start_det = (uint8_t)((local_val & 0x00000400U) >> 10);
    *stop_det = (uint8_t)((local_val & 0x00000200U) >> 9);
    *activity = (uint8_t)((local_val & 0x00000100U) >> 8);
    *rx_done = (uint8_t)((local_val & 0x00000080U) >> 7);
    *tx_abrt = (uint8_t)((local_val & 0x00000040U) >> 6);
    *rd_req = (uint8_t)((local_val & 0x00000020U) >> 5);
    *tx_empty = (uint8_t)((local_val & 0x00000010U) >> 4);
    *tx_over = (uint8_t)((local_val & 0x00000008U) >> 3);
    *rx_full = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rx_over = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rx_under = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__gen_call__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__start_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__stop_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__activity__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__rx_done__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__tx_abrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__rd_req__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__tx_empty__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__tx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__rx_full__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__rx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t i2c_intr_stat__rx_under__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* I2C_INTR_EN: Interrupt enables */
#define I2C_INTR_EN_OFFSET 0x00000030U
#define I2C_INTR_EN_ADDR (NW_REG_I2C_BASE_ADDR + I2C_INTR_EN_OFFSET)
#define I2C_INTR_EN_REG NW_REG32(I2C_INTR_EN_ADDR)
#define GEN_CALL_BIT ((uint32_t)0x00000800U)
#define GEN_CALL_POS 11
#define GEN_CALL_RST 0x0U
#define START_DET_BIT ((uint32_t)0x00000400U)
#define START_DET_POS 10
#define START_DET_RST 0x0U
#define STOP_DET_BIT ((uint32_t)0x00000200U)
#define STOP_DET_POS 9
#define STOP_DET_RST 0x0U
#define ACTIVITY_BIT ((uint32_t)0x00000100U)
#define ACTIVITY_POS 8
#define ACTIVITY_RST 0x0U
#define RX_DONE_BIT ((uint32_t)0x00000080U)
#define RX_DONE_POS 7
#define RX_DONE_RST 0x0U
#define TX_ABRT_BIT ((uint32_t)0x00000040U)
#define TX_ABRT_POS 6
#define TX_ABRT_RST 0x0U
#define RD_REQ_BIT ((uint32_t)0x00000020U)
#define RD_REQ_POS 5
#define RD_REQ_RST 0x0U
#define TX_EMPTY_BIT ((uint32_t)0x00000010U)
#define TX_EMPTY_POS 4
#define TX_EMPTY_RST 0x0U
#define TX_OVER_BIT ((uint32_t)0x00000008U)
#define TX_OVER_POS 3
#define TX_OVER_RST 0x0U
#define RX_FULL_BIT ((uint32_t)0x00000004U)
#define RX_FULL_POS 2
#define RX_FULL_RST 0x0U
#define RX_OVER_BIT ((uint32_t)0x00000002U)
#define RX_OVER_POS 1
#define RX_OVER_RST 0x0U
#define RX_UNDER_BIT ((uint32_t)0x00000001U)
#define RX_UNDER_POS 0
#define RX_UNDER_RST 0x0U

__NW_REG_INLINE uint32_t i2c_intr_en_get(void)
{
    return nw_read32(I2C_INTR_EN_ADDR);
}

__NW_REG_INLINE void i2c_intr_en_set(uint32_t value)
{
    nw_write32(I2C_INTR_EN_ADDR, value);
}

__NW_REG_INLINE void i2c_intr_en_pack(uint8_t gen_call, uint8_t start_det, uint8_t stop_det, uint8_t activity, uint8_t rx_done, uint8_t tx_abrt, uint8_t rd_req, uint8_t tx_empty, uint8_t tx_over, uint8_t rx_full, uint8_t rx_over, uint8_t rx_under)
{
    nw_write32(I2C_INTR_EN_ADDR, ((uint32_t)gen_call << 11)
        | ((uint32_t)start_det << 10)
        | ((uint32_t)stop_det << 9)
        | ((uint32_t)activity << 8)
        | ((uint32_t)rx_done << 7)
        | ((uint32_t)tx_abrt << 6)
        | ((uint32_t)rd_req << 5)
        | ((uint32_t)tx_empty << 4)
        | ((uint32_t)tx_over << 3)
        | ((uint32_t)rx_full << 2)
        | ((uint32_t)rx_over << 1)
        | ((uint32_t)rx_under << 0));
}

__NW_REG_INLINE void i2c_intr_en_unpack(uint8_t *gen_call, uint8_t *start_det, uint8_t *stop_det, uint8_t *activity, uint8_t *rx_done, uint8_t *tx_abrt, uint8_t *rd_req, uint8_t *tx_empty, uint8_t *tx_over, uint8_t *rx_full, uint8_t *rx_over, uint8_t *rx_under)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    *gen_call = (uint8_t)((local_val & 0x00000800U) >> 11);
    *start_det = (uint8_t)((local_val & 0x00000400U) >> 10);
    *stop_det = (uint8_t)((local_val & 0x00000200U) >> 9);
    *activity = (uint8_t)((local_val & 0x00000100U) >> 8);
    *rx_done = (uint8_t)((local_val & 0x00000080U) >> 7);
    *tx_abrt = (uint8_t)((local_val & 0x00000040U) >> 6);
    *rd_req = (uint8_t)((local_val & 0x00000020U) >> 5);
    *tx_empty = (uint8_t)((local_val & 0x00000010U) >> 4);
    *tx_over = (uint8_t)((local_val & 0x00000008U) >> 3);
    *rx_full = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rx_over = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rx_under = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_intr_en__gen_call__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void i2c_intr_en__gen_call__setf(uint8_t gen_call)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)gen_call << 11;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__start_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void i2c_intr_en__start_det__setf(uint8_t start_det)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)start_det << 10;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__stop_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void i2c_intr_en__stop_det__setf(uint8_t stop_det)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)stop_det << 9;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__activity__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void i2c_intr_en__activity__setf(uint8_t activity)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)activity << 8;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__rx_done__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void i2c_intr_en__rx_done__setf(uint8_t rx_done)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)rx_done << 7;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__tx_abrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void i2c_intr_en__tx_abrt__setf(uint8_t tx_abrt)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)tx_abrt << 6;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__rd_req__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void i2c_intr_en__rd_req__setf(uint8_t rd_req)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)rd_req << 5;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__tx_empty__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void i2c_intr_en__tx_empty__setf(uint8_t tx_empty)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)tx_empty << 4;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__tx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void i2c_intr_en__tx_over__setf(uint8_t tx_over)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)tx_over << 3;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__rx_full__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void i2c_intr_en__rx_full__setf(uint8_t rx_full)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)rx_full << 2;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__rx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void i2c_intr_en__rx_over__setf(uint8_t rx_over)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rx_over << 1;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t i2c_intr_en__rx_under__getf(void)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void i2c_intr_en__rx_under__setf(uint8_t rx_under)
{
    uint32_t local_val = nw_read32(I2C_INTR_EN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)rx_under << 0;
    nw_write32(I2C_INTR_EN_ADDR, local_val);
}

/* I2C_RAW_INTR_STAT: Raw interrupt status */
#define I2C_RAW_INTR_STAT_OFFSET 0x00000034U
#define I2C_RAW_INTR_STAT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_RAW_INTR_STAT_OFFSET)
#define I2C_RAW_INTR_STAT_REG NW_REG32(I2C_RAW_INTR_STAT_ADDR)
#define GEN_CALL_BIT ((uint32_t)0x00000800U)
#define GEN_CALL_POS 11
#define GEN_CALL_RST 0x0U
#define START_DET_BIT ((uint32_t)0x00000400U)
#define START_DET_POS 10
#define START_DET_RST 0x0U
#define STOP_DET_BIT ((uint32_t)0x00000200U)
#define STOP_DET_POS 9
#define STOP_DET_RST 0x0U
#define ACTIVITY_BIT ((uint32_t)0x00000100U)
#define ACTIVITY_POS 8
#define ACTIVITY_RST 0x0U
#define RX_DONE_BIT ((uint32_t)0x00000080U)
#define RX_DONE_POS 7
#define RX_DONE_RST 0x0U
#define TX_ABRT_BIT ((uint32_t)0x00000040U)
#define TX_ABRT_POS 6
#define TX_ABRT_RST 0x0U
#define RD_REQ_BIT ((uint32_t)0x00000020U)
#define RD_REQ_POS 5
#define RD_REQ_RST 0x0U
#define TX_EMPTY_BIT ((uint32_t)0x00000010U)
#define TX_EMPTY_POS 4
#define TX_EMPTY_RST 0x0U
#define TX_OVER_BIT ((uint32_t)0x00000008U)
#define TX_OVER_POS 3
#define TX_OVER_RST 0x0U
#define RX_FULL_BIT ((uint32_t)0x00000004U)
#define RX_FULL_POS 2
#define RX_FULL_RST 0x0U
#define RX_OVER_BIT ((uint32_t)0x00000002U)
#define RX_OVER_POS 1
#define RX_OVER_RST 0x0U
#define RX_UNDER_BIT ((uint32_t)0x00000001U)
#define RX_UNDER_POS 0
#define RX_UNDER_RST 0x0U

__NW_REG_INLINE uint32_t i2c_raw_intr_stat_get(void)
{
    return nw_read32(I2C_RAW_INTR_STAT_ADDR);
}

__NW_REG_INLINE void i2c_raw_intr_stat_unpack(uint8_t *gen_call, uint8_t *start_det, uint8_t *stop_det, uint8_t *activity, uint8_t *rx_done, uint8_t *tx_abrt, uint8_t *rd_req, uint8_t *tx_empty, uint8_t *tx_over, uint8_t *rx_full, uint8_t *rx_over, uint8_t *rx_under)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);

    *gen_call = (uint8_t)((local_val & 0x00000800U) >> 11);
    *start_det = (uint8_t)((local_val & 0x00000400U) >> 10);
    *stop_det = (uint8_t)((local_val & 0x00000200U) >> 9);
    *activity = (uint8_t)((local_val & 0x00000100U) >> 8);
    *rx_done = (uint8_t)((local_val & 0x00000080U) >> 7);
    *tx_abrt = (uint8_t)((local_val & 0x00000040U) >> 6);
    *rd_req = (uint8_t)((local_val & 0x00000020U) >> 5);
    *tx_empty = (uint8_t)((local_val & 0x00000010U) >> 4);
    *tx_over = (uint8_t)((local_val & 0x00000008U) >> 3);
    *rx_full = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rx_over = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rx_under = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__gen_call__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__start_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__stop_det__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__activity__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__rx_done__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__tx_abrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__rd_req__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__tx_empty__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__tx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__rx_full__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__rx_over__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t i2c_raw_intr_stat__rx_under__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RAW_INTR_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* I2C_RX_TL: Receive FIFO threshold */
#define I2C_RX_TL_OFFSET 0x00000038U
#define I2C_RX_TL_ADDR (NW_REG_I2C_BASE_ADDR + I2C_RX_TL_OFFSET)
#define I2C_RX_TL_REG NW_REG32(I2C_RX_TL_ADDR)
#define RX_TL_MASK ((uint32_t)0x000000FFU)
#define RX_TL_LSB 0
#define RX_TL_WIDTH ((uint32_t)0x00000008U)
#define RX_TL_RST 0x0U

__NW_REG_INLINE uint32_t i2c_rx_tl_get(void)
{
    return nw_read32(I2C_RX_TL_ADDR);
}

__NW_REG_INLINE void i2c_rx_tl_set(uint32_t value)
{
    nw_write32(I2C_RX_TL_ADDR, value);
}

__NW_REG_INLINE void i2c_rx_tl_pack(uint8_t rx_tl)
{
    nw_write32(I2C_RX_TL_ADDR, ((uint32_t)rx_tl << 0));
}

__NW_REG_INLINE void i2c_rx_tl_unpack(uint8_t *rx_tl)
{
    uint32_t local_val = nw_read32(I2C_RX_TL_ADDR);

    *rx_tl = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_rx_tl__rx_tl__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RX_TL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void i2c_rx_tl__rx_tl__setf(uint8_t rx_tl)
{
    nw_write32(I2C_RX_TL_ADDR, ((uint32_t)rx_tl << 0));
}

/* I2C_TX_TL: Transmit FIFO threshold */
#define I2C_TX_TL_OFFSET 0x0000003CU
#define I2C_TX_TL_ADDR (NW_REG_I2C_BASE_ADDR + I2C_TX_TL_OFFSET)
#define I2C_TX_TL_REG NW_REG32(I2C_TX_TL_ADDR)
#define TX_TL_MASK ((uint32_t)0x000000FFU)
#define TX_TL_LSB 0
#define TX_TL_WIDTH ((uint32_t)0x00000008U)
#define TX_TL_RST 0x0U

__NW_REG_INLINE uint32_t i2c_tx_tl_get(void)
{
    return nw_read32(I2C_TX_TL_ADDR);
}

__NW_REG_INLINE void i2c_tx_tl_set(uint32_t value)
{
    nw_write32(I2C_TX_TL_ADDR, value);
}

__NW_REG_INLINE void i2c_tx_tl_pack(uint8_t tx_tl)
{
    nw_write32(I2C_TX_TL_ADDR, ((uint32_t)tx_tl << 0));
}

__NW_REG_INLINE void i2c_tx_tl_unpack(uint8_t *tx_tl)
{
    uint32_t local_val = nw_read32(I2C_TX_TL_ADDR);

    *tx_tl = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_tx_tl__tx_tl__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_TL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void i2c_tx_tl__tx_tl__setf(uint8_t tx_tl)
{
    nw_write32(I2C_TX_TL_ADDR, ((uint32_t)tx_tl << 0));
}

/* I2C_CLR_INTR: Reading clears all interrupts */
#define I2C_CLR_INTR_OFFSET 0x00000040U
#define I2C_CLR_INTR_ADDR (NW_REG_I2C_BASE_ADDR + I2C_CLR_INTR_OFFSET)
#define I2C_CLR_INTR_REG NW_REG32(I2C_CLR_INTR_ADDR)
#define CLR_INTR_MASK ((uint32_t)0xFFFFFFFFU)
#define CLR_INTR_LSB 0
#define CLR_INTR_WIDTH ((uint32_t)0x00000020U)
#define CLR_INTR_RST 0x0U

__NW_REG_INLINE uint32_t i2c_clr_intr_get(void)
{
    return nw_read32(I2C_CLR_INTR_ADDR);
}

__NW_REG_INLINE void i2c_clr_intr_unpack(uint32_t *clr_intr)
{
    uint32_t local_val = nw_read32(I2C_CLR_INTR_ADDR);

    *clr_intr = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t i2c_clr_intr__clr_intr__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CLR_INTR_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* I2C_CLR_TX_ABRT: Reading clears the transmit-abort state */
#define I2C_CLR_TX_ABRT_OFFSET 0x00000054U
#define I2C_CLR_TX_ABRT_ADDR (NW_REG_I2C_BASE_ADDR + I2C_CLR_TX_ABRT_OFFSET)
#define I2C_CLR_TX_ABRT_REG NW_REG32(I2C_CLR_TX_ABRT_ADDR)
#define CLR_TX_ABRT_MASK ((uint32_t)0xFFFFFFFFU)
#define CLR_TX_ABRT_LSB 0
#define CLR_TX_ABRT_WIDTH ((uint32_t)0x00000020U)
#define CLR_TX_ABRT_RST 0x0U

__NW_REG_INLINE uint32_t i2c_clr_tx_abrt_get(void)
{
    return nw_read32(I2C_CLR_TX_ABRT_ADDR);
}

__NW_REG_INLINE void i2c_clr_tx_abrt_unpack(uint32_t *clr_tx_abrt)
{
    uint32_t local_val = nw_read32(I2C_CLR_TX_ABRT_ADDR);

    *clr_tx_abrt = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t i2c_clr_tx_abrt__clr_tx_abrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_CLR_TX_ABRT_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* I2C_ENABLE: Controller enable */
#define I2C_ENABLE_OFFSET 0x0000006CU
#define I2C_ENABLE_ADDR (NW_REG_I2C_BASE_ADDR + I2C_ENABLE_OFFSET)
#define I2C_ENABLE_REG NW_REG32(I2C_ENABLE_ADDR)
#define ENABLE_BIT ((uint32_t)0x00000001U)
#define ENABLE_POS 0
#define ENABLE_RST 0x0U

__NW_REG_INLINE uint32_t i2c_enable_get(void)
{
    return nw_read32(I2C_ENABLE_ADDR);
}

__NW_REG_INLINE void i2c_enable_set(uint32_t value)
{
    nw_write32(I2C_ENABLE_ADDR, value);
}

__NW_REG_INLINE void i2c_enable_pack(uint8_t enable)
{
    nw_write32(I2C_ENABLE_ADDR, ((uint32_t)enable << 0));
}

__NW_REG_INLINE void i2c_enable_unpack(uint8_t *enable)
{
    uint32_t local_val = nw_read32(I2C_ENABLE_ADDR);

    *enable = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_enable__enable__getf(void)
{
    uint32_t local_val = nw_read32(I2C_ENABLE_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void i2c_enable__enable__setf(uint8_t enable)
{
    nw_write32(I2C_ENABLE_ADDR, ((uint32_t)enable << 0));
}

/* I2C_STATUS: Controller status */
#define I2C_STATUS_OFFSET 0x00000070U
#define I2C_STATUS_ADDR (NW_REG_I2C_BASE_ADDR + I2C_STATUS_OFFSET)
#define I2C_STATUS_REG NW_REG32(I2C_STATUS_ADDR)
#define MST_ACTIVITY_BIT ((uint32_t)0x00000020U)
#define MST_ACTIVITY_POS 5
#define MST_ACTIVITY_RST 0x0U
#define RFF_BIT ((uint32_t)0x00000010U)
#define RFF_POS 4
#define RFF_RST 0x0U
#define RFNE_BIT ((uint32_t)0x00000008U)
#define RFNE_POS 3
#define RFNE_RST 0x0U
#define TFE_BIT ((uint32_t)0x00000004U)
#define TFE_POS 2
#define TFE_RST 0x0U
#define TFNF_BIT ((uint32_t)0x00000002U)
#define TFNF_POS 1
#define TFNF_RST 0x0U
#define I2C_ACTIVITY_BIT ((uint32_t)0x00000001U)
#define I2C_ACTIVITY_POS 0
#define I2C_ACTIVITY_RST 0x0U

__NW_REG_INLINE uint32_t i2c_status_get(void)
{
    return nw_read32(I2C_STATUS_ADDR);
}

__NW_REG_INLINE void i2c_status_unpack(uint8_t *mst_activity, uint8_t *rff, uint8_t *rfne, uint8_t *tfe, uint8_t *tfnf, uint8_t *i2c_activity)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);

    *mst_activity = (uint8_t)((local_val & 0x00000020U) >> 5);
    *rff = (uint8_t)((local_val & 0x00000010U) >> 4);
    *rfne = (uint8_t)((local_val & 0x00000008U) >> 3);
    *tfe = (uint8_t)((local_val & 0x00000004U) >> 2);
    *tfnf = (uint8_t)((local_val & 0x00000002U) >> 1);
    *i2c_activity = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_status__mst_activity__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t i2c_status__rff__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t i2c_status__rfne__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t i2c_status__tfe__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t i2c_status__tfnf__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t i2c_status__i2c_activity__getf(void)
{
    uint32_t local_val = nw_read32(I2C_STATUS_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* I2C_TXFLR: Transmit FIFO level */
#define I2C_TXFLR_OFFSET 0x00000074U
#define I2C_TXFLR_ADDR (NW_REG_I2C_BASE_ADDR + I2C_TXFLR_OFFSET)
#define I2C_TXFLR_REG NW_REG32(I2C_TXFLR_ADDR)
#define TXFLR_MASK ((uint32_t)0x0000001FU)
#define TXFLR_LSB 0
#define TXFLR_WIDTH ((uint32_t)0x00000005U)
#define TXFLR_RST 0x0U

__NW_REG_INLINE uint32_t i2c_txflr_get(void)
{
    return nw_read32(I2C_TXFLR_ADDR);
}

__NW_REG_INLINE void i2c_txflr_unpack(uint8_t *txflr)
{
    uint32_t local_val = nw_read32(I2C_TXFLR_ADDR);

    *txflr = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_txflr__txflr__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TXFLR_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

/* I2C_RXFLR: Receive FIFO level */
#define I2C_RXFLR_OFFSET 0x00000078U
#define I2C_RXFLR_ADDR (NW_REG_I2C_BASE_ADDR + I2C_RXFLR_OFFSET)
#define I2C_RXFLR_REG NW_REG32(I2C_RXFLR_ADDR)
#define RXFLR_MASK ((uint32_t)0x0000001FU)
#define RXFLR_LSB 0
#define RXFLR_WIDTH ((uint32_t)0x00000005U)
#define RXFLR_RST 0x0U

__NW_REG_INLINE uint32_t i2c_rxflr_get(void)
{
    return nw_read32(I2C_RXFLR_ADDR);
}

__NW_REG_INLINE void i2c_rxflr_unpack(uint8_t *rxflr)
{
    uint32_t local_val = nw_read32(I2C_RXFLR_ADDR);

    *rxflr = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t i2c_rxflr__rxflr__getf(void)
{
    uint32_t local_val = nw_read32(I2C_RXFLR_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

/* I2C_TX_ABRT_SOURCE: Transmit abort causes */
#define I2C_TX_ABRT_SOURCE_OFFSET 0x00000080U
#define I2C_TX_ABRT_SOURCE_ADDR (NW_REG_I2C_BASE_ADDR + I2C_TX_ABRT_SOURCE_OFFSET)
#define I2C_TX_ABRT_SOURCE_REG NW_REG32(I2C_TX_ABRT_SOURCE_ADDR)
#define ABRT_LOST_BIT ((uint32_t)0x00001000U)
#define ABRT_LOST_POS 12
#define ABRT_LOST_RST 0x0U
#define ABRT_MASTER_DIS_BIT ((uint32_t)0x00000800U)
#define ABRT_MASTER_DIS_POS 11
#define ABRT_MASTER_DIS_RST 0x0U
#define ABRT_10B_RD_NORSTRT_BIT ((uint32_t)0x00000400U)
#define ABRT_10B_RD_NORSTRT_POS 10
#define ABRT_10B_RD_NORSTRT_RST 0x0U
#define ABRT_SBYTE_NORSTRT_BIT ((uint32_t)0x00000200U)
#define ABRT_SBYTE_NORSTRT_POS 9
#define ABRT_SBYTE_NORSTRT_RST 0x0U
#define ABRT_SBYTE_ACKDET_BIT ((uint32_t)0x00000080U)
#define ABRT_SBYTE_ACKDET_POS 7
#define ABRT_SBYTE_ACKDET_RST 0x0U
#define ABRT_GCALL_READ_BIT ((uint32_t)0x00000020U)
#define ABRT_GCALL_READ_POS 5
#define ABRT_GCALL_READ_RST 0x0U
#define ABRT_GCALL_NOACK_BIT ((uint32_t)0x00000010U)
#define ABRT_GCALL_NOACK_POS 4
#define ABRT_GCALL_NOACK_RST 0x0U
#define ABRT_TXDATA_NOACK_BIT ((uint32_t)0x00000008U)
#define ABRT_TXDATA_NOACK_POS 3
#define ABRT_TXDATA_NOACK_RST 0x0U
#define ABRT_10ADDR2_NOACK_BIT ((uint32_t)0x00000004U)
#define ABRT_10ADDR2_NOACK_POS 2
#define ABRT_10ADDR2_NOACK_RST 0x0U
#define ABRT_10ADDR1_NOACK_BIT ((uint32_t)0x00000002U)
#define ABRT_10ADDR1_NOACK_POS 1
#define ABRT_10ADDR1_NOACK_RST 0x0U
#define ABRT_7B_ADDR_NOACK_BIT ((uint32_t)0x00000001U)
#define ABRT_7B_ADDR_NOACK_POS 0
#define ABRT_7B_ADDR_NOACK_RST 0x0U

__NW_REG_INLINE uint32_t i2c_tx_abrt_source_get(void)
{
    return nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
}

__NW_REG_INLINE void i2c_tx_abrt_source_unpack(uint8_t *abrt_lost, uint8_t *abrt_master_dis, uint8_t *abrt_10b_rd_norstrt, uint8_t *abrt_sbyte_norstrt, uint8_t *abrt_sbyte_ackdet, uint8_t *abrt_gcall_read, uint8_t *abrt_gcall_noack, uint8_t *abrt_txdata_noack, uint8_t *abrt_10addr2_noack, uint8_t *abrt_10addr1_noack, uint8_t *abrt_7b_addr_noack)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);

    *abrt_lost = (uint8_t)((local_val & 0x00001000U) >> 12);
    *abrt_master_dis = (uint8_t)((local_val & 0x00000800U) >> 11);
    *abrt_10b_rd_norstrt = (uint8_t)((local_val & 0x00000400U) >> 10);
    *abrt_sbyte_norstrt = (uint8_t)((local_val & 0x00000200U) >> 9);
    *abrt_sbyte_ackdet = (uint8_t)((local_val & 0x00000080U) >> 7);
    *abrt_gcall_read = (uint8_t)((local_val & 0x00000020U) >> 5);
    *abrt_gcall_noack = (uint8_t)((local_val & 0x00000010U) >> 4);
    *abrt_txdata_noack = (uint8_t)((local_val & 0x00000008U) >> 3);
    *abrt_10addr2_noack = (uint8_t)((local_val & 0x00000004U) >> 2);
    *abrt_10addr1_noack = (uint8_t)((local_val & 0x00000002U) >> 1);
    *abrt_7b_addr_noack = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_lost__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_master_dis__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_10b_rd_norstrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_sbyte_norstrt__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_sbyte_ackdet__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_gcall_read__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_gcall_noack__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_txdata_noack__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_10addr2_noack__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_10addr1_noack__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t i2c_tx_abrt_source__abrt_7b_addr_noack__getf(void)
{
    uint32_t local_val = nw_read32(I2C_TX_ABRT_SOURCE_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_I2C_H_ */
