#include "nw_drv_uart.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_reg_cpr.h"
#include "nw_reg_offset.h"
#include "nw_reg_uart.h"

// The public interrupt identifications are the codes of UART_IIR.iid.
static_assert(UART_IIR_IID_EMSI == IID_EMSI && UART_IIR_IID_NO_IT == IID_NO_IT &&
                  UART_IIR_IID_ETHEI == IID_ETHEI && UART_IIR_IID_ERDAI == IID_ERDAI &&
                  UART_IIR_IID_ETSI == IID_ETSI && UART_IIR_IID_BUSY == IID_BUSY &&
                  UART_IIR_IID_TO == IID_TO,
              "UART interrupt identifications differ from iid");
static_assert(UART_IT_Modem_Status == IID_EMSI && UART_NO_Pending_INT == IID_NO_IT &&
                  UART_IT_THR_Empty == IID_ETHEI && UART_IT_Received_Data_Available == IID_ERDAI &&
                  UART_IT_Receive_Line_Status == IID_ETSI && UART_IT_Character_Timeout == IID_TO,
              "UART interrupt kinds differ from iid");

extern "C" {

UART_Block_t uart_ctl_block = {nullptr};
ring_buffer_t uart_rxbuffer[UART_NUM];
uint8_t uart_txdmabuff[UART_BUFF_LEN];
uint8_t uart_rxdmabuff[UART_BUFF_LEN];
uint8_t Myrx_buff[7];
uint8_t rx_complete = 0;
bool buffer_complet_flag = false;

}  // extern "C"

namespace {

constexpr uint32_t kFrameLength = 5;
constexpr uint8_t kUartClockRatio = 8;

// Fractional divider word of the UART clock: the baud word's mul, and its div scaled by the
// source clock in MHz (the core clock times its divider) over 32, so that the rate does not depend
// on the source clock.
uint32_t divider_word(uint32_t baud_rate) {
    const uint32_t m0_fclk_div = cpr_m0_fclk_ctl__m0_fclk_div__getf();
    const uint32_t uart_clk = nw_clock_hfclk_in_get() * (m0_fclk_div + 1U) / 1000000U;
    const uint32_t mul = baud_rate >> 20;
    const uint32_t div = (baud_rate >> 4) & 0xFFFFU;
    const uint32_t adj_div = (div * uart_clk) >> 5;
    return (mul << 16) | adj_div;
}

// Reset pulse, bus clock, functional clock ratio and divider of one instance in CPR.
void start_clocks(uint8_t reg_idx, uint32_t clk_ctl) {
    switch (reg_idx) {
        case UART0_IDX:
            cpr_rstctl_subrst_sw__uart0_rstn__setf(0);
            cpr_rstctl_subrst_sw__uart0_rstn__setf(1);
            cpr_lp_ctl__uart0_clk_off_protect_en__setf(0);
            cpr_ctlapbclken_grctl__uart0_pclk_en__setf(1);
            cpr_uart0_clk_grctl__uart0_clk_gr__setf(kUartClockRatio);
            cpr_uart0_clk_grctl__uart0_clk_gr_upd__setf(1);
            cpr_uart0_clk_ctl_set(clk_ctl);
            break;
        case UART1_IDX:
            cpr_rstctl_subrst_sw__uart1_rstn__setf(0);
            cpr_rstctl_subrst_sw__uart1_rstn__setf(1);
            cpr_lp_ctl__uart1_clk_off_protect_en__setf(0);
            cpr_ctlapbclken_grctl__uart1_pclk_en__setf(1);
            cpr_uart1_clk_grctl__uart1_clk_gr__setf(kUartClockRatio);
            cpr_uart1_clk_grctl__uart1_clk_gr_upd__setf(1);
            cpr_uart1_clk_ctl_set(clk_ctl);
            break;
        default:
            // UART2 has its bus clock enable in its own clock register and no clock-off protect.
            cpr_rstctl_subrst_sw__uart2_rstn__setf(0);
            cpr_rstctl_subrst_sw__uart2_rstn__setf(1);
            cpr_uart2_clk_grctl__uart2_pclk_en__setf(1);
            cpr_uart2_clk_grctl__uart2_clk_gr__setf(kUartClockRatio);
            cpr_uart2_clk_grctl__uart2_clk_gr_upd__setf(1);
            cpr_uart2_clk_ctl_set(clk_ctl);
            break;
    }
}

// Reads the receive FIFO empty, handing each byte to the callback in arrival order.
void drain_receive_fifo(uint8_t reg_idx) {
    uint32_t lsr = uart_tsr_get(reg_idx);
    while ((lsr & DR_BIT) != 0U) {
        uint8_t byte = static_cast<uint8_t>(uart_rbr_get(reg_idx));
        lsr = uart_tsr_get(reg_idx);
        const uart_handler_callback callback = uart_ctl_block.uart_receive_cb;
        if (callback != nullptr) {
            callback(&byte, 1);
        }
    }
}

}  // namespace

