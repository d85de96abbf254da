// The GPIO block (block "GPIO", interrupt line 3): 48 pins with output level and direction
// (write-enable halves), the pin levels, debounce and interrupt mask registers, and per-pin edge
// interrupts latched into a status register and cleared by writing ones.
//
// The block drives the pin net: a pin that is an output and routed to GPIO is driven at its data
// bit. GPIO_EXT_PORT reads the pins' resolved levels, whatever drives them, and every change of a
// pin's level is an edge for the interrupt logic (an output pin whose interrupt is enabled latches
// its own edges; a pull change on an undriven input is an edge too). See docs/models.md.
#pragma once

#include <cstdint>

#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

enum class Pull : std::uint8_t { None, Up, Down, UpAndDown };

struct PinState {
    bool output = false;    // direction: GPIO_PORT_DDR
    bool level = false;     // the resolved pin level (what GPIO_EXT_PORT reads)
    bool driven = false;    // driven from outside the chip (drive_input)
    unsigned mux = 0;       // multiplexer field in CPR_CTL_MUXCTL1/2/3 (pins 0-34, else 0)
    unsigned function = 0;  // function selection in CPR_GPIO_FUN_SEL (pins 0-31, else 0)
    Pull pull = Pull::None;
};

class GpioModel : public RegisterBank {
  public:
    static constexpr unsigned kPins = PinNet::kPins;

    explicit GpioModel(Chip &chip);

    // A test bench driving pins from outside (its own pin-net source, "bench").
    void drive_input(unsigned pin, bool level);
    void release_input(unsigned pin);

    bool level(unsigned pin) const;
    bool is_output(unsigned pin) const;
    Pull pull(unsigned pin) const;
    PinState pin_state(unsigned pin) const;
    // Latched edge interrupts, bit n for pin n.
    std::uint64_t interrupt_status() const;

  private:
    void on_reset() override;
    std::uint64_t directions() const;
    std::uint64_t output_values() const;
    std::uint64_t masked() const;
    void drive_outputs();
    void pin_changed(unsigned pin, bool level);
    void update_irq();

    PinNet &pins_;
    PinNet::Source output_;  // the block's outputs
    PinNet::Source bench_;   // drive_input()
    std::uint64_t driven_outputs_ = 0;
    std::uint64_t output_levels_ = 0;
    Subscription pin_subscription_;
};

}  // namespace nwsim
