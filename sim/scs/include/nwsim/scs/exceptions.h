// Exception state of the Cortex-M0: which exceptions are enabled, pending and active, and their
// priorities. The NVIC and SCB registers read and write it; the processor asks it which exception
// to take and tells it when one is entered or returns. Peripheral models raise their interrupts
// here.
#pragma once

#include <cstdint>

namespace nwsim {

// Exception numbers of the architecture; device interrupt n is exception 16 + n.
enum Exception : unsigned {
    kReset = 1,
    kNmi = 2,
    kHardFault = 3,
    kSvCall = 11,
    kPendSv = 14,
    kSysTick = 15,
    kFirstIrq = 16,
};
inline constexpr unsigned kIrqCount = 32;
inline constexpr unsigned kExceptionCount = kFirstIrq + kIrqCount;

// Priority of thread mode: below every exception.
inline constexpr int kThreadPriority = 256;

// Told when an exception becomes pending or is enabled, so a sleeping or running core looks again.
class ExceptionListener {
  public:
    virtual void exception_state_changed() = 0;

  protected:
    ~ExceptionListener() = default;
};

class ExceptionState {
  public:
    ExceptionState() { reset(); }
    void reset();
    void set_listener(ExceptionListener *listener) { listener_ = listener; }

    // --- Interrupt lines, for peripheral models -----------------------------------------------
    // Level-sensitive line: while asserted the interrupt is pending whenever it is not active, so a
    // handler that returns with the line still high runs again.
    void set_irq_line(unsigned irq, bool asserted);
    // Pulse: makes the interrupt pending once (as ISPR does).
    void pend_irq(unsigned irq) { set_pending(kFirstIrq + irq); }

    // --- NVIC ------------------------------------------------------------------------------------
    std::uint32_t irq_enabled() const { return enabled_; }
    std::uint32_t irq_pending() const { return static_cast<std::uint32_t>(pending_ >> kFirstIrq); }
    std::uint32_t irq_active() const { return static_cast<std::uint32_t>(active_ >> kFirstIrq); }
    void enable_irqs(std::uint32_t mask);
    void disable_irqs(std::uint32_t mask) { enabled_ &= ~mask; }
    void pend_irqs(std::uint32_t mask);
    void unpend_irqs(std::uint32_t mask);

    // Priority register value of an exception with a configurable priority (bits 7:6 kept).
    std::uint8_t priority_byte(unsigned exception) const { return priority_[exception]; }
    void set_priority_byte(unsigned exception, std::uint8_t value);

    // --- Any exception ---------------------------------------------------------------------------
    bool pending(unsigned exception) const { return (pending_ >> exception) & 1u; }
    bool active(unsigned exception) const { return (active_ >> exception) & 1u; }
    void set_pending(unsigned exception);
    void clear_pending(unsigned exception);
    // Priority used for preemption: -2 NMI, -1 HardFault, else the register value (0..192).
    int priority(unsigned exception) const;

    // Highest-priority pending exception that is enabled (0 when none), ignoring masks.
    unsigned highest_pending() const { return highest_of(pending_); }
    // Execution priority from the active exceptions, raised to 0 by PRIMASK.
    int execution_priority(bool primask) const;
    // The exception to take now, 0 when none: pending, enabled, and above the execution priority.
    unsigned exception_to_take(bool primask) const;
    // Whether a pending exception would wake a sleeping core: as above, PRIMASK not counted, and
    // device interrupts whose bit is set in `wake_mask` left out.
    bool wake_up_pending(std::uint32_t wake_mask = 0) const;
    bool any_irq_pending() const { return irq_pending() & enabled_; }

    // --- Processor side --------------------------------------------------------------------------
    void activate(unsigned exception);    // entry: pending -> active
    void deactivate(unsigned exception);  // return
    unsigned active_count() const;
    // Exception number in IPSR (0 in thread mode), kept here for ICSR.VECTACTIVE.
    unsigned current() const { return current_; }
    void set_current(unsigned exception) { current_ = exception; }

  private:
    unsigned highest_of(std::uint64_t candidates) const;
    void notify() {
        if (listener_ != nullptr) {
            listener_->exception_state_changed();
        }
    }
    bool enabled(unsigned exception) const {
        return exception < kFirstIrq || ((enabled_ >> (exception - kFirstIrq)) & 1u);
    }

    ExceptionListener *listener_ = nullptr;
    std::uint64_t pending_ = 0;  // bit per exception number
    std::uint64_t active_ = 0;
    std::uint32_t enabled_ = 0;  // device interrupts
    std::uint32_t lines_ = 0;    // asserted level-sensitive lines
    std::uint8_t priority_[kExceptionCount] = {};
    unsigned current_ = 0;
};

}  // namespace nwsim