extern "C" {

void nw_uart_init(uint8_t reg_idx, UART_InitCfg_t *uart_cfg) {
    start_clocks(reg_idx, divider_word(uart_cfg->BaudRate));

    uart_tcr__dlab__setf(reg_idx, UART_TCR_DLAB_DLLH_ENABLE);
    uart_dll_set(reg_idx, uart_cfg->BaudRate & 0xFU);
    uart_dlh_set(reg_idx, 0U);
    uart_tcr__dlab__setf(reg_idx, UART_TCR_DLAB_DLLH_DISABLE);

    while (uart_usr_get(reg_idx) == 1U) {
    }

    uart_tcr__eps__setf(reg_idx, static_cast<uint8_t>(uart_cfg->Parity));
    uart_tcr__stop__setf(reg_idx, static_cast<uint8_t>(uart_cfg->StopBits));
    uart_tcr__cls__setf(reg_idx, static_cast<uint8_t>(uart_cfg->WordLength));
    uart_mcr__afce__setf(reg_idx, static_cast<uint8_t>(uart_cfg->HardwareFlowControl));
    uart_fcr_pack(reg_idx, UART_FCR_RCVR_TRIGGER_FIFO_1_BYTE, UART_FCR_TX_EMPTY_TRIGGER_FIFO_2_1, 1,
                  1, 1);
}

void nw_uart_enable_rx_it(uint8_t reg_idx) {
    uart_ier__erdai__setf(reg_idx, 1);
}

void nw_uart_disable_rx_it(uint8_t reg_idx) {
    uart_ier__erdai__setf(reg_idx, 0);
}

void nw_uart_send_byte(uint8_t reg_idx, uint8_t byte) {
    while (uart_tsr__thre__getf(reg_idx) == 0U) {
    }
    uart_thr_set(reg_idx, byte);
}

void nw_uart_send_data(uint8_t reg_idx, uint8_t *data, uint16_t len) {
    for (uint16_t i = 0; i < len; ++i) {
        nw_uart_send_byte(reg_idx, data[i]);
    }
}

uint16_t nw_uart_receive_data(uint8_t reg_idx, uint8_t *data) {
    if (uart_tsr__dr__getf(reg_idx) != 0U) {
        return 0;  // bytes still waiting in the receive FIFO
    }
    ring_buffer_t *ring = &uart_rxbuffer[reg_idx < 2U ? reg_idx : 2U];
    const uint16_t count =
        static_cast<uint16_t>((ring->head_index - ring->tail_index) & (ring->size - 1U));
    if (count != kFrameLength) {
        return 0;
    }
    ring_buffer_dequeue_arr(ring, data, kFrameLength);
    return kFrameLength;
}

void nw_uart_register_receive_cb(uart_handler_callback uart_cb) {
    uart_ctl_block.uart_receive_cb = uart_cb;
}

void nw_uart_ctl_block_reset(void) {
    uart_ctl_block.uart_receive_cb = nullptr;
}

// The routine starts with the interrupt identification: it does not read a byte from UART_RBR on
// entry (with a diagnostic print), since such a byte never reached the callback and was lost, and
// taking it first hid a single received byte from the identification read next.
__WEAK void uart_user_handler(uint8_t reg_idx) {
    const uint8_t iid = uart_iir__iid__getf(reg_idx);
    (void)uart_tsr_get(reg_idx);  // clears a pending line-status condition

    switch (iid) {
        case UART_IIR_IID_BUSY:
            (void)uart_usr_get(reg_idx);  // clears the busy-detect condition
            break;
        case UART_IIR_IID_ETSI:
            printf("line=%d, error handle \n", 200);
            break;
        case UART_IIR_IID_ERDAI:
            drain_receive_fifo(reg_idx);
            break;
        default:
            break;
    }
    if (iid == UART_IIR_IID_TO) {
        drain_receive_fifo(reg_idx);
    }
}

void UART0_Handler(void) {
    uart_user_handler(UART0_IDX);
}
void UART1_Handler(void) {
    uart_user_handler(UART1_IDX);
}
void UART2_Handler(void) {
    uart_user_handler(UART2_IDX);
}

}  // extern "C"
