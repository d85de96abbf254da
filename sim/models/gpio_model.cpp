#include "models/gpio_model.h"

#include <stdexcept>
#include <string>

#include "models/described_block.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

constexpr unsigned kGpioIrq = 3;  // GPIO_IRQn
constexpr std::uint64_t kPinMask = (std::uint64_t{1} << GpioModel::kPins) - 1;

// Word ranges of the register arrays: first offset and number of words.
struct Array {
    std::uint32_t first;
    unsigned words;
    bool holds(std::uint32_t offset) const { return offset - first < 4u * words; }
    unsigned index(std::uint32_t offset) const { return (offset - first) / GPIO_REG_SIZE; }
};
constexpr Array kData{GPIO_PORT_DR_OFFSET, 3};
constexpr Array kDirection{GPIO_PORT_DDR_OFFSET, 3};
constexpr Array kExtPort{GPIO_EXT_PORT_OFFSET, 2};
constexpr Array kIntrCtrl{GPIO_INTR_CTRL_OFFSET, 12};
constexpr Array kIntrMask{GPIO_INTR_MASK_C_OFFSET, 3};
constexpr Array kIntrClear{GPIO_INTR_CLR_OFFSET, 2};
constexpr Array kIntrStatus{GPIO_INTR_STATUS_C_OFFSET, 2};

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

// The lower halves of three registers with a write-enable half, as one 48-pin mask.
std::uint64_t gather(const RegisterFile &file, std::uint32_t first) {
    std::uint64_t pins = 0;
    for (unsigned k = 0; k < 3; ++k) {
        pins |= std::uint64_t{file.peek(first + GPIO_REG_SIZE * k) & 0xFFFFu} << (16 * k);
    }
    return pins;
}

struct PullMasks {
    std::uint64_t up = 0;
    std::uint64_t down = 0;
};

// Pull-up enable at bit 2i + 1 and pull-down enable at bit 2i of a pull register, for pin
// `first_pin + n` at pair `first_pair + n`; pairs beyond bit 31 do not exist.
void add_pulls(PullMasks &masks, std::uint32_t reg, unsigned first_pin, unsigned first_pair) {
    for (unsigned n = 0; n < 16 && 2 * (first_pair + n) + 1 < 32; ++n) {
        const unsigned pair = 2 * (first_pair + n);
        const std::uint64_t pin = std::uint64_t{1} << (first_pin + n);
        if ((reg >> (pair + 1)) & 1u) {
            masks.up |= pin;
        }
        if ((reg >> pair) & 1u) {
            masks.down |= pin;
        }
    }
}

PullMasks pull_masks(Chip &chip) {
    Peripheral &cprao = chip.block("CPRAO");
    PullMasks masks;
    add_pulls(masks, cprao.read(CPRAO_AON_PECTRL1_OFFSET), 0, 0);
    add_pulls(masks, cprao.read(CPRAO_AON_PECTRL2_OFFSET), 16, 0);
    // Pins from 32 take the pairs after the register's own 4-bit field: pin 32 at bits 5:4.
    add_pulls(masks, cprao.read(CPRAO_AON_PUCTRL1_OFFSET), 32, PUCTRL_1_WIDTH / 2);
    return masks;
}

}  // namespace

GpioModel::GpioModel(Chip &chip)
    : RegisterFile(NW_REG_GPIO_BASE_ADDR, described_block(NW_REG_GPIO_BASE_ADDR).size),
      chip_(chip) {}

std::uint64_t GpioModel::directions() const {
    return gather(*this, GPIO_PORT_DDR_OFFSET);
}

std::uint64_t GpioModel::output_values() const {
    return gather(*this, GPIO_PORT_DR_OFFSET);
}

std::uint64_t GpioModel::masked() const {
    return gather(*this, GPIO_INTR_MASK_C_OFFSET);
}

// Every pin's level: outputs show their data bit, driven inputs their external level, other
// inputs their pull (a floating pin, or one with both pulls on, reads 0).
std::uint64_t GpioModel::levels() {
    const std::uint64_t outputs = directions();
    const PullMasks pulls = pull_masks(chip_);
    const std::uint64_t pulled_high = pulls.up & ~pulls.down;
    const std::uint64_t inputs = ~outputs;
    return ((outputs & output_values()) | (inputs & driven_ & driven_levels_) |
            (inputs & ~driven_ & pulled_high)) &
           kPinMask;
}

std::uint32_t GpioModel::read(std::uint32_t offset) {
    offset &= ~3u;
    if (kExtPort.holds(offset)) {
        return static_cast<std::uint32_t>(levels() >> (32 * kExtPort.index(offset)));
    }
    if (kIntrStatus.holds(offset)) {
        return static_cast<std::uint32_t>(status_ >> (32 * kIntrStatus.index(offset)));
    }
    return RegisterFile::read(offset);
}

