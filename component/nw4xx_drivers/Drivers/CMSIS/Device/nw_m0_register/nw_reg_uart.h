/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_UART_H_
#define NW_REG_UART_H_

#include <stdint.h>

#include "nw_reg_access.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_UART_BASE_ADDR 0x40010000U
#define NW_REG_UART_DECODING_MASK 0xFFU

/* UART_RBR(reg_idx): Receive buffer (read, divisor latch access off) */
#define UART_RBR_OFFSET 0x00000000U
#define UART_RBR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_RBR_OFFSET)
#define UART_RBR_REG(reg_idx) NW_REG32(UART_RBR_ADDR(reg_idx))
#define RBR_MASK ((uint32_t)0x000000FFU)
#define RBR_LSB 0
#define RBR_WIDTH ((uint32_t)0x00000008U)
#define RBR_RST 0x0U

__NW_REG_INLINE uint32_t uart_rbr_get(uint32_t reg_idx)
{
    return nw_read32(UART_RBR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_rbr_unpack(uint32_t reg_idx, uint8_t *rbr)
{
    uint32_t local_val = nw_read32(UART_RBR_ADDR(reg_idx));

    *rbr = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t uart_rbr__rbr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_RBR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

/* UART_THR(reg_idx): Transmit holding register (write, divisor latch access off) */
#define UART_THR_OFFSET 0x00000000U
#define UART_THR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_THR_OFFSET)
#define UART_THR_REG(reg_idx) NW_REG32(UART_THR_ADDR(reg_idx))
#define THR_MASK ((uint32_t)0x000000FFU)
#define THR_LSB 0
#define THR_WIDTH ((uint32_t)0x00000008U)
#define THR_RST 0x0U

__NW_REG_INLINE void uart_thr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_THR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_thr_pack(uint32_t reg_idx, uint8_t thr)
{
    nw_write32(UART_THR_ADDR(reg_idx), ((uint32_t)thr << 0));
}

__NW_REG_INLINE void uart_thr__thr__setf(uint32_t reg_idx, uint8_t thr)
{
    nw_write32(UART_THR_ADDR(reg_idx), ((uint32_t)thr << 0));
}

/* UART_DLL(reg_idx): Divisor latch low byte (divisor latch access on) */
#define UART_DLL_OFFSET 0x00000000U
#define UART_DLL_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_DLL_OFFSET)
#define UART_DLL_REG(reg_idx) NW_REG32(UART_DLL_ADDR(reg_idx))
#define DLL_MASK ((uint32_t)0x000000FFU)
#define DLL_LSB 0
#define DLL_WIDTH ((uint32_t)0x00000008U)
#define DLL_RST 0x0U

__NW_REG_INLINE uint32_t uart_dll_get(uint32_t reg_idx)
{
    return nw_read32(UART_DLL_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_dll_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_DLL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_dll_pack(uint32_t reg_idx, uint8_t dll)
{
    nw_write32(UART_DLL_ADDR(reg_idx), ((uint32_t)dll << 0));
}

__NW_REG_INLINE void uart_dll_unpack(uint32_t reg_idx, uint8_t *dll)
{
    uint32_t local_val = nw_read32(UART_DLL_ADDR(reg_idx));

    *dll = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t uart_dll__dll__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_DLL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void uart_dll__dll__setf(uint32_t reg_idx, uint8_t dll)
{
    nw_write32(UART_DLL_ADDR(reg_idx), ((uint32_t)dll << 0));
}

/* UART_IER(reg_idx): Interrupt enables (divisor latch access off) */
#define UART_IER_OFFSET 0x00000004U
#define UART_IER_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_IER_OFFSET)
#define UART_IER_REG(reg_idx) NW_REG32(UART_IER_ADDR(reg_idx))
#define PTIME_BIT ((uint32_t)0x00000080U)
#define PTIME_POS 7
#define PTIME_RST 0x0U
#define EMSI_BIT ((uint32_t)0x00000008U)
#define EMSI_POS 3
#define EMSI_RST 0x0U
#define ETSI_BIT ((uint32_t)0x00000004U)
#define ETSI_POS 2
#define ETSI_RST 0x0U
#define ETHEI_BIT ((uint32_t)0x00000002U)
#define ETHEI_POS 1
#define ETHEI_RST 0x0U
#define ERDAI_BIT ((uint32_t)0x00000001U)
#define ERDAI_POS 0
#define ERDAI_RST 0x0U

__NW_REG_INLINE uint32_t uart_ier_get(uint32_t reg_idx)
{
    return nw_read32(UART_IER_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_ier_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_IER_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_ier_pack(uint32_t reg_idx, uint8_t ptime, uint8_t emsi, uint8_t etsi, uint8_t ethei, uint8_t erdai)
{
    nw_write32(UART_IER_ADDR(reg_idx), ((uint32_t)ptime << 7)
        | ((uint32_t)emsi << 3)
        | ((uint32_t)etsi << 2)
        | ((uint32_t)ethei << 1)
        | ((uint32_t)erdai << 0));
}

__NW_REG_INLINE void uart_ier_unpack(uint32_t reg_idx, uint8_t *ptime, uint8_t *emsi, uint8_t *etsi, uint8_t *ethei, uint8_t *erdai)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    *ptime = (uint8_t)((local_val & 0x00000080U) >> 7);
    *emsi = (uint8_t)((local_val & 0x00000008U) >> 3);
    *etsi = (uint8_t)((local_val & 0x00000004U) >> 2);
    *ethei = (uint8_t)((local_val & 0x00000002U) >> 1);
    *erdai = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t uart_ier__ptime__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void uart_ier__ptime__setf(uint32_t reg_idx, uint8_t ptime)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)ptime << 7;
    nw_write32(UART_IER_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_ier__emsi__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void uart_ier__emsi__setf(uint32_t reg_idx, uint8_t emsi)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)emsi << 3;
    nw_write32(UART_IER_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_ier__etsi__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void uart_ier__etsi__setf(uint32_t reg_idx, uint8_t etsi)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)etsi << 2;
    nw_write32(UART_IER_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_ier__ethei__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void uart_ier__ethei__setf(uint32_t reg_idx, uint8_t ethei)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)ethei << 1;
    nw_write32(UART_IER_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_ier__erdai__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void uart_ier__erdai__setf(uint32_t reg_idx, uint8_t erdai)
{
    uint32_t local_val = nw_read32(UART_IER_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)erdai << 0;
    nw_write32(UART_IER_ADDR(reg_idx), local_val);
}

/* UART_DLH(reg_idx): Divisor latch high byte (divisor latch access on) */
#define UART_DLH_OFFSET 0x00000004U
#define UART_DLH_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_DLH_OFFSET)
#define UART_DLH_REG(reg_idx) NW_REG32(UART_DLH_ADDR(reg_idx))
#define DLH_MASK ((uint32_t)0x000000FFU)
#define DLH_LSB 0
#define DLH_WIDTH ((uint32_t)0x00000008U)
#define DLH_RST 0x0U

__NW_REG_INLINE uint32_t uart_dlh_get(uint32_t reg_idx)
{
    return nw_read32(UART_DLH_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_dlh_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_DLH_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_dlh_pack(uint32_t reg_idx, uint8_t dlh)
{
    nw_write32(UART_DLH_ADDR(reg_idx), ((uint32_t)dlh << 0));
}

__NW_REG_INLINE void uart_dlh_unpack(uint32_t reg_idx, uint8_t *dlh)
{
    uint32_t local_val = nw_read32(UART_DLH_ADDR(reg_idx));

    *dlh = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t uart_dlh__dlh__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_DLH_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void uart_dlh__dlh__setf(uint32_t reg_idx, uint8_t dlh)
{
    nw_write32(UART_DLH_ADDR(reg_idx), ((uint32_t)dlh << 0));
}

/* UART_IIR(reg_idx): Interrupt identification (read; a read acknowledges the transmit-empty interrupt) */
#define UART_IIR_OFFSET 0x00000008U
#define UART_IIR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_IIR_OFFSET)
#define UART_IIR_REG(reg_idx) NW_REG32(UART_IIR_ADDR(reg_idx))
#define FIFOSE_MASK ((uint32_t)0x000000C0U)
#define FIFOSE_LSB 6
#define FIFOSE_WIDTH ((uint32_t)0x00000002U)
#define FIFOSE_RST 0x0U
#define IID_MASK ((uint32_t)0x0000000FU)
#define IID_LSB 0
#define IID_WIDTH ((uint32_t)0x00000004U)
#define IID_RST 0x0U
#define IID_EMSI 0x0U
#define IID_NO_IT 0x1U
#define IID_ETHEI 0x2U
#define IID_ERDAI 0x4U
#define IID_ETSI 0x6U
#define IID_BUSY 0x7U
#define IID_TO 0xCU

__NW_REG_INLINE uint32_t uart_iir_get(uint32_t reg_idx)
{
    return nw_read32(UART_IIR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_iir_unpack(uint32_t reg_idx, uint8_t *fifose, uint8_t *iid)
{
    uint32_t local_val = nw_read32(UART_IIR_ADDR(reg_idx));

    *fifose = (uint8_t)((local_val & 0x000000C0U) >> 6);
    *iid = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t uart_iir__fifose__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IIR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000C0U) >> 6);
}

__NW_REG_INLINE uint8_t uart_iir__iid__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_IIR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

/* UART_FCR(reg_idx): FIFO control (write) */
#define UART_FCR_OFFSET 0x00000008U
#define UART_FCR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_FCR_OFFSET)
#define UART_FCR_REG(reg_idx) NW_REG32(UART_FCR_ADDR(reg_idx))
#define RCVR__TRIGGER_MASK ((uint32_t)0x000000C0U)
#define RCVR__TRIGGER_LSB 6
#define RCVR__TRIGGER_WIDTH ((uint32_t)0x00000002U)
#define RCVR__TRIGGER_RST 0x0U
#define TX__EMPTY__TRIGGER_MASK ((uint32_t)0x00000030U)
#define TX__EMPTY__TRIGGER_LSB 4
#define TX__EMPTY__TRIGGER_WIDTH ((uint32_t)0x00000002U)
#define TX__EMPTY__TRIGGER_RST 0x0U
#define XMIT_FIFO__RESET_BIT ((uint32_t)0x00000004U)
#define XMIT_FIFO__RESET_POS 2
#define XMIT_FIFO__RESET_RST 0x0U
#define RCVR_FIFO__RESET_BIT ((uint32_t)0x00000002U)
#define RCVR_FIFO__RESET_POS 1
#define RCVR_FIFO__RESET_RST 0x0U
#define FIFO_ENABLE_BIT ((uint32_t)0x00000001U)
#define FIFO_ENABLE_POS 0
#define FIFO_ENABLE_RST 0x0U

__NW_REG_INLINE void uart_fcr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_FCR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_fcr_pack(uint32_t reg_idx, uint8_t rcvr__trigger, uint8_t tx__empty__trigger, uint8_t xmit_fifo__reset, uint8_t rcvr_fifo__reset, uint8_t fifo_enable)
{
    nw_write32(UART_FCR_ADDR(reg_idx), ((uint32_t)rcvr__trigger << 6)
        | ((uint32_t)tx__empty__trigger << 4)
        | ((uint32_t)xmit_fifo__reset << 2)
        | ((uint32_t)rcvr_fifo__reset << 1)
        | ((uint32_t)fifo_enable << 0));
}

/* UART_TCR(reg_idx): Line control */
#define UART_TCR_OFFSET 0x0000000CU
#define UART_TCR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_TCR_OFFSET)
#define UART_TCR_REG(reg_idx) NW_REG32(UART_TCR_ADDR(reg_idx))
#define DLAB_BIT ((uint32_t)0x00000080U)
#define DLAB_POS 7
#define DLAB_RST 0x0U
#define BRK_BIT ((uint32_t)0x00000040U)
#define BRK_POS 6
#define BRK_RST 0x0U
#define EPS_BIT ((uint32_t)0x00000010U)
#define EPS_POS 4
#define EPS_RST 0x0U
#define PEN_BIT ((uint32_t)0x00000008U)
#define PEN_POS 3
#define PEN_RST 0x0U
#define STOP_BIT ((uint32_t)0x00000004U)
#define STOP_POS 2
#define STOP_RST 0x0U
#define CLS_MASK ((uint32_t)0x00000003U)
#define CLS_LSB 0
#define CLS_WIDTH ((uint32_t)0x00000002U)
#define CLS_RST 0x0U

__NW_REG_INLINE uint32_t uart_tcr_get(uint32_t reg_idx)
{
    return nw_read32(UART_TCR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_tcr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_TCR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_tcr_pack(uint32_t reg_idx, uint8_t dlab, uint8_t brk, uint8_t eps, uint8_t pen, uint8_t stop, uint8_t cls)
{
    nw_write32(UART_TCR_ADDR(reg_idx), ((uint32_t)dlab << 7)
        | ((uint32_t)brk << 6)
        | ((uint32_t)eps << 4)
        | ((uint32_t)pen << 3)
        | ((uint32_t)stop << 2)
        | ((uint32_t)cls << 0));
}

__NW_REG_INLINE void uart_tcr_unpack(uint32_t reg_idx, uint8_t *dlab, uint8_t *brk, uint8_t *eps, uint8_t *pen, uint8_t *stop, uint8_t *cls)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    *dlab = (uint8_t)((local_val & 0x00000080U) >> 7);
    *brk = (uint8_t)((local_val & 0x00000040U) >> 6);
    *eps = (uint8_t)((local_val & 0x00000010U) >> 4);
    *pen = (uint8_t)((local_val & 0x00000008U) >> 3);
    *stop = (uint8_t)((local_val & 0x00000004U) >> 2);
    *cls = (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE uint8_t uart_tcr__dlab__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void uart_tcr__dlab__setf(uint32_t reg_idx, uint8_t dlab)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)dlab << 7;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_tcr__brk__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void uart_tcr__brk__setf(uint32_t reg_idx, uint8_t brk)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)brk << 6;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_tcr__eps__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void uart_tcr__eps__setf(uint32_t reg_idx, uint8_t eps)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)eps << 4;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_tcr__pen__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void uart_tcr__pen__setf(uint32_t reg_idx, uint8_t pen)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)pen << 3;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_tcr__stop__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void uart_tcr__stop__setf(uint32_t reg_idx, uint8_t stop)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)stop << 2;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_tcr__cls__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE void uart_tcr__cls__setf(uint32_t reg_idx, uint8_t cls)
{
    uint32_t local_val = nw_read32(UART_TCR_ADDR(reg_idx));

    local_val &= ~0x00000003U;
    local_val |= (uint32_t)cls << 0;
    nw_write32(UART_TCR_ADDR(reg_idx), local_val);
}

/* UART_MCR(reg_idx): Modem control */
#define UART_MCR_OFFSET 0x00000010U
#define UART_MCR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_MCR_OFFSET)
#define UART_MCR_REG(reg_idx) NW_REG32(UART_MCR_ADDR(reg_idx))
#define AFCE_BIT ((uint32_t)0x00000020U)
#define AFCE_POS 5
#define AFCE_RST 0x0U
#define RTS_BIT ((uint32_t)0x00000001U)
#define RTS_POS 0
#define RTS_RST 0x0U

__NW_REG_INLINE uint32_t uart_mcr_get(uint32_t reg_idx)
{
    return nw_read32(UART_MCR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_mcr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(UART_MCR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void uart_mcr_pack(uint32_t reg_idx, uint8_t afce, uint8_t rts)
{
    nw_write32(UART_MCR_ADDR(reg_idx), ((uint32_t)afce << 5)
        | ((uint32_t)rts << 0));
}

__NW_REG_INLINE void uart_mcr_unpack(uint32_t reg_idx, uint8_t *afce, uint8_t *rts)
{
    uint32_t local_val = nw_read32(UART_MCR_ADDR(reg_idx));

    *afce = (uint8_t)((local_val & 0x00000020U) >> 5);
    *rts = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t uart_mcr__afce__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_MCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void uart_mcr__afce__setf(uint32_t reg_idx, uint8_t afce)
{
    uint32_t local_val = nw_read32(UART_MCR_ADDR(reg_idx));

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)afce << 5;
    nw_write32(UART_MCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t uart_mcr__rts__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_MCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void uart_mcr__rts__setf(uint32_t reg_idx, uint8_t rts)
{
    uint32_t local_val = nw_read32(UART_MCR_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)rts << 0;
    nw_write32(UART_MCR_ADDR(reg_idx), local_val);
}

/* UART_TSR(reg_idx): Line status; reading clears a pending line-status condition */
#define UART_TSR_OFFSET 0x00000014U
#define UART_TSR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_TSR_OFFSET)
#define UART_TSR_REG(reg_idx) NW_REG32(UART_TSR_ADDR(reg_idx))
#define RX_FIFO_ERROR_BIT ((uint32_t)0x00000080U)
#define RX_FIFO_ERROR_POS 7
#define RX_FIFO_ERROR_RST 0x0U
#define THRE_BIT ((uint32_t)0x00000020U)
#define THRE_POS 5
#define THRE_RST 0x0U
#define BI_BIT ((uint32_t)0x00000010U)
#define BI_POS 4
#define BI_RST 0x0U
#define FE_BIT ((uint32_t)0x00000008U)
#define FE_POS 3
#define FE_RST 0x0U
#define PE_BIT ((uint32_t)0x00000004U)
#define PE_POS 2
#define PE_RST 0x0U
#define OE_BIT ((uint32_t)0x00000002U)
#define OE_POS 1
#define OE_RST 0x0U
#define DR_BIT ((uint32_t)0x00000001U)
#define DR_POS 0
#define DR_RST 0x0U

__NW_REG_INLINE uint32_t uart_tsr_get(uint32_t reg_idx)
{
    return nw_read32(UART_TSR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_tsr_unpack(uint32_t reg_idx, uint8_t *rx_fifo_error, uint8_t *thre, uint8_t *bi, uint8_t *fe, uint8_t *pe, uint8_t *oe, uint8_t *dr)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));

    *rx_fifo_error = (uint8_t)((local_val & 0x00000080U) >> 7);
    *thre = (uint8_t)((local_val & 0x00000020U) >> 5);
    *bi = (uint8_t)((local_val & 0x00000010U) >> 4);
    *fe = (uint8_t)((local_val & 0x00000008U) >> 3);
    *pe = (uint8_t)((local_val & 0x00000004U) >> 2);
    *oe = (uint8_t)((local_val & 0x00000002U) >> 1);
    *dr = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t uart_tsr__rx_fifo_error__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE uint8_t uart_tsr__thre__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t uart_tsr__bi__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE uint8_t uart_tsr__fe__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE uint8_t uart_tsr__pe__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t uart_tsr__oe__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t uart_tsr__dr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_TSR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* UART_MSR(reg_idx): Modem status */
#define UART_MSR_OFFSET 0x00000018U
#define UART_MSR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_MSR_OFFSET)
#define UART_MSR_REG(reg_idx) NW_REG32(UART_MSR_ADDR(reg_idx))
#define MSR_MASK ((uint32_t)0xFFFFFFFFU)
#define MSR_LSB 0
#define MSR_WIDTH ((uint32_t)0x00000020U)
#define MSR_RST 0x0U

__NW_REG_INLINE uint32_t uart_msr_get(uint32_t reg_idx)
{
    return nw_read32(UART_MSR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_msr_unpack(uint32_t reg_idx, uint32_t *msr)
{
    uint32_t local_val = nw_read32(UART_MSR_ADDR(reg_idx));

    *msr = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t uart_msr__msr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_MSR_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* UART_USR(reg_idx): UART status; reading clears a busy-detect condition */
#define UART_USR_OFFSET 0x0000007CU
#define UART_USR_ADDR(reg_idx) (NW_REG_UART_BASE_ADDR + uart_offset[(reg_idx)] + UART_USR_OFFSET)
#define UART_USR_REG(reg_idx) NW_REG32(UART_USR_ADDR(reg_idx))
#define BUSY_BIT ((uint32_t)0x00000001U)
#define BUSY_POS 0
#define BUSY_RST 0x0U

__NW_REG_INLINE uint32_t uart_usr_get(uint32_t reg_idx)
{
    return nw_read32(UART_USR_ADDR(reg_idx));
}

__NW_REG_INLINE void uart_usr_unpack(uint32_t reg_idx, uint8_t *busy)
{
    uint32_t local_val = nw_read32(UART_USR_ADDR(reg_idx));

    *busy = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t uart_usr__busy__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(UART_USR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_UART_H_ */
