// Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit.
//
// Every field of every register as a constexpr descriptor: reg::REGISTER::field gives the
// register's offset from its block's base (element 0 of an array, `stride` bytes apart),
// the field's mask, lowest bit and width. The field's enumerated values are the macros of
// the block's register header (REGISTER's field macro stem, then _VALUE).
#pragma once

#include "nwsim/field.h"

namespace nwsim::reg {

namespace CPR_SLP_SRC_MASK {
inline constexpr Field slp_src_mask_we{0x000U, 0xFFFF0000U, 16, 16, 0, 1};
inline constexpr Field slp_mask{0x000U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field slp_src_mask{0x000U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_SLP_SRC_MASK

namespace CPR_M0_FCLK_CTL {
inline constexpr Field m0_fclk_div{0x020U, 0x00000F00U, 8, 4, 0, 1};
inline constexpr Field m0_fclk_direct_sw{0x020U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field m0_fclk_div_p{0x020U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_M0_FCLK_CTL

namespace CPR_CTL_PCLK_GRCTL {
inline constexpr Field ctl_pclk_gr_upd{0x024U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ctl_pclk_gr{0x024U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_CTL_PCLK_GRCTL

namespace CPR_UART0_CLK_GRCTL {
inline constexpr Field uart0_clk_gr_upd{0x030U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field uart0_clk_gr{0x030U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_UART0_CLK_GRCTL

namespace CPR_UART0_CLK_CTL {
inline constexpr Field uart0_clk_mul{0x034U, 0xFFFF0000U, 16, 16, 0, 1};
inline constexpr Field uart0_clk_div{0x034U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace CPR_UART0_CLK_CTL

namespace CPR_UART1_CLK_GRCTL {
inline constexpr Field uart1_clk_gr_upd{0x038U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field uart1_clk_gr{0x038U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_UART1_CLK_GRCTL

namespace CPR_UART1_CLK_CTL {
inline constexpr Field uart1_clk_mul{0x03CU, 0xFFFF0000U, 16, 16, 0, 1};
inline constexpr Field uart1_clk_div{0x03CU, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace CPR_UART1_CLK_CTL

namespace CPR_BT_CLK_CTL {
inline constexpr Field bt_clk_en{0x040U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field bt_clk_div{0x040U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_BT_CLK_CTL

namespace CPR_BT_MODEM_CLK_CTL {
inline constexpr Field bt_modem_clk_en{0x048U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field bt_modem_clk_div{0x048U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_BT_MODEM_CLK_CTL

namespace CPR_SSI0_MCLK_CTL {
inline constexpr Field ssi2_mclk_en{0x050U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field ssi2_mclk_div{0x050U, 0x00000F00U, 8, 4, 0, 1};
inline constexpr Field ssi_mclk_en{0x050U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi_mclk_div{0x050U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_SSI0_MCLK_CTL

namespace CPR_SSI1_MCLK_CTL {
inline constexpr Field ssi2_mclk_en{0x054U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field ssi2_mclk_div{0x054U, 0x00000F00U, 8, 4, 0, 1};
inline constexpr Field ssi_mclk_en{0x054U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi_mclk_div{0x054U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_SSI1_MCLK_CTL

namespace CPR_TIMER0_CLK_CTL {
inline constexpr Field timer_clksel{0x058U, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field timer_clk1_div{0x058U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field timer_clk0_div{0x058U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_TIMER0_CLK_CTL

namespace CPR_TIMER1_CLK_CTL {
inline constexpr Field timer_clksel{0x05CU, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field timer_clk1_div{0x05CU, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field timer_clk0_div{0x05CU, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_TIMER1_CLK_CTL

namespace CPR_TIMER2_CLK_CTL {
inline constexpr Field timer_clksel{0x060U, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field timer_clk1_div{0x060U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field timer_clk0_div{0x060U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_TIMER2_CLK_CTL

namespace CPR_TIMER3_CLK_CTL {
inline constexpr Field timer_clksel{0x064U, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field timer_clk1_div{0x064U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field timer_clk0_div{0x064U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_TIMER3_CLK_CTL

namespace CPR_PWM_CLK_CTL {
inline constexpr Field pwm_clk_en{0x068U, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field pwm_clksel{0x068U, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field pwm_clk1_div{0x068U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field pwm_clk0_div{0x068U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace CPR_PWM_CLK_CTL

namespace CPR_CTLAPBCLKEN_GRCTL {
inline constexpr Field ssi2_pclk_en{0x070U, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field sim_pclk_en{0x070U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field gpadc_pclk_en{0x070U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field pwm_pclk_en{0x070U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field i2c_pclk_en{0x070U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field bt_pclk_en{0x070U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field ssi1_pclk_en{0x070U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field ssi0_pclk_en{0x070U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field kbs_pclk_en{0x070U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field qdec_pclk_en{0x070U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field uart1_pclk_en{0x070U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field uart0_pclk_en{0x070U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field timer_pclk_en{0x070U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field gpio_pclk_en{0x070U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rtc_pclk_en{0x070U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field wdt_pclk_en{0x070U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_CTLAPBCLKEN_GRCTL

namespace CPR_I2C_CLK_CTL {
inline constexpr Field i2c_clk_en{0x078U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field i2c_clk_div{0x078U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_I2C_CLK_CTL

namespace CPR_GPIO_FUN_SEL {
inline constexpr Field gpio_fun_sel3{0x0C0U, 0x1F000000U, 24, 5, 4, 8};
inline constexpr Field gpio_fun_sel2{0x0C0U, 0x001F0000U, 16, 5, 4, 8};
inline constexpr Field gpio_fun_sel1{0x0C0U, 0x00001F00U, 8, 5, 4, 8};
inline constexpr Field gpio_fun_sel0{0x0C0U, 0x0000001FU, 0, 5, 4, 8};
}  // namespace CPR_GPIO_FUN_SEL

namespace CPR_RSTCTL_CTLAPB_SW {
inline constexpr Field gpadc_rstn{0x100U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field pwm_rstn{0x100U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field qdec_rstn{0x100U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field kbs_rstn{0x100U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field ctl_apb_rstn{0x100U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field timer_presetn{0x100U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field timer3_rstn{0x100U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field timer2_rstn{0x100U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field timer1_rstn{0x100U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field timer0_rstn{0x100U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field wdt_rstn{0x100U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field gpio_rstn{0x100U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_RSTCTL_CTLAPB_SW

namespace CPR_RSTCTL_SUBRST_SW {
inline constexpr Field can_rstn{0x104U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field i2s_rstn{0x104U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field uart2_rstn{0x104U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field ssi2_rstn{0x104U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field sim_rstn{0x104U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field aes_rstn{0x104U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field shram0_rstn{0x104U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field i2c_rstn{0x104U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field bt_rstn{0x104U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field dmas_rstn{0x104U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi1_rstn{0x104U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field ssi0_rstn{0x104U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field uart1_rstn{0x104U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field uart0_rstn{0x104U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_RSTCTL_SUBRST_SW

namespace CPR_RSTCTL_WDTRST_MASK {
inline constexpr Field wdt_m0_rstn_mask{0x114U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field wdt_sys_rstn_mask{0x114U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_RSTCTL_WDTRST_MASK

namespace CPR_LP_CTL {
inline constexpr Field wdt_tclk_en{0x118U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field wdt_pclk_sel{0x118U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field dap_clk_lp_en{0x118U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field shram0_icm_lp_en{0x118U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field ctlapb_icm_lp_en{0x118U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field m0_bus_lp_en{0x118U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field dmas_bus_lp_en{0x118U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field mem_lp_en{0x118U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field m0_hclk_lp_en{0x118U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field timer_sysclk_sel{0x118U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field uart0_clk_off_protect_en{0x118U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field uart1_clk_off_protect_en{0x118U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_LP_CTL

namespace CPR_CTL_MUXCTL1 {
inline constexpr Field pin15_mux{0x128U, 0xC0000000U, 30, 2, 0, 1};
inline constexpr Field pin14_mux{0x128U, 0x30000000U, 28, 2, 0, 1};
inline constexpr Field pin13_mux{0x128U, 0x0C000000U, 26, 2, 0, 1};
inline constexpr Field pin12_mux{0x128U, 0x03000000U, 24, 2, 0, 1};
inline constexpr Field pin11_mux{0x128U, 0x00C00000U, 22, 2, 0, 1};
inline constexpr Field pin10_mux{0x128U, 0x00300000U, 20, 2, 0, 1};
inline constexpr Field pin9_mux{0x128U, 0x000C0000U, 18, 2, 0, 1};
inline constexpr Field pin8_mux{0x128U, 0x00030000U, 16, 2, 0, 1};
inline constexpr Field pin7_mux{0x128U, 0x0000C000U, 14, 2, 0, 1};
inline constexpr Field pin6_mux{0x128U, 0x00003000U, 12, 2, 0, 1};
inline constexpr Field pin5_mux{0x128U, 0x00000C00U, 10, 2, 0, 1};
inline constexpr Field pin4_mux{0x128U, 0x00000300U, 8, 2, 0, 1};
inline constexpr Field pin3_mux{0x128U, 0x000000C0U, 6, 2, 0, 1};
inline constexpr Field pin2_mux{0x128U, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field pin1_mux{0x128U, 0x0000000CU, 2, 2, 0, 1};
inline constexpr Field pin0_mux{0x128U, 0x00000003U, 0, 2, 0, 1};
}  // namespace CPR_CTL_MUXCTL1

namespace CPR_CTL_MUXCTL2 {
inline constexpr Field pin31_mux{0x12CU, 0xC0000000U, 30, 2, 0, 1};
inline constexpr Field pin30_mux{0x12CU, 0x30000000U, 28, 2, 0, 1};
inline constexpr Field pin29_mux{0x12CU, 0x0C000000U, 26, 2, 0, 1};
inline constexpr Field pin28_mux{0x12CU, 0x03000000U, 24, 2, 0, 1};
inline constexpr Field pin27_mux{0x12CU, 0x00C00000U, 22, 2, 0, 1};
inline constexpr Field pin26_mux{0x12CU, 0x00300000U, 20, 2, 0, 1};
inline constexpr Field pin25_mux{0x12CU, 0x000C0000U, 18, 2, 0, 1};
inline constexpr Field pin24_mux{0x12CU, 0x00030000U, 16, 2, 0, 1};
inline constexpr Field pin23_mux{0x12CU, 0x0000C000U, 14, 2, 0, 1};
inline constexpr Field pin22_mux{0x12CU, 0x00003000U, 12, 2, 0, 1};
inline constexpr Field pin21_mux{0x12CU, 0x00000C00U, 10, 2, 0, 1};
inline constexpr Field pin20_mux{0x12CU, 0x00000300U, 8, 2, 0, 1};
inline constexpr Field pin19_mux{0x12CU, 0x000000C0U, 6, 2, 0, 1};
inline constexpr Field pin18_mux{0x12CU, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field pin17_mux{0x12CU, 0x0000000CU, 2, 2, 0, 1};
inline constexpr Field pin16_mux{0x12CU, 0x00000003U, 0, 2, 0, 1};
}  // namespace CPR_CTL_MUXCTL2

namespace CPR_REMAP_CTRL {
inline constexpr Field remap_base{0x13CU, 0xFFFFF000U, 12, 20, 0, 1};
inline constexpr Field slp_st_final{0x13CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field remap{0x13CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_REMAP_CTRL

namespace CPR_SSI_CTRL {
inline constexpr Field ssi1_master_en{0x160U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field ssi1_protocol{0x160U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi2_protocol{0x160U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi0_protocol{0x160U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_SSI_CTRL

namespace CPR_CTL_MUXCTL3 {
inline constexpr Field pin34_mux{0x19CU, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field pin33_mux{0x19CU, 0x0000000CU, 2, 2, 0, 1};
inline constexpr Field pin32_mux{0x19CU, 0x00000003U, 0, 2, 0, 1};
}  // namespace CPR_CTL_MUXCTL3

namespace CPR_RF_REG5 {
inline constexpr Field fmc_rdata_reverse{0x1A0U, 0x10000000U, 28, 1, 0, 1};
inline constexpr Field can_int_in{0x1A0U, 0x08000000U, 27, 1, 0, 1};
inline constexpr Field can_test{0x1A0U, 0x04000000U, 26, 1, 0, 1};
inline constexpr Field can_nint_en_bypass{0x1A0U, 0x02000000U, 25, 1, 0, 1};
inline constexpr Field can_lp_en{0x1A0U, 0x01000000U, 24, 1, 0, 1};
inline constexpr Field usbphy_usb_ibc{0x1A0U, 0x00600000U, 21, 2, 0, 1};
inline constexpr Field usbphy_rxrcv_inv{0x1A0U, 0x00100000U, 20, 1, 0, 1};
inline constexpr Field usbphy_rxdpm_inv{0x1A0U, 0x00080000U, 19, 1, 0, 1};
inline constexpr Field usbphy_txdat_inv{0x1A0U, 0x00040000U, 18, 1, 0, 1};
inline constexpr Field usb_sel{0x1A0U, 0x00020000U, 17, 1, 0, 1};
inline constexpr Field usb_rwreg{0x1A0U, 0x0001FFFFU, 0, 17, 0, 1};
}  // namespace CPR_RF_REG5

namespace CPR_RF_REG0 {
inline constexpr Field rc_16m_disalbe{0x1B0U, 0x20000000U, 29, 1, 0, 1};
inline constexpr Field boot_done{0x1B0U, 0x10000000U, 28, 1, 0, 1};
inline constexpr Field rc_16m_rtune{0x1B0U, 0x0FF00000U, 20, 8, 0, 1};
inline constexpr Field rc_16m_ctune{0x1B0U, 0x00060000U, 17, 2, 0, 1};
inline constexpr Field rc_16m_en_soft{0x1B0U, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field rf_24g_dac_sample_edge{0x1B0U, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field rf_24g_hwagc_en{0x1B0U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field rom_ls{0x1B0U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field rom_pd{0x1B0U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field usbphy_debug{0x1B0U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field sel__24g_agc{0x1B0U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field sel__24g_hwpin{0x1B0U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field bb_bt_agc_mode{0x1B0U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field bb_wfrx_mode_sel{0x1B0U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field bb_wb_sel{0x1B0U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field bb_pll2_480m_en{0x1B0U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field bb_pll1_64m_en{0x1B0U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field aes_ret1n{0x1B0U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field usb_ret1n{0x1B0U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_RF_REG0

namespace CPR_OPA_CTRL_REG {
inline constexpr Field micgain_2{0x1BCU, 0x10000000U, 28, 1, 0, 1};
inline constexpr Field volr_2{0x1BCU, 0x0F000000U, 24, 4, 0, 1};
inline constexpr Field resadj{0x1BCU, 0x00F80000U, 19, 5, 0, 1};
inline constexpr Field cmp_ctrl{0x1BCU, 0x00060000U, 17, 2, 0, 1};
inline constexpr Field cmp_ibc{0x1BCU, 0x00018000U, 15, 2, 0, 1};
inline constexpr Field bg_5v_ctrl{0x1BCU, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field en_temp_sensor{0x1BCU, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field pdbias{0x1BCU, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field volr{0x1BCU, 0x00000F00U, 8, 4, 0, 1};
inline constexpr Field opa_ctrl{0x1BCU, 0x000000E0U, 5, 3, 0, 1};
inline constexpr Field pdopa{0x1BCU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field micgain{0x1BCU, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_OPA_CTRL_REG

namespace CPR_UART2_CLK_GRCTL {
inline constexpr Field uart2_pclk_en{0x250U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field uart2_clk_gr_upd{0x250U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field uart2_clk_gr{0x250U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPR_UART2_CLK_GRCTL

namespace CPR_UART2_CLK_CTL {
inline constexpr Field uart2_clk_mul{0x254U, 0xFFFF0000U, 16, 16, 0, 1};
inline constexpr Field uart2_clk_div{0x254U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace CPR_UART2_CLK_CTL

namespace CPR_FMC_CTL {
inline constexpr Field fmc_hmaster{0x270U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field fmc_cache_rstn{0x270U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field fmc_ssi_rstn{0x270U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field fmc_xip_disable{0x270U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field fmc_ss_in_n{0x270U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field fmc_lp_en{0x270U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field fmc_ret_1n{0x270U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field fmc_mclk_div{0x270U, 0x000000F0U, 4, 4, 0, 1};
inline constexpr Field fmc_mclk_src_sel{0x270U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field fmc_mclk_en{0x270U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field fmc_hclk_en{0x270U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPR_FMC_CTL

namespace GPIO_PORT_DR {
inline constexpr Field port_dr_we{0x000U, 0xFFFF0000U, 16, 16, 4, 3};
inline constexpr Field port_dr{0x000U, 0x0000FFFFU, 0, 16, 4, 3};
}  // namespace GPIO_PORT_DR

namespace GPIO_PORT_DDR {
inline constexpr Field port_ddr_we{0x020U, 0xFFFF0000U, 16, 16, 4, 3};
inline constexpr Field port_ddr{0x020U, 0x0000FFFFU, 0, 16, 4, 3};
}  // namespace GPIO_PORT_DDR

namespace GPIO_EXT_PORT {
inline constexpr Field ext_port{0x040U, 0xFFFFFFFFU, 0, 32, 4, 2};
}  // namespace GPIO_EXT_PORT

namespace GPIO_DEBOUNCE {
inline constexpr Field debounce_we{0x060U, 0xFFFF0000U, 16, 16, 4, 3};
inline constexpr Field debounce{0x060U, 0x0000FFFFU, 0, 16, 4, 3};
}  // namespace GPIO_DEBOUNCE

namespace GPIO_INTR_CTRL {
inline constexpr Field mode_we{0x100U, 0x000F0000U, 16, 4, 4, 12};
inline constexpr Field mode3{0x100U, 0x0000F000U, 12, 4, 4, 12};
inline constexpr Field mode2{0x100U, 0x00000F00U, 8, 4, 4, 12};
inline constexpr Field mode1{0x100U, 0x000000F0U, 4, 4, 4, 12};
inline constexpr Field mode0{0x100U, 0x0000000FU, 0, 4, 4, 12};
}  // namespace GPIO_INTR_CTRL

namespace GPIO_INTR_MASK_C {
inline constexpr Field intr_mask_c_we{0x140U, 0xFFFF0000U, 16, 16, 4, 3};
inline constexpr Field intr_mask_c{0x140U, 0x0000FFFFU, 0, 16, 4, 3};
}  // namespace GPIO_INTR_MASK_C

namespace GPIO_INTR_CLR {
inline constexpr Field intr_clr{0x1B0U, 0xFFFFFFFFU, 0, 32, 4, 2};
}  // namespace GPIO_INTR_CLR

namespace GPIO_INTR_STATUS_C {
inline constexpr Field intr_status_c{0x220U, 0xFFFFFFFFU, 0, 32, 4, 2};
}  // namespace GPIO_INTR_STATUS_C

namespace RTC_CCVR {
inline constexpr Field rtc_ccvr_day{0x000U, 0xFFFE0000U, 17, 15, 0, 1};
inline constexpr Field rtc_ccvr_hour{0x000U, 0x0001F000U, 12, 5, 0, 1};
inline constexpr Field rtc_ccvr_min{0x000U, 0x00000FC0U, 6, 6, 0, 1};
inline constexpr Field rtc_ccvr_sec{0x000U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_CCVR

namespace RTC_CLR {
inline constexpr Field rtc_clr_day{0x004U, 0xFFFE0000U, 17, 15, 0, 1};
inline constexpr Field rtc_clr_hour{0x004U, 0x0001F000U, 12, 5, 0, 1};
inline constexpr Field rtc_clr_min{0x004U, 0x00000FC0U, 6, 6, 0, 1};
inline constexpr Field rtc_clr_sec{0x004U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_CLR

namespace RTC_CMR_ONE {
inline constexpr Field rtc_cmr_week_match1{0x008U, 0x00FE0000U, 17, 7, 0, 1};
inline constexpr Field rtc_cmr_hour_match1{0x008U, 0x0001F000U, 12, 5, 0, 1};
inline constexpr Field rtc_cmr_minute_match1{0x008U, 0x00000FC0U, 6, 6, 0, 1};
inline constexpr Field rtc_cmr_second_match1{0x008U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_CMR_ONE

namespace RTC_CMR_TWO {
inline constexpr Field rtc_cmr_week_match2{0x00CU, 0x00FE0000U, 17, 7, 0, 1};
inline constexpr Field rtc_cmr_hour_match2{0x00CU, 0x0001F000U, 12, 5, 0, 1};
inline constexpr Field rtc_cmr_minute_match2{0x00CU, 0x00000FC0U, 6, 6, 0, 1};
inline constexpr Field rtc_cmr_second_match2{0x00CU, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_CMR_TWO

namespace RTC_CMR_THREE {
inline constexpr Field rtc_cmr_week_match3{0x010U, 0x00FE0000U, 17, 7, 0, 1};
inline constexpr Field rtc_cmr_hour_match3{0x010U, 0x0001F000U, 12, 5, 0, 1};
inline constexpr Field rtc_cmr_minute_match3{0x010U, 0x00000FC0U, 6, 6, 0, 1};
inline constexpr Field rtc_cmr_second_match3{0x010U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_CMR_THREE

namespace RTC_ICR {
inline constexpr Field rtc__cnt_e{0x014U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field rtc_mask{0x014U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field rtc_t3e{0x014U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field rtc_t1e{0x014U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field rtc_t2e{0x014U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field rtc__se_e{0x014U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field rtc__mi_e{0x014U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rtc__ho_e{0x014U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rtc__da_e{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_ICR

namespace RTC_ISR_EOI {
inline constexpr Field eoi_t3{0x018U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field eoi_t1{0x018U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field eoi_t2{0x018U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field eoi_se{0x018U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field eoi_mi{0x018U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field eoi_ho{0x018U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field eoi_da{0x018U, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_ISR_EOI

namespace RTC_WVR {
inline constexpr Field wvr{0x01CU, 0x00000007U, 0, 3, 0, 1};
}  // namespace RTC_WVR

namespace RTC_WLR {
inline constexpr Field wlr{0x020U, 0x00000007U, 0, 3, 0, 1};
}  // namespace RTC_WLR

namespace RTC_RAW_LIMIT {
inline constexpr Field raw_limit{0x024U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace RTC_RAW_LIMIT

namespace RTC_SECOND_LIMIT {
inline constexpr Field second_limit{0x028U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_SECOND_LIMIT

namespace RTC_MINUTE_LIMIT {
inline constexpr Field minute_limit{0x02CU, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_MINUTE_LIMIT

namespace RTC_HOUR_LIMIT {
inline constexpr Field hour_limit{0x030U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace RTC_HOUR_LIMIT

namespace RTC_ISR_RAW {
inline constexpr Field isr_raw{0x034U, 0x0000007FU, 0, 7, 0, 1};
}  // namespace RTC_ISR_RAW

namespace RTC_AO_TIMER_CTL {
inline constexpr Field rtc_freq_timer_en{0x040U, 0x00040000U, 18, 1, 0, 1};
inline constexpr Field rtc_ao_timer_en{0x040U, 0x00020000U, 17, 1, 0, 1};
inline constexpr Field rtc_ao_timer_clr{0x040U, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field rtc_ao_timer_value{0x040U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace RTC_AO_TIMER_CTL

namespace RTC_ALL_INTR_AO {
inline constexpr Field rtc_ao_timer_intr{0x04CU, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field rtc_aogpio_intr{0x04CU, 0x0000001FU, 0, 5, 0, 1};
}  // namespace RTC_ALL_INTR_AO

namespace RTC_FREQ_32K_TIMER_VAL {
inline constexpr Field freq_timer_value{0x050U, 0x00FFFFFFU, 0, 24, 0, 1};
}  // namespace RTC_FREQ_32K_TIMER_VAL

namespace RTC_PWRKEY_CTRL0 {
inline constexpr Field powkey_edge{0x05CU, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace RTC_PWRKEY_CTRL0

namespace RTC_PWRKEY_CTRL1 {
inline constexpr Field powkey_en{0x060U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace RTC_PWRKEY_CTRL1

namespace RTC_PWRKEY_CTRL2 {
inline constexpr Field powkey_inten{0x064U, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field debounce_out{0x064U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field powkey_intr{0x064U, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_PWRKEY_CTRL2

namespace RTC_PWRKEY_SOFT_CTRL0 {
inline constexpr Field aogpio_soft_out_en{0x068U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace RTC_PWRKEY_SOFT_CTRL0

namespace RTC_PWRKEY_SOFT_CTRL1 {
inline constexpr Field aogpio_soft_out_value{0x06CU, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace RTC_PWRKEY_SOFT_CTRL1

namespace RTC_RCCAL_EN {
inline constexpr Field enable{0x070U, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_RCCAL_EN

namespace RTC_RCCAL_LFCFG {
inline constexpr Field lfdiv_wen{0x074U, 0x00100000U, 20, 1, 0, 1};
inline constexpr Field lfdiv{0x074U, 0x000FFFFFU, 0, 20, 0, 1};
}  // namespace RTC_RCCAL_LFCFG

namespace RTC_RCCAL_HFCFG {
inline constexpr Field hfcnt_load{0x078U, 0x0FFFFFFFU, 0, 28, 0, 1};
}  // namespace RTC_RCCAL_HFCFG

namespace RTC_RCCAL_LIM1 {
inline constexpr Field lim1{0x07CU, 0x00007FFFU, 0, 15, 0, 1};
}  // namespace RTC_RCCAL_LIM1

namespace RTC_RCCAL_LIM2 {
inline constexpr Field lim2{0x080U, 0x0003FFFFU, 0, 18, 0, 1};
}  // namespace RTC_RCCAL_LIM2

namespace RTC_RCCAL_ADJ_CFG {
inline constexpr Field freq_adj_inv{0x084U, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field freq_adj_offset{0x084U, 0x3FFF0000U, 16, 14, 0, 1};
inline constexpr Field freq_adj_hw_clr{0x084U, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field freq_adj_soften{0x084U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field freq_adj_soft{0x084U, 0x00003FFFU, 0, 14, 0, 1};
}  // namespace RTC_RCCAL_ADJ_CFG

namespace RTC_RCCAL_ADJ_STEP {
inline constexpr Field adj_step_lim2{0x088U, 0x00003F00U, 8, 6, 0, 1};
inline constexpr Field adj_step_lim1{0x088U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace RTC_RCCAL_ADJ_STEP

namespace RTC_RCCAL_HFCNT_VAL {
inline constexpr Field hfcnt_dir_val{0x08CU, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field hfcnt_val{0x08CU, 0x0FFFFFFFU, 0, 28, 0, 1};
}  // namespace RTC_RCCAL_HFCNT_VAL

namespace RTC_RCCAL_ADJ_VAL {
inline constexpr Field rc_adj{0x090U, 0x00003FFFU, 0, 14, 0, 1};
}  // namespace RTC_RCCAL_ADJ_VAL

namespace RTC_RCCAL_INTEN {
inline constexpr Field rc_error_en{0x098U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rc_event_en{0x098U, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_RCCAL_INTEN

namespace RTC_RCCAL_INTSTA {
inline constexpr Field rc_error{0x09CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rc_event{0x09CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace RTC_RCCAL_INTSTA

namespace RTC_PWRKEY_CTRL3 {
inline constexpr Field powkey_edge_h{0x0A4U, 0xFF000000U, 24, 8, 0, 1};
inline constexpr Field powkey_en_h{0x0A4U, 0x00FF0000U, 16, 8, 0, 1};
inline constexpr Field aogpio_soft_out_en_h{0x0A4U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field aogpio_soft_out_value_h{0x0A4U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace RTC_PWRKEY_CTRL3

namespace CPRAO_AON_SLP_CTL {
inline constexpr Field oscen_ctl{0x004U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_SLP_CTL

namespace CPRAO_SLPCTL_INT_MASK {
inline constexpr Field int_mask{0x008U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace CPRAO_SLPCTL_INT_MASK

namespace CPRAO_AON_SLP_PD_MASK {
inline constexpr Field sys_slp_pmu_pd_mask{0x00CU, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field sys_slp_pd_mask{0x00CU, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field ram_slp_pd_mask{0x00CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_SLP_PD_MASK

namespace CPRAO_AON_SYS_TIME {
inline constexpr Field rst_ready_time{0x01CU, 0x0000F000U, 12, 4, 0, 1};
inline constexpr Field mclk_stable_time{0x01CU, 0x00000FFFU, 0, 12, 0, 1};
}  // namespace CPRAO_AON_SYS_TIME

namespace CPRAO_AON_BBLDO_ADJ {
inline constexpr Field corelod_adj_sleep{0x020U, 0x000000F0U, 4, 4, 0, 1};
inline constexpr Field corelod_adj_work{0x020U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPRAO_AON_BBLDO_ADJ

namespace CPRAO_AON_PECTRL1 {
inline constexpr Field pin15_pu{0x034U, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field pin15_pd{0x034U, 0x40000000U, 30, 1, 0, 1};
inline constexpr Field pin14_pu{0x034U, 0x20000000U, 29, 1, 0, 1};
inline constexpr Field pin14_pd{0x034U, 0x10000000U, 28, 1, 0, 1};
inline constexpr Field pin13_pu{0x034U, 0x08000000U, 27, 1, 0, 1};
inline constexpr Field pin13_pd{0x034U, 0x04000000U, 26, 1, 0, 1};
inline constexpr Field pin12_pu{0x034U, 0x02000000U, 25, 1, 0, 1};
inline constexpr Field pin12_pd{0x034U, 0x01000000U, 24, 1, 0, 1};
inline constexpr Field pin11_pu{0x034U, 0x00800000U, 23, 1, 0, 1};
inline constexpr Field pin11_pd{0x034U, 0x00400000U, 22, 1, 0, 1};
inline constexpr Field pin10_pu{0x034U, 0x00200000U, 21, 1, 0, 1};
inline constexpr Field pin10_pd{0x034U, 0x00100000U, 20, 1, 0, 1};
inline constexpr Field pin9_pu{0x034U, 0x00080000U, 19, 1, 0, 1};
inline constexpr Field pin9_pd{0x034U, 0x00040000U, 18, 1, 0, 1};
inline constexpr Field pin8_pu{0x034U, 0x00020000U, 17, 1, 0, 1};
inline constexpr Field pin8_pd{0x034U, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field pin7_pu{0x034U, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field pin7_pd{0x034U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field pin6_pu{0x034U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field pin6_pd{0x034U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field pin5_pu{0x034U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field pin5_pd{0x034U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field pin4_pu{0x034U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field pin4_pd{0x034U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field pin3_pu{0x034U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field pin3_pd{0x034U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field pin2_pu{0x034U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field pin2_pd{0x034U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field pin1_pu{0x034U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field pin1_pd{0x034U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field pin0_pu{0x034U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field pin0_pd{0x034U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_PECTRL1

namespace CPRAO_AON_PECTRL2 {
inline constexpr Field pin31_pu{0x038U, 0x80000000U, 31, 1, 0, 1};
inline constexpr Field pin31_pd{0x038U, 0x40000000U, 30, 1, 0, 1};
inline constexpr Field pin30_pu{0x038U, 0x20000000U, 29, 1, 0, 1};
inline constexpr Field pin30_pd{0x038U, 0x10000000U, 28, 1, 0, 1};
inline constexpr Field pin29_pu{0x038U, 0x08000000U, 27, 1, 0, 1};
inline constexpr Field pin29_pd{0x038U, 0x04000000U, 26, 1, 0, 1};
inline constexpr Field pin28_pu{0x038U, 0x02000000U, 25, 1, 0, 1};
inline constexpr Field pin28_pd{0x038U, 0x01000000U, 24, 1, 0, 1};
inline constexpr Field pin27_pu{0x038U, 0x00800000U, 23, 1, 0, 1};
inline constexpr Field pin27_pd{0x038U, 0x00400000U, 22, 1, 0, 1};
inline constexpr Field pin26_pu{0x038U, 0x00200000U, 21, 1, 0, 1};
inline constexpr Field pin26_pd{0x038U, 0x00100000U, 20, 1, 0, 1};
inline constexpr Field pin25_pu{0x038U, 0x00080000U, 19, 1, 0, 1};
inline constexpr Field pin25_pd{0x038U, 0x00040000U, 18, 1, 0, 1};
inline constexpr Field pin24_pu{0x038U, 0x00020000U, 17, 1, 0, 1};
inline constexpr Field pin24_pd{0x038U, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field pin23_pu{0x038U, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field pin23_pd{0x038U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field pin22_pu{0x038U, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field pin22_pd{0x038U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field pin21_pu{0x038U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field pin21_pd{0x038U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field pin20_pu{0x038U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field pin20_pd{0x038U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field pin19_pu{0x038U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field pin19_pd{0x038U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field pin18_pu{0x038U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field pin18_pd{0x038U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field pin17_pu{0x038U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field pin17_pd{0x038U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field pin16_pu{0x038U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field pin16_pd{0x038U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_PECTRL2

namespace CPRAO_AON_PUCTRL1 {
inline constexpr Field pin39_pu{0x03CU, 0x00080000U, 19, 1, 0, 1};
inline constexpr Field pin39_pd{0x03CU, 0x00040000U, 18, 1, 0, 1};
inline constexpr Field pin38_pu{0x03CU, 0x00020000U, 17, 1, 0, 1};
inline constexpr Field pin38_pd{0x03CU, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field pin37_pu{0x03CU, 0x00008000U, 15, 1, 0, 1};
inline constexpr Field pin37_pd{0x03CU, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field pin36_pu{0x03CU, 0x00002000U, 13, 1, 0, 1};
inline constexpr Field pin36_pd{0x03CU, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field pin35_pu{0x03CU, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field pin35_pd{0x03CU, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field pin34_pu{0x03CU, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field pin34_pd{0x03CU, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field pin33_pu{0x03CU, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field pin33_pd{0x03CU, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field pin32_pu{0x03CU, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field pin32_pd{0x03CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field puctrl_1{0x03CU, 0x0000000FU, 0, 4, 0, 1};
}  // namespace CPRAO_AON_PUCTRL1

namespace CPRAO_AON_VDD_SWITCH_EN {
inline constexpr Field vddrom_en{0x040U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field vddram0_en{0x040U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field vddram1_en{0x040U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field vddltram_en{0x040U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field vddmdm_en{0x040U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_VDD_SWITCH_EN

namespace CPRAO_AON_VDD_ISO_EN {
inline constexpr Field vddrom_en{0x044U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field vddram0_en{0x044U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field vddram1_en{0x044U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field vddltram_en{0x044U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field vddmdm_en{0x044U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_VDD_ISO_EN

namespace CPRAO_AON_LPOLDO_ADJ {
inline constexpr Field bb_lpoldo_adj{0x048U, 0x00000007U, 0, 3, 0, 1};
}  // namespace CPRAO_AON_LPOLDO_ADJ

namespace CPRAO_AON_CORELDO_EN {
inline constexpr Field bb_corerfldo_en{0x050U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_CORELDO_EN

namespace CPRAO_AON_DCDC_CTR_REG0 {
inline constexpr Field dcdc_en_sel{0x054U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field dcdc_bg_en_soft{0x054U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field dcdc_en_soft{0x054U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field dcdc_voutdowm{0x054U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field dcdc_cl_ctrl{0x054U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field dcdc_pdrslow{0x054U, 0x00000003U, 0, 2, 0, 1};
}  // namespace CPRAO_AON_DCDC_CTR_REG0

namespace CPRAO_AON_DCDC_CTR_REG1 {
inline constexpr Field dcdc_ctrl{0x058U, 0x70000000U, 28, 3, 0, 1};
inline constexpr Field dcdc_dcm{0x058U, 0x08000000U, 27, 1, 0, 1};
inline constexpr Field dcdc_vref_cal{0x058U, 0x07C00000U, 22, 5, 0, 1};
inline constexpr Field dcdc_cal{0x058U, 0x003E0000U, 17, 5, 0, 1};
inline constexpr Field dcdc_stbop{0x058U, 0x0001F800U, 11, 6, 0, 1};
inline constexpr Field dcdc_deadtime{0x058U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field dcdc_zcd_en{0x058U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field dcdc_freqcal{0x058U, 0x000001F0U, 4, 5, 0, 1};
inline constexpr Field dcdc_dispfm{0x058U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field dcdc_cf{0x058U, 0x00000006U, 1, 2, 0, 1};
inline constexpr Field dcdc_lp_en{0x058U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_DCDC_CTR_REG1

namespace CPRAO_AON_CLKEN_GRCTL {
inline constexpr Field bt_32k_clk_ao_en{0x07CU, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field timer_ao_rstn{0x07CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field timer1_ao_pclk_en{0x07CU, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field timer0_ao_pclk_en{0x07CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rtc_clk_en{0x07CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field timer_ao_pclk_en{0x07CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_CLKEN_GRCTL

namespace CPRAO_AON_REG1 {
inline constexpr Field da_bg_rf_rct{0x158U, 0xF0000000U, 28, 4, 0, 1};
inline constexpr Field retmem1_iso_en{0x158U, 0x08000000U, 27, 1, 0, 1};
inline constexpr Field retmem0_iso_en{0x158U, 0x04000000U, 26, 1, 0, 1};
inline constexpr Field bb_coreldo_dcdc_sw_mux{0x158U, 0x02000000U, 25, 1, 0, 1};
inline constexpr Field bb_coreldo_dcdc_sw_softsel{0x158U, 0x01000000U, 24, 1, 0, 1};
inline constexpr Field bb_coreldo_dcdc_sw_soft{0x158U, 0x00800000U, 23, 1, 0, 1};
inline constexpr Field ram_retation_en{0x158U, 0x00400000U, 22, 1, 0, 1};
inline constexpr Field timer_ao_sleep_clksw{0x158U, 0x00080000U, 19, 1, 0, 1};
}  // namespace CPRAO_AON_REG1

namespace CPRAO_AON_REG4 {
inline constexpr Field bb_coreldo_normal_sw_mux{0x174U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field bb_lpoldo_ibc{0x174U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field bb_corevddldo_ibc{0x174U, 0x00000001U, 0, 1, 0, 1};
}  // namespace CPRAO_AON_REG4

namespace AOTIMER_TLC {
inline constexpr Field tlc{0x000U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace AOTIMER_TLC

namespace AOTIMER_TCV {
inline constexpr Field tcv{0x004U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace AOTIMER_TCV

namespace AOTIMER_TCR {
inline constexpr Field tim{0x008U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field tms{0x008U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field tes{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace AOTIMER_TCR

namespace AOTIMER_TIC {
inline constexpr Field tic{0x00CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace AOTIMER_TIC

namespace AOTIMER_TIS {
inline constexpr Field tis{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace AOTIMER_TIS

namespace TIMER_TLC {
inline constexpr Field tlc{0x000U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace TIMER_TLC

namespace TIMER_TCV {
inline constexpr Field tcv{0x004U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace TIMER_TCV

namespace TIMER_TCR {
inline constexpr Field tim{0x008U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field tms{0x008U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field tes{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace TIMER_TCR

namespace TIMER_TIC {
inline constexpr Field intr{0x00CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace TIMER_TIC

namespace TIMER_TIS {
inline constexpr Field stat{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace TIMER_TIS

namespace WDT_CR {
inline constexpr Field wdt_rpl{0x000U, 0x0000001CU, 2, 3, 0, 1};
inline constexpr Field wdt_rmod{0x000U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field wdt_en{0x000U, 0x00000001U, 0, 1, 0, 1};
}  // namespace WDT_CR

namespace WDT_TORR {
inline constexpr Field wdt_top{0x004U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace WDT_TORR

namespace WDT_CCVR {
inline constexpr Field ccvr{0x008U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace WDT_CCVR

namespace WDT_CRR {
inline constexpr Field crr{0x00CU, 0x000000FFU, 0, 8, 0, 1};
}  // namespace WDT_CRR

namespace WDT_STAT {
inline constexpr Field stat{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace WDT_STAT

namespace WDT_ICR {
inline constexpr Field icr{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace WDT_ICR

namespace I2C_CON {
inline constexpr Field slave_disable{0x000U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field restart_en{0x000U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field addr_10bit_slave{0x000U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field speed{0x000U, 0x00000006U, 1, 2, 0, 1};
inline constexpr Field master_mode{0x000U, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_CON

namespace I2C_TAR {
inline constexpr Field i2c_10bitaddr_master{0x004U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field i2c_tar{0x004U, 0x000003FFU, 0, 10, 0, 1};
}  // namespace I2C_TAR

namespace I2C_SAR {
inline constexpr Field i2c_sar{0x008U, 0x000003FFU, 0, 10, 0, 1};
}  // namespace I2C_SAR

namespace I2C_DATA_CMD {
inline constexpr Field restart{0x010U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field i2c_stop{0x010U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field cmd{0x010U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field dat{0x010U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace I2C_DATA_CMD

namespace I2C_SS_SCL_HCNT {
inline constexpr Field ss_scl_hcnt{0x014U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace I2C_SS_SCL_HCNT

namespace I2C_SS_SCL_LCNT {
inline constexpr Field ss_scl_lcnt{0x018U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace I2C_SS_SCL_LCNT

namespace I2C_FS_SCL_HCNT {
inline constexpr Field fs_scl_hcnt{0x01CU, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace I2C_FS_SCL_HCNT

namespace I2C_FS_SCL_LCNT {
inline constexpr Field fs_scl_lcnt{0x020U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace I2C_FS_SCL_LCNT

namespace I2C_INTR_STAT {
inline constexpr Field gen_call{0x02CU, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field start_det{0x02CU, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field stop_det{0x02CU, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field activity{0x02CU, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field rx_done{0x02CU, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field tx_abrt{0x02CU, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field rd_req{0x02CU, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field tx_empty{0x02CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field tx_over{0x02CU, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field rx_full{0x02CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rx_over{0x02CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rx_under{0x02CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_INTR_STAT

namespace I2C_INTR_EN {
inline constexpr Field gen_call{0x030U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field start_det{0x030U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field stop_det{0x030U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field activity{0x030U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field rx_done{0x030U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field tx_abrt{0x030U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field rd_req{0x030U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field tx_empty{0x030U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field tx_over{0x030U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field rx_full{0x030U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rx_over{0x030U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rx_under{0x030U, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_INTR_EN

namespace I2C_RAW_INTR_STAT {
inline constexpr Field gen_call{0x034U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field start_det{0x034U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field stop_det{0x034U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field activity{0x034U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field rx_done{0x034U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field tx_abrt{0x034U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field rd_req{0x034U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field tx_empty{0x034U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field tx_over{0x034U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field rx_full{0x034U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rx_over{0x034U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field rx_under{0x034U, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_RAW_INTR_STAT

namespace I2C_RX_TL {
inline constexpr Field rx_tl{0x038U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace I2C_RX_TL

namespace I2C_TX_TL {
inline constexpr Field tx_tl{0x03CU, 0x000000FFU, 0, 8, 0, 1};
}  // namespace I2C_TX_TL

namespace I2C_CLR_INTR {
inline constexpr Field clr_intr{0x040U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace I2C_CLR_INTR

namespace I2C_CLR_TX_ABRT {
inline constexpr Field clr_tx_abrt{0x054U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace I2C_CLR_TX_ABRT

namespace I2C_ENABLE {
inline constexpr Field enable{0x06CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_ENABLE

namespace I2C_STATUS {
inline constexpr Field mst_activity{0x070U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field rff{0x070U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field rfne{0x070U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field tfe{0x070U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field tfnf{0x070U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field i2c_activity{0x070U, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_STATUS

namespace I2C_TXFLR {
inline constexpr Field txflr{0x074U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace I2C_TXFLR

namespace I2C_RXFLR {
inline constexpr Field rxflr{0x078U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace I2C_RXFLR

namespace I2C_TX_ABRT_SOURCE {
inline constexpr Field abrt_lost{0x080U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field abrt_master_dis{0x080U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field abrt_10b_rd_norstrt{0x080U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field abrt_sbyte_norstrt{0x080U, 0x00000200U, 9, 1, 0, 1};
inline constexpr Field abrt_sbyte_ackdet{0x080U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field abrt_gcall_read{0x080U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field abrt_gcall_noack{0x080U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field abrt_txdata_noack{0x080U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field abrt_10addr2_noack{0x080U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field abrt_10addr1_noack{0x080U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field abrt_7b_addr_noack{0x080U, 0x00000001U, 0, 1, 0, 1};
}  // namespace I2C_TX_ABRT_SOURCE

namespace UART_RBR {
inline constexpr Field rbr{0x000U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace UART_RBR

namespace UART_THR {
inline constexpr Field thr{0x000U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace UART_THR

namespace UART_DLL {
inline constexpr Field dll{0x000U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace UART_DLL

namespace UART_IER {
inline constexpr Field ptime{0x004U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field emsi{0x004U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field etsi{0x004U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field ethei{0x004U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field erdai{0x004U, 0x00000001U, 0, 1, 0, 1};
}  // namespace UART_IER

namespace UART_DLH {
inline constexpr Field dlh{0x004U, 0x000000FFU, 0, 8, 0, 1};
}  // namespace UART_DLH

namespace UART_IIR {
inline constexpr Field fifose{0x008U, 0x000000C0U, 6, 2, 0, 1};
inline constexpr Field iid{0x008U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace UART_IIR

namespace UART_FCR {
inline constexpr Field rcvr__trigger{0x008U, 0x000000C0U, 6, 2, 0, 1};
inline constexpr Field tx__empty__trigger{0x008U, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field xmit_fifo__reset{0x008U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field rcvr_fifo__reset{0x008U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field fifo_enable{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace UART_FCR

namespace UART_TCR {
inline constexpr Field dlab{0x00CU, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field brk{0x00CU, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field eps{0x00CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field pen{0x00CU, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field stop{0x00CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field cls{0x00CU, 0x00000003U, 0, 2, 0, 1};
}  // namespace UART_TCR

namespace UART_MCR {
inline constexpr Field afce{0x010U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field rts{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace UART_MCR

namespace UART_TSR {
inline constexpr Field rx_fifo_error{0x014U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field thre{0x014U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field bi{0x014U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field fe{0x014U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field pe{0x014U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field oe{0x014U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field dr{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace UART_TSR

namespace UART_MSR {
inline constexpr Field msr{0x018U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace UART_MSR

namespace UART_USR {
inline constexpr Field busy{0x07CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace UART_USR

namespace SPI_CTRL0 {
inline constexpr Field ssi_sste{0x000U, 0x01000000U, 24, 1, 0, 1};
inline constexpr Field ssi_spi_frf{0x000U, 0x00600000U, 21, 2, 0, 1};
inline constexpr Field ssi_cfs{0x000U, 0x0000F000U, 12, 4, 0, 1};
inline constexpr Field ssi_srl{0x000U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field ssi_slv_oe{0x000U, 0x00000400U, 10, 1, 0, 1};
inline constexpr Field ssi_tmod{0x000U, 0x00000300U, 8, 2, 0, 1};
inline constexpr Field ssi_scpol{0x000U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field ssi_scpha{0x000U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field ssi_frf{0x000U, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field ssi_dfs{0x000U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace SPI_CTRL0

namespace SPI_EN {
inline constexpr Field ssi_sen{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_EN

namespace SPI_SE {
inline constexpr Field ssi_ss1{0x010U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi_ss0{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_SE

namespace SPI_BAUD {
inline constexpr Field ssi_sckdv{0x014U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace SPI_BAUD

namespace SPI_TXFTL {
inline constexpr Field ssi_tft{0x018U, 0x00000007U, 0, 3, 0, 1};
}  // namespace SPI_TXFTL

namespace SPI_RXFTL {
inline constexpr Field ssi_rft{0x01CU, 0x00000007U, 0, 3, 0, 1};
}  // namespace SPI_RXFTL

namespace SPI_TXFLR {
inline constexpr Field ssi_txtfl{0x020U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace SPI_TXFLR

namespace SPI_RXFLR {
inline constexpr Field ssi_rxtfl{0x024U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace SPI_RXFLR

namespace SPI_STS {
inline constexpr Field ssi_rff{0x028U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi_rfne{0x028U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field ssi_tfe{0x028U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field ssi_tfnf{0x028U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi_busy{0x028U, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_STS

namespace SPI_IE {
inline constexpr Field ssi_rxfie{0x02CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi_rxoie{0x02CU, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field ssi_rxuie{0x02CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field ssi_txoie{0x02CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi_txeie{0x02CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_IE

namespace SPI_IS {
inline constexpr Field ssi_rxfis{0x030U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field ssi_rxois{0x030U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field ssi_rxuis{0x030U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field ssi_txois{0x030U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi_txeis{0x030U, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_IS

namespace SPI_DMAS {
inline constexpr Field ssi_tdmae{0x04CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field ssi_rdmae{0x04CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace SPI_DMAS

namespace SPI_DATA {
inline constexpr Field ssi_dr{0x060U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace SPI_DATA

namespace PWM_EN {
inline constexpr Field pwm_en_all{0x000U, 0x00000040U, 6, 1, 0, 1};
inline constexpr Field sleep_en{0x000U, 0x00000020U, 5, 1, 0, 1};
inline constexpr Field sleep_incr{0x000U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field en_sel{0x000U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field mode{0x000U, 0x00000006U, 1, 2, 0, 1};
inline constexpr Field en{0x000U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_EN

namespace PWM_UP {
inline constexpr Field update{0x004U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_UP

namespace PWM_RST {
inline constexpr Field reset{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_RST

namespace PWM_PERIOD {
inline constexpr Field period{0x00CU, 0x000000FFU, 0, 8, 0, 1};
}  // namespace PWM_PERIOD

namespace PWM_OCPY {
inline constexpr Field ocpy_ratio_config{0x010U, 0xFFFF0000U, 16, 16, 0, 1};
inline constexpr Field ocpy_ratio{0x010U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace PWM_OCPY

namespace PWM_COMPEN {
inline constexpr Field pwmcompen{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_COMPEN

namespace PWM_COMPTIME {
inline constexpr Field comptime{0x018U, 0x00000007U, 0, 3, 0, 1};
}  // namespace PWM_COMPTIME

namespace PWM_BREAK_CTL {
inline constexpr Field pwm_brk_enable{0x020U, 0x000E0000U, 17, 3, 0, 1};
inline constexpr Field pwm_brk_sync{0x020U, 0x00010000U, 16, 1, 0, 1};
inline constexpr Field pwm_brk_mask{0x020U, 0x00007000U, 12, 3, 0, 1};
inline constexpr Field pwm_brk_inv{0x020U, 0x00000E00U, 9, 3, 0, 1};
inline constexpr Field brk_mode{0x020U, 0x00000100U, 8, 1, 0, 1};
inline constexpr Field brk_dbc_en{0x020U, 0x00000080U, 7, 1, 0, 1};
inline constexpr Field brk_dbc_step{0x020U, 0x0000007EU, 1, 6, 0, 1};
inline constexpr Field clear{0x020U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_BREAK_CTL

namespace CAP_TIM_VAL {
inline constexpr Field capture_value{0x000U, 0x0000FFFFU, 0, 16, 4, 3};
}  // namespace CAP_TIM_VAL

namespace PWM_CAP_TIM_INT {
inline constexpr Field capture_upd2{0x00CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field capture_upd1{0x00CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field capture_upd0{0x00CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_CAP_TIM_INT

namespace PWM_CAP_TIM_INT_EN {
inline constexpr Field capture_upd_2_en{0x010U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field capture_upd_1_en{0x010U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field capture_upd_0_en{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_CAP_TIM_INT_EN

namespace PWM_CAP_TIM_INT_RAW {
inline constexpr Field capture_upd_2_raw{0x014U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field capture_upd_1_raw{0x014U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field capture_upd_0_raw{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace PWM_CAP_TIM_INT_RAW

namespace CAP_TIM_CTL {
inline constexpr Field clk_div_val{0x018U, 0x00F80000U, 19, 5, 4, 3};
inline constexpr Field capture_sig_sel{0x018U, 0x00070000U, 16, 3, 4, 3};
inline constexpr Field dbc_en{0x018U, 0x00004000U, 14, 1, 4, 3};
inline constexpr Field dbc_step{0x018U, 0x00003F00U, 8, 6, 4, 3};
inline constexpr Field capture_mode{0x018U, 0x00000030U, 4, 2, 4, 3};
inline constexpr Field capture_psc{0x018U, 0x0000000CU, 2, 2, 4, 3};
inline constexpr Field capture_enable{0x018U, 0x00000002U, 1, 1, 4, 3};
inline constexpr Field common_cnt_enable{0x018U, 0x00000001U, 0, 1, 4, 3};
}  // namespace CAP_TIM_CTL

namespace PWM_TIMER_LOADCOUNT {
inline constexpr Field timer_lc{0x000U, 0x0000FFFFU, 0, 16, 20, 6};
}  // namespace PWM_TIMER_LOADCOUNT

namespace PWM_TIMER_CURRENTVAL {
inline constexpr Field timer_cv{0x004U, 0x0000FFFFU, 0, 16, 20, 6};
}  // namespace PWM_TIMER_CURRENTVAL

namespace PWM_TIMER_CONTROLREG {
inline constexpr Field timer_on10opwm_en{0x008U, 0x00000010U, 4, 1, 20, 6};
inline constexpr Field timer_pwm{0x008U, 0x00000008U, 3, 1, 20, 6};
inline constexpr Field timer_int_mask{0x008U, 0x00000004U, 2, 1, 20, 6};
inline constexpr Field timer_mode{0x008U, 0x00000002U, 1, 1, 20, 6};
inline constexpr Field timer_en{0x008U, 0x00000001U, 0, 1, 20, 6};
}  // namespace PWM_TIMER_CONTROLREG

namespace PWM_TIMER_EOI {
inline constexpr Field timer_eoi{0x00CU, 0x00000001U, 0, 1, 20, 6};
}  // namespace PWM_TIMER_EOI

namespace PWM_TIMER_INTSTAT {
inline constexpr Field timer_is{0x010U, 0x00000001U, 0, 1, 20, 6};
}  // namespace PWM_TIMER_INTSTAT

namespace PWM_TIMER_A_TIS {
inline constexpr Field timers_is{0x0A0U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace PWM_TIMER_A_TIS

namespace PWM_TIMER_A_TEOI {
inline constexpr Field timers_eoi{0x0A4U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace PWM_TIMER_A_TEOI

namespace PWM_TIMER_A_TRIS {
inline constexpr Field timers_ris{0x0A8U, 0x0000003FU, 0, 6, 0, 1};
}  // namespace PWM_TIMER_A_TRIS

namespace PWM_TIMER_TCOMP {
inline constexpr Field timers_comp{0x0ACU, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace PWM_TIMER_TCOMP

namespace PWM_TIMER_LOADCOUNT2 {
inline constexpr Field timer_lc2{0x0B0U, 0x00000FFFU, 0, 12, 4, 6};
}  // namespace PWM_TIMER_LOADCOUNT2

namespace ADC_MAIN_CTL {
inline constexpr Field ext_sample_num{0x000U, 0x0000F000U, 12, 4, 0, 1};
inline constexpr Field ext_data_mode{0x000U, 0x00000800U, 11, 1, 0, 1};
inline constexpr Field ext_trigger_sel{0x000U, 0x00000700U, 8, 3, 0, 1};
inline constexpr Field ext_edge_sel{0x000U, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field edge_sel{0x000U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field auto_sw{0x000U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field dmas_on{0x000U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field adc_en{0x000U, 0x00000001U, 0, 1, 0, 1};
}  // namespace ADC_MAIN_CTL

namespace ADC_CHAN_CTL {
inline constexpr Field chan_auto{0x004U, 0x00000F00U, 8, 4, 0, 1};
inline constexpr Field vcm_chan_auto{0x004U, 0x00000030U, 4, 2, 0, 1};
inline constexpr Field select_chan{0x004U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace ADC_CHAN_CTL

namespace ADC_FIFO_CTL {
inline constexpr Field fifo_flush{0x008U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field read_req_thresh{0x008U, 0x0000000FU, 0, 4, 0, 1};
}  // namespace ADC_FIFO_CTL

namespace ADC_TIMER0 {
inline constexpr Field sw_wait_cnt{0x00CU, 0x000000FFU, 0, 8, 0, 1};
}  // namespace ADC_TIMER0

namespace ADC_TIMER1 {
inline constexpr Field auto_sw_cnt{0x010U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace ADC_TIMER1

namespace ADC_INT {
inline constexpr Field fifo_error_int{0x014U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field read_req_int{0x014U, 0x00000001U, 0, 1, 0, 1};
}  // namespace ADC_INT

namespace ADC_INT_RAW {
inline constexpr Field fifo_error_raw{0x018U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field read_req_raw{0x018U, 0x00000001U, 0, 1, 0, 1};
}  // namespace ADC_INT_RAW

namespace ADC_INT_EN {
inline constexpr Field fifo_error_en{0x01CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field read_req_en{0x01CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace ADC_INT_EN

namespace ADC_FIFO {
inline constexpr Field fifo_dout{0x020U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace ADC_FIFO

namespace ADC_RF_CTL {
inline constexpr Field adc_clkdiv{0x024U, 0x0000FF00U, 8, 8, 0, 1};
inline constexpr Field adc_ctl_mux{0x024U, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field rst_adc{0x024U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field diffsel_adc{0x024U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field gadc_vref_sel{0x024U, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field pd_adc{0x024U, 0x00000001U, 0, 1, 0, 1};
}  // namespace ADC_RF_CTL

namespace FMC_CTRL0 {
inline constexpr Field sste{0x000U, 0x00004000U, 14, 1, 0, 1};
inline constexpr Field slv_oe{0x000U, 0x00001000U, 12, 1, 0, 1};
inline constexpr Field dfs{0x000U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace FMC_CTRL0

namespace FMC_EN {
inline constexpr Field ssic_en{0x008U, 0x00000001U, 0, 1, 0, 1};
}  // namespace FMC_EN

namespace FMC_SE {
inline constexpr Field ss0{0x010U, 0x00000001U, 0, 1, 0, 1};
}  // namespace FMC_SE

namespace FMC_BAUD {
inline constexpr Field sckdv{0x014U, 0x0000FFFFU, 0, 16, 0, 1};
}  // namespace FMC_BAUD

namespace FMC_TXFTL {
inline constexpr Field tft{0x018U, 0x0000001FU, 0, 5, 0, 1};
}  // namespace FMC_TXFTL

namespace FMC_RXFTL {
inline constexpr Field rft{0x01CU, 0x00000007U, 0, 3, 0, 1};
}  // namespace FMC_RXFTL

namespace FMC_STS {
inline constexpr Field rfne{0x028U, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field tfe{0x028U, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field busy{0x028U, 0x00000001U, 0, 1, 0, 1};
}  // namespace FMC_STS

namespace FMC_IE {
inline constexpr Field rxfie{0x02CU, 0x00000010U, 4, 1, 0, 1};
inline constexpr Field rxoie{0x02CU, 0x00000008U, 3, 1, 0, 1};
inline constexpr Field rxuie{0x02CU, 0x00000004U, 2, 1, 0, 1};
inline constexpr Field txoie{0x02CU, 0x00000002U, 1, 1, 0, 1};
inline constexpr Field txeie{0x02CU, 0x00000001U, 0, 1, 0, 1};
}  // namespace FMC_IE

namespace FMC_DATA {
inline constexpr Field fmc_dr{0x060U, 0xFFFFFFFFU, 0, 32, 0, 1};
}  // namespace FMC_DATA

namespace BLE_COMN_AGC_REG_OUT0 {
inline constexpr Field fmc_idle_status{0x028U, 0x80000000U, 31, 1, 0, 1};
}  // namespace BLE_COMN_AGC_REG_OUT0

}  // namespace nwsim::reg
