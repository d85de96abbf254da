// Supplies, DCDC, GADC power, power-key pins, pin parking and the sleep configuration. All of it
// runs from flash; the RAM-resident sleep sequences are in nw_drv_pwr_sleep.cpp.
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwr.h"
#include "nw_drv_pwr_steps.h"
#include "nw_drv_systick.h"
#include "nw_reg_adc.h"

namespace {

constexpr uint32_t kSleepSourceMask = 0xFFFF001EUL;  // every write enable; slp_src_mask = 0x1E
constexpr uint32_t kSysTime = (RST_READY_TIME << 12) | OSC32_STABLE_TIME;
constexpr uint32_t kDeepSleepSettleUs = 100;
constexpr uint16_t kDcdcSettleCount = 600;
constexpr uint8_t kPwrkeyHighPins = 32;  // pins from here on use the fields of RTC_PWRKEY_CTRL3
constexpr uint32_t kSoftOutEnHighShift = 8;
constexpr uint32_t kEdgeHighShift = 24;
constexpr uint8_t kParkedPins = 36;
constexpr uint8_t kConsoleTx = 18;
constexpr uint8_t kConsoleRx = 19;
constexpr uint8_t kLfXtalIn = 20;
constexpr uint8_t kLfXtalOut = 21;

uint32_t with_bit(uint32_t word, uint32_t bit, bool set) {
    return set ? (word | (1UL << bit)) : (word & ~(1UL << bit));
}

// Core LDO work/sleep level and low-power LDO level for a high-frequency clock.
struct LdoLevels {
    uint32_t bbldo_adj;
    uint32_t lpoldo_adj;
};

LdoLevels ldo_levels(uint32_t hf_clk) {
    switch (hf_clk) {
        case CLOCK_HFCLK_IN_32M:
            return {0x2A, 7};
        case CLOCK_HFCLK_IN_48M:
        case CLOCK_HFCLK_IN_64M:
            return {0x2B, 7};
        case CLOCK_HFCLK_IN_96M:
            return {0x2F, 7};
        default:
            return {0x2C, 4};
    }
}

// The RTC block's clocks, each switched on only when it is off.
void rtc_clocks_on() {
    if (cpr_ctlapbclken_grctl__rtc_pclk_en__getf() == 0U) {
        cpr_ctlapbclken_grctl__rtc_pclk_en__setf(1);
    }
    if (cprao_aon_clken_grctl__rtc_clk_en__getf() == 0U) {
        cprao_aon_clken_grctl__rtc_clk_en__setf(1);
    }
}

enum class SoftLevel { Low, High, Toggle };

// Enables the always-on soft output of `pin` (0-39), then sets, clears or inverts its level.
void drive_soft_output(uint8_t pin, SoftLevel level) {
    if (pin > PWR_PWRKEY_PIN_LAST) {
        return;
    }
    rtc_clocks_on();
    const bool high = pin >= kPwrkeyHighPins;
    const uint32_t bit = high ? pin - kPwrkeyHighPins : pin;
    if (high) {
        rtc_pwrkey_ctrl3_set(rtc_pwrkey_ctrl3_get() | (1UL << (kSoftOutEnHighShift + bit)));
    } else {
        rtc_pwrkey_soft_ctrl0_set(rtc_pwrkey_soft_ctrl0_get() | (1UL << bit));
    }
    const uint32_t value = high ? rtc_pwrkey_ctrl3_get() : rtc_pwrkey_soft_ctrl1_get();
    const bool was_high = ((value >> bit) & 1U) != 0U;
    const bool set = level == SoftLevel::Toggle ? !was_high : level == SoftLevel::High;
    if (high) {
        rtc_pwrkey_ctrl3_set(with_bit(value, bit, set));
    } else {
        rtc_pwrkey_soft_ctrl1_set(with_bit(value, bit, set));
    }
}

}  // namespace

