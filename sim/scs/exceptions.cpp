/*
 * Tracks exceptions as bit masks and works out from them which one the core should take. Pending
 * and active hold one bit per exception number, so device interrupt n sits at bit 16 + n, while
 * the enable and line masks use bit n. Raising or enabling an interrupt notifies the listener; the
 * processor can then ask exception_to_take, call activate on entry and deactivate on return.
 */
#include "nwsim/scs/exceptions.h"

#include <bit>

namespace nwsim {

void ExceptionState::reset() {
    pending_ = 0;
    active_ = 0;
    enabled_ = 0;
    lines_ = 0;
    for (std::uint8_t &p : priority_) {
        p = 0;
    }
    current_ = 0;
}

void ExceptionState::set_irq_line(unsigned irq, bool asserted) {
    const std::uint32_t bit = 1u << irq;
    if (asserted) {
        lines_ |= bit;
        // While the handler runs, only the line is recorded; deactivate pends the interrupt again
        // if it is still asserted. Releasing the line does not withdraw an interrupt already
        // pending.
        if (!active(kFirstIrq + irq)) {
            set_pending(kFirstIrq + irq);
        }
    } else {
        lines_ &= ~bit;
    }
}

void ExceptionState::enable_irqs(std::uint32_t mask) {
    enabled_ |= mask;
    if (mask & irq_pending()) {
        notify();
    }
}

void ExceptionState::pend_irqs(std::uint32_t mask) {
    pending_ |= std::uint64_t{mask} << kFirstIrq;
    if (mask != 0) {
        notify();
    }
}

void ExceptionState::unpend_irqs(std::uint32_t mask) {
    pending_ &= ~(std::uint64_t{mask} << kFirstIrq);
    // A line still asserted pends again at once, unless its handler is running.
    const std::uint32_t repend = mask & lines_ & ~irq_active();
    pending_ |= std::uint64_t{repend} << kFirstIrq;
}

void ExceptionState::set_priority_byte(unsigned exception, std::uint8_t value) {
    priority_[exception] = value & 0xC0;  // two implemented priority bits
    notify();
}

void ExceptionState::set_pending(unsigned exception) {
    pending_ |= std::uint64_t{1} << exception;
    notify();
}

void ExceptionState::clear_pending(unsigned exception) {
    if (exception >= kFirstIrq) {
        unpend_irqs(1u << (exception - kFirstIrq));
    } else {
        pending_ &= ~(std::uint64_t{1} << exception);
    }
}

int ExceptionState::priority(unsigned exception) const {
    switch (exception) {
        case kReset:
            return -3;
        case kNmi:
            return -2;
        case kHardFault:
            return -1;
        default:
            return priority_[exception];
    }
}

unsigned ExceptionState::highest_of(std::uint64_t candidates) const {
    unsigned best = 0;
    int best_priority = kThreadPriority;
    // bits &= bits - 1 clears the lowest set bit, so candidates are visited in ascending number.
    // With exceptions 18 and 21 both at priority 64, 18 is found first and 21 fails the strict
    // comparison.
    for (std::uint64_t bits = candidates; bits != 0; bits &= bits - 1) {
        const unsigned exception = static_cast<unsigned>(std::countr_zero(bits));
        if (!enabled(exception)) {
            continue;
        }
        const int p = priority(exception);
        if (p < best_priority) {  // equal priority: the lower number wins
            best = exception;
            best_priority = p;
        }
    }
    return best;
}

int ExceptionState::execution_priority(bool primask) const {
    int level = kThreadPriority;
    for (std::uint64_t bits = active_; bits != 0; bits &= bits - 1) {
        const int p = priority(static_cast<unsigned>(std::countr_zero(bits)));
        if (p < level) {
            level = p;
        }
    }
    // The guard keeps a level of -1 or -2 from being weakened to 0. At level 0, NMI and HardFault
    // can still preempt.
    if (primask && level > 0) {
        level = 0;
    }
    return level;
}

bool ExceptionState::wake_up_pending(std::uint32_t wake_mask) const {
    // Masked interrupts are removed before the choice, so one of them cannot hide a lower-priority
    // interrupt that may wake the core.
    const unsigned candidate = highest_of(pending_ & ~(std::uint64_t{wake_mask} << kFirstIrq));
    return candidate != 0 && priority(candidate) < execution_priority(false);
}

unsigned ExceptionState::exception_to_take(bool primask) const {
    const unsigned candidate = highest_pending();
    if (candidate == 0) {
        return 0;
    }
    // Strictly less: an exception of equal priority waits until the active one returns.
    return priority(candidate) < execution_priority(primask) ? candidate : 0;
}

void ExceptionState::activate(unsigned exception) {
    pending_ &= ~(std::uint64_t{1} << exception);
    active_ |= std::uint64_t{1} << exception;
    current_ = exception;
}

void ExceptionState::deactivate(unsigned exception) {
    // The active bit must go first, because set_pending notifies the listener, and a bit still set
    // would count in the execution priority and hold the interrupt back.
    active_ &= ~(std::uint64_t{1} << exception);
    if (exception >= kFirstIrq && ((lines_ >> (exception - kFirstIrq)) & 1u)) {
        set_pending(exception);
    }
}

unsigned ExceptionState::active_count() const {
    return static_cast<unsigned>(std::popcount(active_));
}

}  // namespace nwsim
