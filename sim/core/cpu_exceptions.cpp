// Exceptions of the core: entry and return, faults and lockup, SVC, sleep, special registers.
#include <cstdio>
#include <string>

#include "cpu_internal.h"
#include "nwsim/core/cpu.h"
#include "nwsim/scs/system_control.h"

namespace nwsim::core {
namespace {

constexpr std::uint32_t kExcReturnHandler = 0xFFFFFFF1;
constexpr std::uint32_t kExcReturnThreadMsp = 0xFFFFFFF9;
constexpr std::uint32_t kExcReturnThreadPsp = 0xFFFFFFFD;
constexpr Cycles kExceptionCycles = 16;

const char *fault_text(int fault) {
    switch (fault) {
        case 1:
            return "undefined instruction";
        case 2:
            return "unaligned access";
        case 3:
            return "bus error";
        case 4:
            return "execution from a non-executable address";
        case 5:
            return "execution with the Thumb bit clear";
        case 6:
            return "exception that could not be taken";
        default:
            return "fault";
    }
}

}  // namespace

void Cpu::lockup(const std::string &reason) {
    locked_up_ = true;
    lockup_reason_ = reason;
    limit_ = 0;
}

void Cpu::check_exceptions() {
    const unsigned exception = exceptions_.exception_to_take(primask());
    if (exception != 0) {
        sleeping_ = false;
        take_exception(exception, pc_);
    }
}

void Cpu::take_exception(unsigned exception, std::uint32_t return_address) {
    // Frame of eight words on the stack in use, aligned to 8 bytes; bit 9 of the stacked xPSR
    // records the alignment word. The stack pointer moves before the words are written, so a
    // frame that cannot be written lowers it all the same.
    const std::uint32_t sp = r_[13];
    const std::uint32_t align = sp & 4;
    const std::uint32_t frame = (sp - 0x20) & ~4u;
    const std::uint32_t frame_words[8] = {r_[0],  r_[1],  r_[2],          r_[3],
                                          r_[12], r_[14], return_address, xpsr() | (align << 7)};
    const std::uint32_t exc_return =
        ipsr_ != 0 ? kExcReturnHandler : (spsel_ ? kExcReturnThreadPsp : kExcReturnThreadMsp);
    r_[13] = frame;
    for (unsigned i = 0; i < 8; ++i) {
        if (write_memory(frame + 4 * i, 4, frame_words[i])) {
            continue;
        }
        const std::string what = "stacking for exception " + std::to_string(exception) +
                                 " failed at " + hex32(frame + 4 * i);
        if (exceptions_.execution_priority(primask()) < 0) {
            lockup(what + " in " + (ipsr_ == kNmi ? "NMI" : "HardFault") + " handler");
            return;
        }
        // A derived HardFault, entered without a frame of its own: its EXC_RETURN names the frame
        // that failed. It takes the place of the exception being entered, which stays pending;
        // HardFault and NMI cannot be preempted by it and are entered all the same.
        if (exception == kHardFault) {
            lockup_reason_ += "; " + what;
        } else {
            lockup_reason_ = what;
            if (exception == kNmi) {
                exceptions_.set_pending(kHardFault);
            } else {
                exception = kHardFault;
            }
        }
        break;
    }
    enter_handler(exception, exc_return, return_address);
}

void Cpu::enter_handler(unsigned exception, std::uint32_t exc_return,
                        std::uint32_t return_address) {
    r_[14] = exc_return;
    set_mode_and_stack(exception, false);
    exceptions_.activate(exception);
    cycles_ += kExceptionCycles;

    const std::uint32_t table = vector_table_();
    std::uint32_t vector = 0;
    if (!read_memory(table + 4 * exception, 4, vector)) {
        if (exception == kHardFault) {
            lockup("cannot read the HardFault vector at " + hex32(table + 4 * exception));
            return;
        }
        raise_fault(Fault::BusError, return_address, table + 4 * exception);
        return;
    }
    thumb_ = (vector & 1) != 0;
    pc_ = vector & ~1u;
}

void Cpu::raise_fault(Fault fault, std::uint32_t address_of_instruction, std::uint32_t detail,
                      std::uint32_t return_address) {
    fault_ = Fault::None;
    if (fault == Fault::DebugHalt) {
        halt();
        return;
    }
    std::string what = fault_text(static_cast<int>(fault));
    if (fault == Fault::BusError || fault == Fault::Unaligned || fault == Fault::NoExecute) {
        what += " at " + hex32(detail);
        if (detail - xip_.base < xip_.size && !flash_window_readable_) {
            what +=
                " (flash window closed: the flash is busy or powered down, or its controller "
                "is off)";
        }
    }
    if (exceptions_.execution_priority(primask()) <= exceptions_.priority(kHardFault)) {
        std::string reason = what + " in " + (ipsr_ == kNmi ? "NMI" : "HardFault") +
                             " handler, pc " + hex32(address_of_instruction);
        if (ipsr_ == kHardFault && !lockup_reason_.empty()) {
            reason += "; the HardFault was taken for " + lockup_reason_;
        }
        lockup(reason);
        return;
    }
    // Kept for a lockup in the HardFault handler, which then names the fault that led there.
    lockup_reason_ = what + ", pc " + hex32(address_of_instruction);
    exceptions_.set_pending(kHardFault);
    take_exception(kHardFault, return_address);
}

void Cpu::exception_return(std::uint32_t exc_return) {
    const unsigned returning = ipsr_;
    bool to_thread = false, use_psp = false;
    switch (exc_return & 0xF) {
        case 0x1:
            break;
        case 0x9:
            to_thread = true;
            break;
        case 0xD:
            to_thread = true;
            use_psp = true;
            break;
        default:
            raise_fault(Fault::InvalidState, pc_, exc_return);
            return;
    }
    if ((exc_return & 0x0FFFFFF0) != 0x0FFFFFF0) {
        raise_fault(Fault::InvalidState, pc_, exc_return);
        return;
    }
    exceptions_.deactivate(returning);
    // Switch mode first so that r_[13] is the stack holding the frame.
    set_mode_and_stack(to_thread ? 0 : returning, use_psp);
    const std::uint32_t frame = r_[13];
    std::uint32_t words[8];
    for (unsigned i = 0; i < 8; ++i) {
        if (!read_memory(frame + 4 * i, 4, words[i])) {
            unstacking_failed(exc_return, frame + 4 * i);
            return;
        }
    }
    r_[0] = words[0];
    r_[1] = words[1];
    r_[2] = words[2];
    r_[3] = words[3];
    r_[12] = words[4];
    r_[14] = words[5];
    const std::uint32_t psr = words[7];
    write_sp((frame + 0x20) | ((psr >> 7) & 4));
    set_apsr(psr);
    thumb_ = (psr >> 24) & 1;
    pc_ = words[6] & ~1u;
    const unsigned stacked_ipsr = psr & 0x3F;
    set_mode_and_stack(to_thread ? 0 : stacked_ipsr, use_psp);
    cycles_ += kExceptionCycles;
    event_register_ = true;
    attention_ = true;
    limit_ = 0;
    if (to_thread && (scs_.scr() & SystemControl::kSleepOnExit)) {
        sleeping_ = true;
    }
}

// The frame of an exception return cannot be read. On the main stack this is lockup; on the process
// stack a HardFault is taken on the main stack without a frame of its own, its EXC_RETURN the one
// that failed and the process stack left where the frame is, so the handler sees what failed.
void Cpu::unstacking_failed(std::uint32_t exc_return, std::uint32_t address) {
    const std::string what = "unstacking failed at " + hex32(address);
    if (!using_psp() || exceptions_.execution_priority(primask()) < 0) {
        lockup(what + (using_psp() ? " on the process stack" : " on the main stack"));
        return;
    }
    lockup_reason_ = what;
    enter_handler(kHardFault, exc_return, pc_);
}

void Cpu::branch_exchange(std::uint32_t target) {
    if (ipsr_ != 0 && (target >> 28) == 0xF) {
        exception_return(target);
        return;
    }
    thumb_ = (target & 1) != 0;
    pc_ = target & ~1u;
}

void Cpu::do_svc() {
    exceptions_.set_pending(kSvCall);
    if (exceptions_.priority(kSvCall) < exceptions_.execution_priority(primask())) {
        take_exception(kSvCall, pc_ + 2);
    } else {
        // HardFault in its place, returning after the SVC as SVCall would.
        exceptions_.clear_pending(kSvCall);
        raise_fault(Fault::Escalated, pc_, 0, pc_ + 2);
    }
}

bool Cpu::wake_condition() const {
    if (exceptions_.wake_up_pending(core_state_.wake_mask)) {
        return true;
    }
    return false;
}

void Cpu::wait_for_interrupt(bool wfe) {
    ++core_state_.sleeps;
    if (wfe && event_register_) {
        event_register_ = false;
        return;
    }
    if (!wake_condition()) {
        sleeping_ = true;
        limit_ = 0;
    }
}

void Cpu::do_msr(unsigned sysm, std::uint32_t value) {
    switch (sysm) {
        case 0:
        case 1:
        case 2:
        case 3:
            set_apsr(value);
            break;
        case 8:
            set_msp(value);
            break;
        case 9:
            set_psp(value);
            break;
        case 16:
            core_state_.primask = value & 1;
            attention_ = true;
            limit_ = 0;
            break;
        case 20:
            if (ipsr_ == 0) {
                set_mode_and_stack(0, (value >> 1) & 1);
            }
            break;
        default:
            break;
    }
}

std::uint32_t Cpu::do_mrs(unsigned sysm) const {
    switch (sysm) {
        case 0:
            return apsr();
        case 1:
        case 3:
            return apsr() | ipsr_;
        case 2:
            return apsr();
        case 5:
        case 7:
            return ipsr_;
        case 6:
            return 0;
        case 8:
            return msp();
        case 9:
            return psp();
        case 16:
            return primask() ? 1 : 0;
        case 20:
            return control();
        default:
            return 0;
    }
}

}  // namespace nwsim::core
