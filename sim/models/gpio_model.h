// The GPIO block (block "GPIO", interrupt line 3): 48 pins with output level and direction
// (write-enable halves), the pin levels, debounce and interrupt mask registers, per-pin edge
// interrupts latched into a status register and cleared by writing ones. A pin's level is its
// output value when it is an output; an input follows what drives it from outside, or else its
// pull resistor in CPR-AO. The pin multiplexer and function selection live in CPR; pin_state()
// reports them with the pin's direction, level and pull. See docs/models.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "nwsim/register_file.h"

namespace nwsim {

class Chip;

enum class Pull : std::uint8_t { None, Up, Down, UpAndDown };

struct PinState {
    bool output = false;    // direction: GPIO_PORT_DDR
    bool level = false;     // the level GPIO_EXT_PORT reads
    bool driven = false;    // driven from outside (GpioModel::drive_input)
    unsigned mux = 0;       // multiplexer field in CPR_CTL_MUXCTL1/2/3 (pins 0-34, else 0)
    unsigned function = 0;  // function selection in CPR_GPIO_FUN_SEL (pins 0-31, else 0)
    Pull pull = Pull::None;
};

class GpioModel : public RegisterFile {
  public:
    static constexpr unsigned kPins = 48;
    // Called when the chip starts or stops driving a pin, or changes the level it drives:
    // `output` is the pin's direction, `level` its new level.
    using OutputObserver = std::function<void(unsigned pin, bool output, bool level)>;

    explicit GpioModel(Chip &chip);

    std::uint32_t read(std::uint32_t offset) override;
    void write(std::uint32_t offset, std::uint32_t value) override;
    // Registers and interrupt status to their reset values; what drives the pins from outside
    // stays, as the devices on the board do not reset with the chip.
    void reset() override;

    // The outside world. An external drive takes effect while the pin is an input.
    void drive_input(unsigned pin, bool level);
    void release_input(unsigned pin);

    bool level(unsigned pin);
    bool is_output(unsigned pin) const;
    Pull pull(unsigned pin);
    PinState pin_state(unsigned pin);
    // Latched edge interrupts, bit n for pin n.
    std::uint64_t interrupt_status() const { return status_; }

    std::size_t add_output_observer(OutputObserver observer);
    void remove_output_observer(std::size_t id);

  private:
    std::uint64_t levels();
    std::uint64_t directions() const;
    std::uint64_t output_values() const;
    std::uint64_t masked() const;
    void changed_levels(std::uint64_t before, std::uint64_t after);
    void update_irq();

    Chip &chip_;
    std::uint64_t driven_ = 0;         // pins driven from outside
    std::uint64_t driven_levels_ = 0;  // their levels
    std::uint64_t status_ = 0;
    std::map<std::size_t, OutputObserver> observers_;
    std::size_t next_observer_ = 1;
};

// The GPIO model the chip installed.
GpioModel &gpio_model(Chip &chip);

}  // namespace nwsim
