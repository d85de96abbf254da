// The virtual nw40xx chip without its processor: virtual time, the bus with RAM, the
// execute-in-place window and the program flash behind it, every peripheral block of the memory map
// and the system control space. Built bare, every block is plain registers; a composition (the
// ChipBuilder of sim/composition) puts the models in their place. The host back-end of the kit
// drives it directly; the instruction-set simulator drives it through its core.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "nwsim/bus.h"
#include "nwsim/clock.h"
#include "nwsim/clocks.h"
#include "nwsim/listeners.h"
#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"
#include "nwsim/register_file.h"

namespace nwsim {

class Chip;
class SerialFlash;
class Pads;

// What a chip is built with beyond its memory and plain registers: the models of its blocks. The
// chip runs it once, at the end of its construction.
class Composition {
  public:
    virtual ~Composition() = default;
    virtual void compose(Chip &chip) const = 0;
};

[[noreturn]] void throw_wrong_model(const std::string &instance, const std::type_info &expected,
                                    const Peripheral *found);

inline constexpr std::uint32_t kRamBase = 0x10000000;
inline constexpr std::uint32_t kRamSize = 64 * 1024;
inline constexpr std::uint32_t kXipBase = 0x11000000;
inline constexpr std::uint32_t kXipSize = 512 * 1024;
inline constexpr std::uint32_t kScsBase = 0xE000E000;
inline constexpr std::uint32_t kScsSize = 0x1000;

// What a reset request restarts: the whole chip (core, system control space and every block,
// as at power-on) or the processor alone (core and system control space; the blocks keep their
// state). RAM keeps its contents either way, as the chip's SRAM does through a reset.
enum class ResetScope : std::uint8_t { System, Core };

// Processor state that lives outside the instruction-set simulator, so that the host back-end's
// core intrinsics and the simulated core share it.
struct CoreState {
    bool primask = false;      // interrupts masked
    std::uint64_t sleeps = 0;  // WFI/WFE executed
    // Whether an interrupt is pending that would wake a sleeping core (PRIMASK not counted); set
    // by the interrupt controller when one is installed.
    std::function<bool()> wake_up_pending;
    // Device interrupts that do not wake a sleeping core (bit n: interrupt n), from
    // CPRAO_SLPCTL_INT_MASK; they still pend and are taken once the core runs.
    std::uint32_t wake_mask = 0;
    // Core cycles spent asleep.
    std::uint64_t slept_cycles = 0;
};

class Chip {
  public:
    // Memory, bus, program flash, and plain registers for every block and the system control space.
    Chip();
    // The same, then `composition` puts its models in.
    explicit Chip(const Composition &composition);
    ~Chip();
    Chip(const Chip &) = delete;
    Chip &operator=(const Chip &) = delete;

    Clock &time() { return clock_; }
    Bus &bus() { return bus_; }
    CoreState &core() { return core_; }
    // The high- and low-frequency clocks the models schedule on.
    ChipClocks &clocks() { return clocks_; }
    // The 48 pins and the peripheral signals routed to them.
    PinNet &pins() { return *pins_; }
    // The multiplexer, function selection and pulls of each pin; throws std::logic_error on a
    // chip built without a composition.
    Pads &pads();
    std::uint8_t *ram() { return ram_.data(); }
    std::uint8_t *xip() { return xip_.data(); }
    // The serial NOR flash behind the execute-in-place window.
    SerialFlash &program_flash() { return *program_flash_; }

    // The model mapped for a block instance of the memory map ("CPR", "UART1", "SCS", ...);
    // find_block() gives null for a name the chip does not have. For a model of a known type,
    // use model<T>(chip, instance) below.
    Peripheral &block(const std::string &instance);
    Peripheral *find_block(const std::string &instance);
    // The register bank of a modelled block; throws std::logic_error for a plain block.
    RegisterBank &bank(const std::string &instance);
    // Plugs a model in place of a block's registers; the chip owns it. The model it replaces goes
    // at once, and with it its scheduled events and subscriptions; then every model's connect()
    // runs again, so a model that follows a sibling follows the new one, and the system control
    // model's hooks (interrupt lines, wake-up test) end with it. A block something else keeps a
    // reference to (see hold()) cannot be replaced: std::logic_error. Held: CPR and CPR-AO (each
    // block's reset and clock controls, the pads), SCS while a machine's core runs on it, an SPI
    // master with a device on it.
    Peripheral &install(const std::string &instance, std::unique_ptr<Peripheral> model);
    // Marks block `instance` as referenced by the caller while the subscription is kept: whoever
    // keeps a reference or pointer to another block's model holds it, so install() refuses to
    // free it under them.
    [[nodiscard]] Subscription hold(const std::string &instance);

