// The virtual nw40xx chip without its processor: virtual time, the bus with RAM, the
// execute-in-place window, every peripheral block of the memory map and the system control space.
// The host back-end of the kit drives it directly; the instruction-set simulator drives it through
// its core.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nwsim/bus.h"
#include "nwsim/clock.h"
#include "nwsim/clocks.h"
#include "nwsim/register_file.h"

namespace nwsim {

inline constexpr std::uint32_t kRamBase = 0x10000000;
inline constexpr std::uint32_t kRamSize = 64 * 1024;
inline constexpr std::uint32_t kXipBase = 0x11000000;
inline constexpr std::uint32_t kXipSize = 512 * 1024;
inline constexpr std::uint32_t kScsBase = 0xE000E000;
inline constexpr std::uint32_t kScsSize = 0x1000;

// Processor state that lives outside the instruction-set simulator, so that the host back-end's
// core intrinsics and the simulated core share it.
struct CoreState {
    bool primask = false;      // interrupts masked
    std::uint64_t sleeps = 0;  // WFI/WFE executed
    // Whether an interrupt is pending that would wake a sleeping core (PRIMASK not counted); set
    // by the interrupt controller when one is installed.
    std::function<bool()> wake_up_pending;
};

class Chip {
  public:
    Chip();
    Chip(const Chip &) = delete;
    Chip &operator=(const Chip &) = delete;

    Clock &clock() { return clock_; }
    Bus &bus() { return bus_; }
    CoreState &core() { return core_; }
    // Clock settings the peripheral models read (the high-frequency clock).
    ChipClocks &clocks() { return clocks_; }
    std::uint8_t *ram() { return ram_.data(); }
    std::uint8_t *xip() { return xip_.data(); }

    // The model mapped for a block instance of the memory map ("CPR", "UART1", "SCS", ...).
    Peripheral &block(const std::string &instance);
    // Plugs a model in place of a block's plain registers; the chip owns it.
    Peripheral &install(const std::string &instance, std::unique_ptr<Peripheral> model);

    // Device interrupt lines 0-31 (the IRQn numbers): peripheral models drive them, the interrupt
    // controller samples them. A rising line makes the interrupt pending.
    void set_irq_line(unsigned irq, bool asserted);
    bool irq_line(unsigned irq) const { return (irq_lines_ >> irq) & 1u; }
    std::uint32_t irq_lines() const { return irq_lines_; }
    // Called on every change of a line (the interrupt controller's hook).
    void on_irq_line_change(std::function<void(unsigned irq, bool asserted)> listener) {
        irq_listener_ = std::move(listener);
    }

    // Power-on reset of every model; RAM keeps its contents, as on the chip.
    void reset();

  private:
    Clock clock_;
    Bus bus_{clock_};
    CoreState core_;
    ChipClocks clocks_;
    std::vector<std::uint8_t> ram_;
    std::vector<std::uint8_t> xip_;
    std::map<std::string, std::unique_ptr<Peripheral>> models_;
    std::uint32_t irq_lines_ = 0;
    std::function<void(unsigned, bool)> irq_listener_;
};

}  // namespace nwsim
