/*
 * Connects the GPIO registers to the pin net in both directions. Data and direction writes reach
 * the net through drive_outputs, which compares them with the last driven state and passes on just
 * the differences. Level changes come back through the watch into pin_changed, which latches
 * enabled edges in the status register, and update_irq then derives the interrupt line from status
 * and mask. Settings stay in the register bank and are read with peek when needed. Test benches
 * drive pins through a second source, separate from the block's own outputs.
 */
#include "models/gpio_model.h"

#include <stdexcept>
#include <string>

#include "models/pads.h"
#include "nw_reg_gpio.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Cuts off the bits past the last pin, for which the second 32-bit status word still has room.
constexpr std::uint64_t kPinMask = (std::uint64_t{1} << GpioModel::kPins) - 1;
constexpr unsigned kHalfWordRegisters = 3;  // data, direction, mask: 16 pins each
constexpr unsigned kWordRegisters = 2;      // levels, status, clear: 32 pins each

// A pin's 4-bit field in GPIO_INTR_CTRL: bit 0 enables, bits 3:1 choose the edges.
constexpr std::uint32_t kModeEnable = 0x1;
constexpr std::uint32_t kModeRising = 2;
constexpr std::uint32_t kModeFalling = 3;
constexpr std::uint32_t kModeBothEdges = 4;

void check_pin(unsigned pin) {
    if (pin >= GpioModel::kPins) {
        throw std::out_of_range("no GPIO pin " + std::to_string(pin));
    }
}

}  // namespace

GpioModel::GpioModel(Chip &chip)
    : RegisterBank(chip, "GPIO"),
      pins_(chip.pins()),
      output_(pins_.add_source("gpio", true)),
      bench_(pins_.add_source("bench")) {
    auto outputs_changed = [this](const Write &) { drive_outputs(); };
    on_write(GPIO_PORT_DR_OFFSET, kHalfWordRegisters, GPIO_REG_SIZE, outputs_changed);
    on_write(GPIO_PORT_DDR_OFFSET, kHalfWordRegisters, GPIO_REG_SIZE, outputs_changed);
    on_read(GPIO_EXT_PORT_OFFSET, kWordRegisters, GPIO_REG_SIZE, [this](std::uint32_t offset) {
        const unsigned k = (offset - GPIO_EXT_PORT_OFFSET) / GPIO_REG_SIZE;
        return static_cast<std::uint32_t>(pins_.levels() >> (32 * k));
    });
    on_write(GPIO_INTR_CLR_OFFSET, kWordRegisters, GPIO_REG_SIZE, [this](const Write &w) {
        const std::uint32_t k = (w.offset - GPIO_INTR_CLR_OFFSET) / GPIO_REG_SIZE;
        clear_bits(GPIO_INTR_STATUS_C_OFFSET + GPIO_REG_SIZE * k, w.written);
        update_irq();
    });
    // The mask gates the line alone: pin_changed latches masked edges too, so unmasking a pin with
    // a latched edge asserts the line at once.
    on_write(GPIO_INTR_MASK_C_OFFSET, kHalfWordRegisters, GPIO_REG_SIZE,
             [this](const Write &) { update_irq(); });
    pin_subscription_ = pins_.watch([this](unsigned pin, bool level) { pin_changed(pin, level); });
}

void GpioModel::on_reset() {
    // The remembered driven state is not zeroed first: its difference from the reset registers
    // tells drive_outputs which pins to release.
    drive_outputs();
}

// The lower halves of three registers with a write-enable half, as one 48-pin mask.
static std::uint64_t gather(const RegisterBank &bank, std::uint32_t first) {
    std::uint64_t pins = 0;
    for (unsigned k = 0; k < kHalfWordRegisters; ++k) {
        // Widened to 64 bits before the shift, since k = 2 shifts by 32. A low half of 0x8001 at k
        // = 1 gives pins 16 and 31.
        pins |= std::uint64_t{bank.peek(first + GPIO_REG_SIZE * k) & 0xFFFFu} << (16 * k);
    }
    return pins;
}

std::uint64_t GpioModel::directions() const {
    return gather(*this, GPIO_PORT_DDR_OFFSET);
}

std::uint64_t GpioModel::output_values() const {
    return gather(*this, GPIO_PORT_DR_OFFSET);
}