extern "C" {

void nw_pwr_vol_set(void) {
    const LdoLevels levels = ldo_levels(nw_clock_hfclk_in_get());
    cprao_aon_bbldo_adj_set(levels.bbldo_adj);
    cprao_aon_lpoldo_adj_set(levels.lpoldo_adj);
}

void nw_adc_powerdown(void) {
    nw_pwr_step_adc_pd(1);
}

void nw_adc_wakeup(void) {
    nw_pwr_step_adc_pd(0);
}

void nw_pwr_ao_timer_pclk32m_Set(void) {
    nw_pwr_step_ao_timer_32m();
}

void nw_pwr_aotimer_src_set32k(void) {
    nw_pwr_ao_timer_pclk32k_set();
}

void nw_pwr_aotimer_src_set32m(void) {
    nw_pwr_step_ao_timer_32m();
}

void nw_pwr_bor_on(void) {}

void nw_pwr_bor_off(void) {}

void nw_pwr_rc32k_calib_off(void) {
    rtc_rccal_en_set(0);
    rtc_rccal_inten_set(0);
}

void nw_pwr_dcdc_init(uint8_t vol_level) {
    cprao_aon_dcdc_ctr_reg1__dcdc_ctrl__setf(vol_level > 7U ? 7U : vol_level);
}

void nw_pwr_dcdc_open(void) {
    cprao_aon_dcdc_ctr_reg0__dcdc_en_soft__setf(1);
    cprao_aon_dcdc_ctr_reg0__dcdc_bg_en_soft__setf(1);
    cprao_aon_reg1__bb_coreldo_dcdc_sw_softsel__setf(1);
    cprao_aon_reg1__bb_coreldo_dcdc_sw_soft__setf(1);
    // Let the converter settle before the core supply switches over.
    volatile uint16_t dly = 0;
    while (dly < kDcdcSettleCount) {
        const uint16_t next = static_cast<uint16_t>(dly + 1U);
        dly = next;
    }
    cprao_aon_reg1__bb_coreldo_dcdc_sw_mux__setf(0);
}

void nw_pwr_dcdc_close(void) {
    nw_pwr_step_dcdc_close();
}

void nw_pwr_sleep_init(PWR_InitCfg_t *pwr_cfg) {
    cprao_aon_sys_time_set(kSysTime);
    if (pwr_cfg->pwr_sleep_mode == LIGHT_SLEEP_MODE) {
        nw_pwr_pd_lightsleep_set();
        nw_pwr_sleepsrc_mask_set(kSleepSourceMask);
    } else if (pwr_cfg->pwr_sleep_mode == DEEP_SLEEP_MODE) {
        nw_pwr_pd_deepsleep_set();
        delay_us(kDeepSleepSettleUs);
        nw_pwr_sleepsrc_mask_set(kSleepSourceMask);
    }
    nw_pwr_osc_off();
    nw_pwr_wake_it_set(pwr_cfg->pwr_wake_it_src);
}

void nw_pwr_gpio_sleep_config(void) {
    // puctrl_1 = 0xF; pull-down (the lower bit of each pair) for pins 32 to 39.
    cprao_aon_puctrl1_set(0x0005555FUL);
    NVIC_DisableIRQ(GPIO_IRQn);
    GPIO_InitCfg_t gpio_cfg = {0, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_PULLDOWN, NOT_INT};
    for (uint8_t i = 0; i < kParkedPins; ++i) {
        if (i == kConsoleTx || i == kConsoleRx) {
            continue;
        }
        if ((i == kLfXtalIn || i == kLfXtalOut) &&
            nw_clock_lfclk_src_get() == CLOCK_LFCLK_SRC_XTAL) {
            continue;
        }
        gpio_cfg.Pin = i;
        nw_gpio_init(&gpio_cfg);
    }
}

void nw_pwr_gpio_lightsleep_wake_config(uint8_t pin, uint8_t edge_it) {
    GPIO_InitCfg_t gpio_cfg = {pin, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_PULLUP, NOT_INT};
    if (edge_it == RIS_EDGE_INT) {
        gpio_cfg.Int = RIS_EDGE_INT;
        gpio_cfg.Pull = GPIO_PULLDOWN;
    } else if (edge_it == FAIL_EDGE_INT) {
        gpio_cfg.Int = FAIL_EDGE_INT;
        gpio_cfg.Pull = GPIO_PULLUP;
    }
    nw_gpio_init(&gpio_cfg);
    NVIC_EnableIRQ(GPIO_IRQn);
}

void nw_pwr_pwrkey_init(void) {
    cpr_ctlapbclken_grctl__rtc_pclk_en__setf(1);
    cprao_aon_clken_grctl__rtc_clk_en__setf(1);
    rtc_pwrkey_ctrl0_set(0);
    rtc_pwrkey_ctrl1_set(0);
    rtc_pwrkey_ctrl2_set(0);
    rtc_pwrkey_ctrl3_set(0);
}

void nw_pwr_pwrkey_deepsleep_wake_config(uint8_t pin, uint8_t level) {
    if (pin > PWR_PWRKEY_PIN_LAST) {
        return;
    }
    GPIO_InitCfg_t gpio_cfg = {pin, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_PULLUP, NOT_INT};
    const bool known_level =
        level == DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL || level == DEEP_SLEEP_GPIO_WAKE_LOW_LEVEL;
    if (level == DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL) {
        gpio_cfg.Pull = GPIO_PULLDOWN;
    }
    // Edge bit: 0 wakes on the high level, 1 on the low level; other levels leave it.
    const bool wake_low = level == DEEP_SLEEP_GPIO_WAKE_LOW_LEVEL;
    if (pin < kPwrkeyHighPins) {
        const uint32_t edge = rtc_pwrkey_ctrl0_get();
        rtc_pwrkey_ctrl0_set(known_level ? with_bit(edge, pin, wake_low) : edge);
        nw_gpio_init(&gpio_cfg);
        rtc_pwrkey_ctrl1_set(rtc_pwrkey_ctrl1_get() | (1UL << pin));
        rtc_pwrkey_ctrl2_set(POWKEY_INTEN_BIT);
    } else {
        const uint32_t bit = pin - kPwrkeyHighPins;
        const uint32_t ctrl3 = rtc_pwrkey_ctrl3_get();
        rtc_pwrkey_ctrl3_set(known_level ? with_bit(ctrl3, kEdgeHighShift + bit, wake_low) : ctrl3);
        const uint8_t val = rtc_pwrkey_ctrl3__powkey_en_h__getf();
        nw_gpio_init(&gpio_cfg);
        rtc_pwrkey_ctrl2_set(POWKEY_INTEN_BIT);
        rtc_pwrkey_ctrl3__powkey_en_h__setf(static_cast<uint8_t>(val | (1U << bit)));
    }
    NVIC_EnableIRQ(RTC_IRQn);
}

void nw_pwr_pwrkey_write_pin(uint8_t pin, uint8_t level) {
    drive_soft_output(pin, level != 0U ? SoftLevel::High : SoftLevel::Low);
}

void nw_pwr_pwrkey_toggle_pin(uint8_t pin) {
    drive_soft_output(pin, SoftLevel::Toggle);
}

}  // extern "C"
