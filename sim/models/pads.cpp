/*
 * Translates the pad settings held in CPR and CPRAO into pin net state. Watches on the multiplexer
 * and function registers lead to update_routes, and those on the pull registers to update_pulls;
 * both recompute every pin from the current register values, so the order of writes does not
 * matter. The query methods decode the same registers on demand, and no decoded copy is kept here.
 */
#include "models/pads.h"

#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_pads.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Every pin the function selection registers hold a field for decodes, not only those the driver
// programs.
constexpr unsigned kFunctionPins = NW_PAD_FUN_SEL_REGS * NW_PAD_FUN_SEL_PINS_PER_REG;
constexpr std::uint32_t kMuxOffsets[] = NW_PAD_MUX_OFFSETS;
constexpr std::uint32_t kPullOffsets[] = NW_PAD_PULL_OFFSETS;

}  // namespace

Pads::Pads(Chip &chip)
    : chip_(chip),
      pins_(chip.pins()),
      cpr_(chip.bank("CPR")),
      cprao_(chip.bank("CPRAO")),
      holds_{chip.hold("CPR"), chip.hold("CPRAO")},
      pulls_(pins_.add_source("pulls")) {
    for (std::uint32_t offset : kMuxOffsets) {
        subscriptions_.push_back(cpr_.watch(offset, [this](std::uint32_t) { update_routes(); }));
    }
    for (unsigned i = 0; i < NW_PAD_FUN_SEL_REGS; ++i) {
        subscriptions_.push_back(cpr_.watch(CPR_GPIO_FUN_SEL_ADDR(i) - NW_REG_CPR_BASE_ADDR,
                                            [this](std::uint32_t) { update_routes(); }));
    }
    // Acts only when the notice carries kEveryRegister itself instead of one register's offset;
    // the watches above handle single registers.
    subscriptions_.push_back(cpr_.watch(RegisterBank::kEveryRegister, [this](std::uint32_t o) {
        if (o == RegisterBank::kEveryRegister) {
            update_routes();
        }
    }));
    for (std::uint32_t offset : kPullOffsets) {
        subscriptions_.push_back(cprao_.watch(offset, [this](std::uint32_t) { update_pulls(); }));
    }
    subscriptions_.push_back(
        cprao_.watch(RegisterBank::kEveryRegister, [this](std::uint32_t) { update_pulls(); }));
    // Applies the register values as they stand at construction, without waiting for a write.
    update_routes();
    update_pulls();
}

unsigned Pads::mux(unsigned pin) const {
    // Pins without a field read as 0, which also keeps the index inside kMuxOffsets.
    if (pin >= NW_PAD_MUX_PINS) {
        return 0;
    }
    return (cpr_.peek(kMuxOffsets[pin / NW_PAD_MUX_PINS_PER_REG]) >>
            (NW_PAD_MUX_WIDTH * (pin % NW_PAD_MUX_PINS_PER_REG))) &
           NW_PAD_MUX_FIELD_MASK;
}

unsigned Pads::function(unsigned pin) const {
    if (pin >= kFunctionPins) {
        return 0;
    }
    const unsigned reg = pin / NW_PAD_FUN_SEL_PINS_PER_REG;
    return (cpr_.peek(CPR_GPIO_FUN_SEL_ADDR(reg) - NW_REG_CPR_BASE_ADDR) >>
            (NW_PAD_FUN_SEL_STRIDE * (pin % NW_PAD_FUN_SEL_PINS_PER_REG))) &
           NW_PAD_FUN_SEL_FIELD_MASK;
}

void Pads::update_routes() {
    for (unsigned pin = 0; pin < PinNet::kPins; ++pin) {
        int route = PinNet::kGpioRoute;
        const unsigned m = mux(pin);
        for (const PinAlternate &alt : pin_alternates()) {
            if (alt.pin == pin && alt.mux == m) {
                route = static_cast<int>(pins_.signal(alt.signal));
            }
        }
        const unsigned f = function(pin);
        // A matching multiplexer alternate outranks the function selection, which is consulted
        // only while the pin is still routed to GPIO. Function 0 leaves it there.
        if (route == PinNet::kGpioRoute && f != 0) {
            // A value no signal answers to still takes the pin away from GPIO.
            std::string name = "FUNCTION" + std::to_string(f);
            for (const PinFunction &fn : pin_functions()) {
                if (fn.value == f) {
                    name = fn.signal;
                }
            }
            route = static_cast<int>(pins_.signal(name));
        }
        pins_.set_route(pin, route);
    }
}

// Pull-up enable at bit 2i + 1 and pull-down enable at bit 2i; pins 0-15 and 16-31 in their own
// registers with i = pin & 15, pins from 32 after the 4-bit field of CPRAO_AON_PUCTRL1
// (i = (pin & 15) + 2). Pairs past bit 31 (pins 46, 47) do not exist.
unsigned Pads::pull_enables(unsigned pin) const {
    const unsigned reg = pin / NW_PAD_PULL_PINS_PER_REG;
    const unsigned shift = reg + 1 == NW_PAD_PULL_REGS ? NW_PAD_PULL_PAIR_SHIFT : 0;
    const unsigned pair = 2 * (pin % NW_PAD_PULL_PINS_PER_REG + shift);
    // Checked before the table is indexed and the value shifted. Pin 45 gives pair 2 * (13 + 2) =
    // 30, the last that fits; pin 46 gives 32 and returns 0.
    if (pin >= PinNet::kPins || reg >= NW_PAD_PULL_REGS || pair + 1 >= 32) {
        return 0;
    }
    return (cprao_.peek(kPullOffsets[reg]) >> pair) & 0x3u;
}

void Pads::update_pulls() {
    for (unsigned pin = 0; pin < PinNet::kPins; ++pin) {
        const unsigned enables = pull_enables(pin);
        // Pull-down wins when both enables are set: a value of 3 drives PullDown, although
        // GpioModel::pull reports UpAndDown for that pin.
        const Drive drive = (enables & 1u)   ? Drive::PullDown
                            : (enables & 2u) ? Drive::PullUp
                                             : Drive::None;
        pins_.drive(pulls_, pin, drive);
    }
}

}  // namespace nwsim
