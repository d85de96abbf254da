// The Cortex-M0 system control space (0xE000E000-0xE000EFFF) as one bus block: SysTick (+0x010),
// the NVIC (+0x100 ISER, +0x180 ICER, +0x200 ISPR, +0x280 ICPR, +0x400 IPR0-7) and the SCB (+0xD00
// CPUID, ICSR, AIRCR, SCR, CCR, SHPR2, SHPR3, SHCSR). Other words read as zero and ignore writes.
// Works with or without a processor: the host back-end programs it directly, and the
// instruction-set simulator takes its exceptions from `exceptions()`.
//
// Peripheral models raise interrupts with Chip::set_irq_line (level-sensitive lines, connected here
// by make_system_control, which the board calls), or directly through `exceptions()`:
// `set_irq_line(irq, level)`, `pend_irq(irq)` for a pulse.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "nwsim/listeners.h"
#include "nwsim/peripheral.h"
#include "nwsim/scs/exceptions.h"
#include "nwsim/scs/systick.h"

namespace nwsim {

class Chip;

class SystemControl : public Peripheral {
  public:
    static constexpr std::uint32_t kCpuId = 0x410CC200;  // Cortex-M0 r0p0
    static constexpr std::uint32_t kCcr = 0x00000208;    // STKALIGN, UNALIGN_TRP
    // SCR bits
    static constexpr std::uint32_t kSleepOnExit = 1u << 1;
    static constexpr std::uint32_t kSleepDeep = 1u << 2;
    static constexpr std::uint32_t kSevOnPend = 1u << 4;

    explicit SystemControl(Clock &clock) : systick_(clock, exceptions_) {}

    std::uint32_t read(std::uint32_t offset) override;
    void write(std::uint32_t offset, std::uint32_t value) override;
    void reset() override;

    ExceptionState &exceptions() { return exceptions_; }
    SysTick &systick() { return systick_; }
    std::uint32_t scr() const { return scr_; }

    // Where the interrupt lines of the peripheral models are read after a reset (the chip's lines).
    void set_line_source(std::function<std::uint32_t()> source);

    // AIRCR.SYSRESETREQ: the machine resets the chip; with no handler the request is only latched.
    void set_reset_handler(std::function<void()> handler) { reset_handler_ = std::move(handler); }
    bool reset_requested() const { return reset_requested_; }
    // The chip's hooks into this model (its interrupt lines, the core's wake-up test), undone
    // when the model goes (replaced by another, or with the chip).
    void keep_hooks(Subscription hooks) { hooks_ = std::move(hooks); }

  private:
    std::uint32_t read_icsr() const;
    void write_icsr(std::uint32_t value);
    std::uint32_t read_priorities(unsigned first_exception) const;
    void write_priorities(unsigned first_exception, std::uint32_t value);

    ExceptionState exceptions_;
    SysTick systick_;
    std::uint32_t scr_ = 0;
    bool reset_requested_ = false;
    std::function<void()> reset_handler_;
    std::function<std::uint32_t()> line_source_;
    Subscription hooks_;
};

// The model for the board: connects the chip's interrupt lines to the NVIC and the core's wake-up
// test to the exception state.
std::unique_ptr<SystemControl> make_system_control(Chip &chip);

}  // namespace nwsim
