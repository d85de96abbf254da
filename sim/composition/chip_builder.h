// Composes a virtual chip from the board table: the models asked for, the blocks they follow, and
// what every block needs (the system control space, CPR, CPR-AO and the pads). Blocks not asked
// for keep plain registers: their reset values and access rules, no behaviour.
//
//     nwsim::Chip chip{nwsim::ChipBuilder().with("UART0").with("TIMER0")};
//     auto whole = nwsim::ChipBuilder::board().build();
#pragma once

#include <memory>
#include <set>
#include <string>

#include "nwsim/chip.h"

namespace nwsim {

class ChipBuilder : public Composition {
  public:
    // Every model of the board table: the chip nwsim runs.
    static ChipBuilder board();

    // Adds a block instance of the board table ("UART0", "PWM3", "RTC"); throws std::out_of_range
    // for a name the table does not have.
    ChipBuilder &with(const std::string &instance);

    std::unique_ptr<Chip> build() const { return std::make_unique<Chip>(*this); }
    void compose(Chip &chip) const override;

  private:
    std::set<std::string> selected_;
};

}  // namespace nwsim
