#include "board/pads.h"

#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

constexpr unsigned kMuxPins = 35;       // CPR_CTL_MUXCTL1-3
constexpr unsigned kFunctionPins = 32;  // CPR_GPIO_FUN_SEL(0-7), four pins each
constexpr std::uint32_t kMuxOffsets[] = {CPR_CTL_MUXCTL1_OFFSET, CPR_CTL_MUXCTL2_OFFSET,
                                         CPR_CTL_MUXCTL3_OFFSET};
constexpr std::uint32_t kFunctionMask = GPIO_FUN_SEL0_MASK >> GPIO_FUN_SEL0_LSB;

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
    for (unsigned i = 0; i < kFunctionPins / 4; ++i) {
        subscriptions_.push_back(cpr_.watch(CPR_GPIO_FUN_SEL_OFFSET + 4 * i,
                                            [this](std::uint32_t) { update_routes(); }));
    }
    subscriptions_.push_back(cpr_.watch(RegisterBank::kEveryRegister, [this](std::uint32_t o) {
        if (o == RegisterBank::kEveryRegister) {
            update_routes();
        }
    }));
    for (std::uint32_t offset :
         {CPRAO_AON_PECTRL1_OFFSET, CPRAO_AON_PECTRL2_OFFSET, CPRAO_AON_PUCTRL1_OFFSET,
          static_cast<std::uint32_t>(RegisterBank::kEveryRegister)}) {
        subscriptions_.push_back(cprao_.watch(offset, [this](std::uint32_t) { update_pulls(); }));
    }
    update_routes();
    update_pulls();
}

unsigned Pads::mux(unsigned pin) const {
    if (pin >= kMuxPins) {
        return 0;
    }
    return (cpr_.peek(kMuxOffsets[pin / 16]) >> (2 * (pin % 16))) & 0x3u;
}

unsigned Pads::function(unsigned pin) const {
    if (pin >= kFunctionPins) {
        return 0;
    }
    return (cpr_.peek(CPR_GPIO_FUN_SEL_OFFSET + 4 * (pin / 4)) >> (8 * (pin % 4))) & kFunctionMask;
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
    constexpr std::uint32_t kRegisters[] = {CPRAO_AON_PECTRL1_OFFSET, CPRAO_AON_PECTRL2_OFFSET,
                                            CPRAO_AON_PUCTRL1_OFFSET};
    const unsigned pair = 2 * ((pin & 15) + (pin >= 32 ? PUCTRL_1_WIDTH / 2 : 0));
    if (pin >= PinNet::kPins || pair + 1 >= 32) {
        return 0;
    }
    return (cprao_.peek(kRegisters[pin / 16]) >> pair) & 0x3u;
}

void Pads::update_pulls() {
    for (unsigned pin = 0; pin < PinNet::kPins; ++pin) {
        const unsigned enables = pull_enables(pin);
        const Drive drive = (enables & 1u)   ? Drive::PullDown
                            : (enables & 2u) ? Drive::PullUp
                                             : Drive::None;
        pins_.drive(pulls_, pin, drive);
    }
}

}  // namespace nwsim
