/*
 * Mirrors the sleep interrupt mask into the core and turns pin levels into the RTC block's
 * power-key latch. The mask is copied at construction, on reset and when its register is written.
 * connect() subscribes to the RTC registers and the pins; both lead to check_power_keys(), which
 * reads all its inputs afresh. supplies() only formats stored register values.
 */
#include "models/power_model.h"

#include <cstdio>

#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"
#include "nwsim/chip.h"
#include "nwsim/register_fields.h"

namespace nwsim {
namespace {

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

const char *on_off(bool on) {
    return on ? "on" : "off";
}

}  // namespace

PowerModel::PowerModel(Chip &chip) : RegisterBank(chip, "CPRAO") {
    on_write(CPRAO_SLPCTL_INT_MASK_OFFSET, [this](const Write &) { update_wake_mask(); });
    update_wake_mask();
}

void PowerModel::on_reset() {
    update_wake_mask();
}

void PowerModel::update_wake_mask() {
    chip().core().wake_mask = peek(CPRAO_SLPCTL_INT_MASK_OFFSET);
}

// Drops the subscriptions of an earlier call first, so the early return leaves none behind;
// check_power_keys() relies on that, as it uses rtc_ without a null test.
void PowerModel::connect() {
    rtc_watch_.reset();
    pin_watch_.reset();
    rtc_ = dynamic_cast<RegisterBank *>(&chip().block("RTC"));
    if (rtc_ == nullptr) {
        return;  // plain RTC registers: no latch for the power keys to set
    }
    rtc_watch_ = rtc_->watch(RegisterBank::kEveryRegister, [this](std::uint32_t offset) {
        // Enabling a key or changing its wake level can set the latch without any pin edge, so
        // register changes trigger the check too.
        if (offset == RegisterBank::kEveryRegister || offset == RTC_PWRKEY_CTRL0_OFFSET ||
            offset == RTC_PWRKEY_CTRL1_OFFSET || offset == RTC_PWRKEY_CTRL2_OFFSET ||
            offset == RTC_PWRKEY_CTRL3_OFFSET) {
            check_power_keys();
        }
    });
    pin_watch_ = chip().pins().watch([this](unsigned pin, bool) {
        if (pin < kPowerKeyPins) {
            check_power_keys();
        }
    });
}

void PowerModel::check_power_keys() {
    const std::uint32_t control = rtc_->peek(RTC_PWRKEY_CTRL2_OFFSET);
    // A latch already set needs no second poke; this also ends the recursion should the poke below
    // reach the register watch.
    if ((control & POWKEY_INTEN_BIT) == 0 || (control & POWKEY_INTR_BIT) != 0) {
        return;
    }
    const std::uint32_t high = rtc_->peek(RTC_PWRKEY_CTRL3_OFFSET);
    // The high field is widened before the shift, so its bit 0 becomes bit 32, the enable of pin
    // 32.
    const std::uint64_t enabled =
        rtc_->peek(RTC_PWRKEY_CTRL1_OFFSET) |
        (std::uint64_t{reg::RTC_PWRKEY_CTRL3::powkey_en_h.get(high)} << 32);
    const std::uint64_t wake_low =
        rtc_->peek(RTC_PWRKEY_CTRL0_OFFSET) |
        (std::uint64_t{reg::RTC_PWRKEY_CTRL3::powkey_edge_h.get(high)} << 32);
    const std::uint64_t levels = chip().pins().levels();
    // The XOR gives 1 where a pin is at its wake level: level 1 with wake_low 0, or level 0 with
    // wake_low 1. Equal bits give 0.
    const std::uint64_t at_wake_level = (levels ^ wake_low) & enabled;
    if (at_wake_level != 0) {
        rtc_->poke(RTC_PWRKEY_CTRL2_OFFSET, control | POWKEY_INTR_BIT);
    }
}

std::string PowerModel::supplies() const {
    const std::uint32_t bbldo = peek(CPRAO_AON_BBLDO_ADJ_OFFSET);
    const std::uint32_t dcdc = peek(CPRAO_AON_DCDC_CTR_REG0_OFFSET);
    const std::uint32_t reg1 = peek(CPRAO_AON_REG1_OFFSET);
    const std::uint32_t switches = peek(CPRAO_AON_VDD_SWITCH_EN_OFFSET);
    const std::uint32_t isolation = peek(CPRAO_AON_VDD_ISO_EN_OFFSET);
    const bool dcdc_on = (dcdc & DCDC_EN_SOFT_BIT) != 0;
    const bool core_on_dcdc = dcdc_on && (reg1 & BB_CORELDO_DCDC_SW_SOFT_BIT) != 0 &&
                              (reg1 & BB_CORELDO_DCDC_SW_MUX_BIT) == 0;
    // One bit position serves both registers, so a domain can read "on isolated" or "off
    // isolated".
    const auto domain = [&](std::uint32_t bit) {
        return std::string((switches & bit) != 0 ? "on" : "off") +
               ((isolation & bit) != 0 ? " isolated" : "");
    };
    std::string text;
    text += "core LDO: work " + hex(reg::CPRAO_AON_BBLDO_ADJ::corelod_adj_work.get(bbldo)) +
            ", sleep " + hex(reg::CPRAO_AON_BBLDO_ADJ::corelod_adj_sleep.get(bbldo)) +
            "; low-power LDO " + hex(field(reg::CPRAO_AON_LPOLDO_ADJ::bb_lpoldo_adj)) + "\n";
    text += std::string("DCDC: ") + on_off(dcdc_on) + ", level " +
            std::to_string(field(reg::CPRAO_AON_DCDC_CTR_REG1::dcdc_ctrl)) +
            "; core supplied by the " + (core_on_dcdc ? "DCDC" : "LDO") + "\n";
    text += "domains: ROM " + domain(VDDROM_EN_BIT) + ", modem " + domain(VDDMDM_EN_BIT) +
            ", RF digital LDO " +
            on_off((peek(CPRAO_AON_CORELDO_EN_OFFSET) & BB_CORERFLDO_EN_BIT) != 0) + "\n";
    text += "wake mask: " + hex(peek(CPRAO_SLPCTL_INT_MASK_OFFSET)) + "\n";
    return text;
}

}  // namespace nwsim