    // For a composition: installs a model as part of the chip's build, so that reset() resets it
    // in the order built (the blocks it follows first).
    Peripheral &build_model(const std::string &instance, std::unique_ptr<Peripheral> model);
    // For a composition: the pads, which follow CPR and CPR-AO. The deleter is the composition's,
    // which knows the pads' type.
    using PadsOwner = std::unique_ptr<Pads, void (*)(Pads *)>;
    void set_pads(PadsOwner pads) { pads_ = std::move(pads); }

    // Device interrupt lines 0-31 (the IRQn numbers): peripheral models drive them, the interrupt
    // controller samples them. A rising line makes the interrupt pending.
    void set_irq_line(unsigned irq, bool asserted);
    bool irq_line(unsigned irq) const { return (irq_lines_ >> irq) & 1u; }
    std::uint32_t irq_lines() const { return irq_lines_; }
    // Called on every change of a line (the interrupt controller's hook).
    void set_irq_listener(std::function<void(unsigned irq, bool asserted)> listener) {
        irq_listener_ = std::move(listener);
    }
    // Every change of a line, for views (the waveform dump); kept while the subscription is.
    [[nodiscard]] Subscription watch_irq_lines(std::function<void(unsigned irq, bool asserted)> f);

    // Memory that changed by other means than the core's own stores (the flash programmed, RAM
    // written over the bus or by a loader, the window made unreadable): decoded code there is
    // stale. Listeners (the core) are told with the address range.
    void memory_changed(std::uint32_t address, std::uint32_t size);
    [[nodiscard]] Subscription on_memory_change(
        std::function<void(std::uint32_t address, std::uint32_t size)> listener);

    // While false, reads and instruction fetches in the flash window are bus errors (the flash is
    // busy or powered down, or its controller has no clock), so code that must run from RAM is
    // caught when it does not.
    void set_flash_window_readable(bool readable);
    bool flash_window_readable() const { return flash_window_readable_; }
    const bool *flash_window_readable_flag() const { return &flash_window_readable_; }

    // Power-on reset of every model; RAM keeps its contents, as on the chip.
    void reset();

    // A reset asked for by a block (the watchdog's time-out) or the core (AIRCR.SYSRESETREQ);
    // `cause` names it for the run statistics ("watchdog"). The machine performs it at the next
    // instruction boundary; listeners are told at once.
    void request_reset(ResetScope scope, const char *cause);
    [[nodiscard]] Subscription on_reset_request(
        std::function<void(ResetScope scope, const char *cause)> listener);

  private:
    Clock clock_;
    Bus bus_{clock_};
    CoreState core_;
    ChipClocks clocks_;
    std::vector<std::uint8_t> ram_;
    std::vector<std::uint8_t> xip_;
    std::map<std::string, unsigned> holds_;  // before the pads and models, which hold blocks
    std::unique_ptr<PinNet> pins_;
    std::unique_ptr<SerialFlash> program_flash_;
    PadsOwner pads_{nullptr, nullptr};
    std::vector<std::string> model_order_;  // build order: resets run in it
    std::map<std::string, std::unique_ptr<Peripheral>> models_;
    Peripheral &place(const std::string &instance, std::unique_ptr<Peripheral> model);

    std::uint32_t irq_lines_ = 0;
    std::function<void(unsigned, bool)> irq_listener_;
    Listeners<std::function<void(unsigned, bool)>> irq_watchers_;
    Listeners<std::function<void(std::uint32_t, std::uint32_t)>> memory_listeners_;
    Listeners<std::function<void(ResetScope, const char *)>> reset_listeners_;
    bool flash_window_readable_ = true;
};

// The model of block `instance` as a T, for the host side (tests, devices, front ends). Throws
// std::logic_error naming the instance and the model expected when the chip has no such block or
// another model in its place.
template <typename T>
T &model(Chip &chip, const std::string &instance) {
    Peripheral *found = chip.find_block(instance);
    if (auto *wanted = dynamic_cast<T *>(found)) {
        return *wanted;
    }
    throw_wrong_model(instance, typeid(T), found);
}

}  // namespace nwsim
