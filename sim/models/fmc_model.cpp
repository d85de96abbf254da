/*
 * Connects a serial port to the program flash and decides when the flash window can be read.
 * Register writes set up the port, whose callbacks pass selection and frames on to the flash.
 * Changes of the flash's state and of CPR_FMC_CTL both lead to update_window(), which works the
 * answer out afresh from current state, so neither source has to know about the other.
 */
#include "models/fmc_model.h"

#include "nwsim/serial_flash.h"
#include "nw_reg_cpr.h"
#include "nw_reg_fmc.h"
#include "nw_reg_rf.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// The port as the boot loader leaves it: 32-bit frames, serial clock / 2, slave select 0, on.
constexpr std::uint32_t kBootFrame = DFS_MASK;
constexpr std::uint32_t kBootBaud = 2;
// CPR_FMC_CTL as the boot loader leaves it: cache and port out of reset, clocks on, execute in
// place enabled.
constexpr std::uint32_t kBootControl = FMC_CACHE_RSTN_BIT | FMC_SSI_RSTN_BIT | FMC_SS_IN_N_BIT |
                                       FMC_RET_1N_BIT | FMC_MCLK_EN_BIT | FMC_HCLK_EN_BIT;
// Both clocks are needed, hence the comparison with the whole mask in update_window().
constexpr std::uint32_t kClocks = FMC_MCLK_EN_BIT | FMC_HCLK_EN_BIT;

}  // namespace

FmcModel::FmcModel(Chip &chip)
    : RegisterBank(chip, "FMC"), flash_(chip.program_flash()), port_(chip.time(), kFifoDepth) {
    port_.connect({[this](bool selected) { flash_.select(selected); },
                   [this](std::uint32_t mosi, unsigned bits, unsigned mode) {
                       return flash_.exchange(mosi, bits, mode);
                   }});
    on_write(FMC_CTRL0_OFFSET, [this](const Write &) { apply_frame(); });
    on_write(FMC_BAUD_OFFSET, [this](const Write &) { apply_frame(); });
    on_write(FMC_EN_OFFSET, [this](const Write &w) { port_.enable((w.value & SSIC_EN_BIT) != 0); });
    on_write(FMC_DATA_OFFSET, [this](const Write &w) { port_.push(w.written); });
    on_read(FMC_DATA_OFFSET, [this](std::uint32_t) { return port_.pop(); });
    // Status is worked out from the port at each read; an idle port with empty FIFOs reads as TFE
    // alone.
    on_read(FMC_STS_OFFSET, [this](std::uint32_t) {
        return (port_.busy() ? BUSY_BIT : 0u) | (port_.tx_level() == 0 ? TFE_BIT : 0u) |
               (port_.rx_level() != 0 ? RFNE_BIT : 0u);
    });
    flash_.set_state_listener([this] { update_window(); });
    cpr_subscription_ =
        chip.bank("CPR").watch(CPR_FMC_CTL_OFFSET, [this](std::uint32_t) { update_window(); });
    // Has to come before boot_state(), which ends by judging the window from this register.
    chip.bank("CPR").poke(CPR_FMC_CTL_OFFSET, kBootControl);
    boot_state();
}

FmcModel::~FmcModel() {
    // The flash belongs to the chip, and its listener captures this model, so it is removed before
    // the model goes.
    flash_.set_state_listener({});
}

void FmcModel::on_reset() {
    // The flash and CPR_FMC_CTL are restored first because boot_state() derives the window from
    // both.
    flash_.power_on();
    chip().bank("CPR").poke(CPR_FMC_CTL_OFFSET, kBootControl);
    boot_state();
}

void FmcModel::boot_state() {
    store(FMC_CTRL0_OFFSET, kBootFrame);
    store(FMC_BAUD_OFFSET, kBootBaud);
    store(FMC_SE_OFFSET, SS0_BIT);
    store(FMC_EN_OFFSET, SSIC_EN_BIT);
    // Brings the port itself into line with the values just stored.
    apply_frame();
    port_.enable(true);
    update_window();
}

void FmcModel::apply_frame() {
    // The field holds the length less one: 31 means 32 bits, which at divider 2 take 64 core
    // cycles per frame. Divider 0 gives a frame time of 0, the stopped clock.
    const unsigned bits = (peek(FMC_CTRL0_OFFSET) & DFS_MASK) + 1;
    const std::uint32_t divider = peek(FMC_BAUD_OFFSET) & SCKDV_MASK;
    port_.set_frame(bits, 0, Cycles{bits} * divider);
}

void FmcModel::update_window() {
    const std::uint32_t control = chip().bank("CPR").peek(CPR_FMC_CTL_OFFSET);
    const bool xip_path = (control & FMC_XIP_DISABLE_BIT) == 0 && (control & kClocks) == kClocks;
    chip().set_flash_window_readable(!flash_.busy() && !flash_.powered_down() && xip_path);
}

BleCommonModel::BleCommonModel(Chip &chip) : RegisterBank(chip, "BLE_COMN") {
    on_read(BLE_COMN_AGC_REG_OUT0_OFFSET, [this](std::uint32_t offset) {
        // Looked up at each read, so this block can be built before the flash controller. If the
        // block there is of another type, the cast gives null and the stored value is returned
        // unchanged.
        auto *fmc = dynamic_cast<FmcModel *>(&this->chip().block("FMC"));
        const bool idle = fmc != nullptr && fmc->idle();
        return peek(offset) | (idle ? FMC_IDLE_STATUS_BIT : 0u);
    });
}

}  // namespace nwsim