void GpioModel::write(std::uint32_t offset, std::uint32_t value) {
    offset &= ~3u;
    if (kData.holds(offset) || kDirection.holds(offset)) {
        const std::uint64_t level_before = levels();
        const std::uint64_t outputs_before = directions();
        const std::uint64_t values_before = output_values();
        RegisterFile::write(offset, value);
        const std::uint64_t outputs = directions();
        const std::uint64_t values = output_values();
        changed_levels(level_before, levels());
        // Pins the chip started or stopped driving, or drives at a new level.
        const std::uint64_t drive_changed =
            (outputs ^ outputs_before) | (outputs & (values ^ values_before));
        if (drive_changed != 0 && !observers_.empty()) {
            const auto observers = observers_;
            for (unsigned pin = 0; pin < kPins; ++pin) {
                if ((drive_changed >> pin) & 1u) {
                    for (const auto &[id, observer] : observers) {
                        observer(pin, is_output(pin), level(pin));
                    }
                }
            }
        }
        return;
    }
    if (kIntrClear.holds(offset)) {
        status_ &= ~(std::uint64_t{value} << (32 * kIntrClear.index(offset)));
        update_irq();
        return;
    }
    if (kExtPort.holds(offset) || kIntrStatus.holds(offset)) {
        return;  // read only
    }
    RegisterFile::write(offset, value);
    if (kIntrMask.holds(offset)) {
        update_irq();
    }
}

void GpioModel::reset() {
    RegisterFile::reset();
    status_ = 0;
    update_irq();
}

// Latches the edges of pins whose interrupt is enabled for them.
void GpioModel::changed_levels(std::uint64_t before, std::uint64_t after) {
    const std::uint64_t rising = ~before & after;
    const std::uint64_t falling = before & ~after;
    const std::uint64_t changed = rising | falling;
    for (unsigned pin = 0; pin < kPins; ++pin) {
        const std::uint64_t bit = std::uint64_t{1} << pin;
        if ((changed & bit) == 0) {
            continue;
        }
        const std::uint32_t field =
            (peek(GPIO_INTR_CTRL_OFFSET + GPIO_REG_SIZE * (pin / 4)) >> (4 * (pin % 4))) & 0xFu;
        if ((field & kModeEnable) == 0) {
            continue;
        }
        const std::uint32_t mode = field >> 1;
        const bool on_rising = mode == kModeRising || mode == kModeBothEdges;
        const bool on_falling = mode == kModeFalling || mode == kModeBothEdges;
        if ((on_rising && (rising & bit)) || (on_falling && (falling & bit))) {
            status_ |= bit;
        }
    }
    update_irq();
}

// The line is asserted while a latched pin is not masked.
void GpioModel::update_irq() {
    chip_.set_irq_line(kGpioIrq, (status_ & ~masked()) != 0);
}

void GpioModel::drive_input(unsigned pin, bool level) {
    check_pin(pin);
    const std::uint64_t before = levels();
    const std::uint64_t bit = std::uint64_t{1} << pin;
    driven_ |= bit;
    driven_levels_ = level ? (driven_levels_ | bit) : (driven_levels_ & ~bit);
    changed_levels(before, levels());
}

void GpioModel::release_input(unsigned pin) {
    check_pin(pin);
    const std::uint64_t before = levels();
    driven_ &= ~(std::uint64_t{1} << pin);
    changed_levels(before, levels());
}

bool GpioModel::level(unsigned pin) {
    check_pin(pin);
    return (levels() >> pin) & 1u;
}

bool GpioModel::is_output(unsigned pin) const {
    check_pin(pin);
    return (directions() >> pin) & 1u;
}

Pull GpioModel::pull(unsigned pin) {
    check_pin(pin);
    const PullMasks pulls = pull_masks(chip_);
    const bool up = (pulls.up >> pin) & 1u;
    const bool down = (pulls.down >> pin) & 1u;
    if (up && down) {
        return Pull::UpAndDown;
    }
    return up ? Pull::Up : (down ? Pull::Down : Pull::None);
}

PinState GpioModel::pin_state(unsigned pin) {
    check_pin(pin);
    Peripheral &cpr = chip_.block("CPR");
    PinState state;
    state.output = is_output(pin);
    state.level = level(pin);
    state.driven = (driven_ >> pin) & 1u;
    state.pull = pull(pin);
    // Two bits per pin, 16 pins per register; the third register serves pins 32-34.
    if (pin < 35) {
        const std::uint32_t mux_offset[] = {CPR_CTL_MUXCTL1_OFFSET, CPR_CTL_MUXCTL2_OFFSET,
                                            CPR_CTL_MUXCTL3_OFFSET};
        state.mux = (cpr.read(mux_offset[pin / 16]) >> (2 * (pin % 16))) & 0x3u;
    }
    // Four pins per register, a 5-bit field every 8 bits.
    if (pin < 32) {
        const std::uint32_t fun_sel = cpr.read(CPR_GPIO_FUN_SEL_OFFSET + 4 * (pin / 4));
        state.function = (fun_sel >> (8 * (pin % 4))) & (GPIO_FUN_SEL0_MASK >> GPIO_FUN_SEL0_LSB);
    }
    return state;
}

std::size_t GpioModel::add_output_observer(OutputObserver observer) {
    const std::size_t id = next_observer_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void GpioModel::remove_output_observer(std::size_t id) {
    observers_.erase(id);
}

GpioModel &gpio_model(Chip &chip) {
    auto *model = dynamic_cast<GpioModel *>(&chip.block("GPIO"));
    if (model == nullptr) {
        throw std::logic_error("GPIO has no GPIO model");
    }
    return *model;
}

}  // namespace nwsim
