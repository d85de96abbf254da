// The chip's pads: which signal each pin carries and its internal pull resistors, as CPR and
// CPR-AO set them. Follows the multiplexer (CPR_CTL_MUXCTL1-3, pins 0-34) and the function
// selection (CPR_GPIO_FUN_SEL, pins 0-31) into the pin net's routes, and the pull enables
// (CPRAO_AON_PECTRL1/2, CPRAO_AON_PUCTRL1) into its "pulls" source. Both pulls on read low.
#pragma once

#include <vector>

#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class Pads {
  public:
    explicit Pads(Chip &chip);

    // The multiplexer and function selection values of a pin (0 where the pin has none).
    unsigned mux(unsigned pin) const;
    unsigned function(unsigned pin) const;
    // The pin's pull enables (up, down); pins 46 and 47 have none.
    bool pull_up(unsigned pin) const { return pull_enables(pin) & 2u; }
    bool pull_down(unsigned pin) const { return pull_enables(pin) & 1u; }

  private:
    unsigned pull_enables(unsigned pin) const;  // bit 1 up, bit 0 down
    void update_routes();
    void update_pulls();

    Chip &chip_;
    PinNet &pins_;
    RegisterBank &cpr_;
    RegisterBank &cprao_;
    Subscription holds_[2];  // of CPR and CPR-AO
    PinNet::Source pulls_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace nwsim