std::uint64_t GpioModel::masked() const {
    return gather(*this, GPIO_INTR_MASK_C_OFFSET);
}

std::uint64_t GpioModel::interrupt_status() const {
    return (std::uint64_t{peek(GPIO_INTR_STATUS_C_OFFSET + GPIO_REG_SIZE)} << 32 |
            peek(GPIO_INTR_STATUS_C_OFFSET)) &
           kPinMask;
}

// Drives every output pin at its data bit and releases the inputs.
void GpioModel::drive_outputs() {
    const std::uint64_t outputs = directions();
    // Data bits of input pins are masked out, so writing them drives nothing until the direction
    // changes. With outputs 0b11 and values going from 0b01 to 0b11, changed is 0b10 and only pin
    // 1 is driven again.
    const std::uint64_t values = output_values() & outputs;
    const std::uint64_t changed = (outputs ^ driven_outputs_) | (values ^ output_levels_);
    driven_outputs_ = outputs;
    output_levels_ = values;
    for (unsigned pin = 0; pin < kPins && changed != 0; ++pin) {
        if ((changed >> pin) & 1u) {
            const bool out = (outputs >> pin) & 1u;
            pins_.drive(output_, pin,
                        !out ? Drive::None : (((values >> pin) & 1u) ? Drive::High : Drive::Low));
        }
    }
}

// Latches an edge of a pin whose interrupt is enabled for it.
void GpioModel::pin_changed(unsigned pin, bool level) {
    // Edges that arrive while the block is not running are dropped, not latched later.
    if (!running()) {
        return;
    }
    // Eight fields fill a register's 32 bits, but the code places four pins in each, 4 bits apart:
    // pin 37 uses register 9, bits 7:4. A field of 0x9 is enabled with mode 4, both edges, and
    // latches bit 5 of status word 1.
    const std::uint32_t field =
        (peek(GPIO_INTR_CTRL_OFFSET + GPIO_REG_SIZE * (pin / 4)) >> (4 * (pin % 4))) & 0xFu;
    if ((field & kModeEnable) == 0) {
        return;
    }
    const std::uint32_t mode = field >> 1;
    const bool on_rising = mode == kModeRising || mode == kModeBothEdges;
    const bool on_falling = mode == kModeFalling || mode == kModeBothEdges;
    if ((level && on_rising) || (!level && on_falling)) {
        set_bits(GPIO_INTR_STATUS_C_OFFSET + GPIO_REG_SIZE * (pin / 32), 1u << (pin % 32));
        update_irq();
    }
}

// The line is asserted while a latched pin is not masked.
void GpioModel::update_irq() {
    set_irq((interrupt_status() & ~masked()) != 0);
}

void GpioModel::drive_input(unsigned pin, bool level) {
    check_pin(pin);
    pins_.drive(bench_, pin, level ? Drive::High : Drive::Low);
}

void GpioModel::release_input(unsigned pin) {
    check_pin(pin);
    pins_.drive(bench_, pin, Drive::None);
}

bool GpioModel::level(unsigned pin) const {
    check_pin(pin);
    return pins_.level(pin);
}

bool GpioModel::is_output(unsigned pin) const {
    check_pin(pin);
    return (directions() >> pin) & 1u;
}

Pull GpioModel::pull(unsigned pin) const {
    check_pin(pin);
    // The cast is there to call chip() from a const method; the const reference keeps the access
    // to reading.
    const Pads &pads = const_cast<GpioModel *>(this)->chip().pads();
    const bool up = pads.pull_up(pin);
    const bool down = pads.pull_down(pin);
    return up && down ? Pull::UpAndDown : up ? Pull::Up : down ? Pull::Down : Pull::None;
}

PinState GpioModel::pin_state(unsigned pin) const {
    check_pin(pin);
    const Pads &pads = const_cast<GpioModel *>(this)->chip().pads();
    PinState state;
    state.output = is_output(pin);
    state.level = level(pin);
    // Looks at the bench source alone, so a pin driven just by the block's own output reports
    // false.
    state.driven = pins_.driving(bench_, pin) != Drive::None;
    state.pull = pull(pin);
    state.mux = pads.mux(pin);
    state.function = pads.function(pin);
    return state;
}

}  // namespace nwsim
