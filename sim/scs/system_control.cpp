#include "nwsim/scs/system_control.h"

#include <stdexcept>

#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Offsets in the system control space.
constexpr std::uint32_t kSysTickCtrl = 0x010;
constexpr std::uint32_t kSysTickLoad = 0x014;
constexpr std::uint32_t kSysTickVal = 0x018;
constexpr std::uint32_t kSysTickCalib = 0x01C;
constexpr std::uint32_t kIser = 0x100;
constexpr std::uint32_t kIcer = 0x180;
constexpr std::uint32_t kIspr = 0x200;
constexpr std::uint32_t kIcpr = 0x280;
constexpr std::uint32_t kIprFirst = 0x400;
constexpr std::uint32_t kIprLast = 0x41C;
constexpr std::uint32_t kCpuIdOffset = 0xD00;
constexpr std::uint32_t kIcsr = 0xD04;
constexpr std::uint32_t kAircr = 0xD0C;
constexpr std::uint32_t kScr = 0xD10;
constexpr std::uint32_t kCcrOffset = 0xD14;
constexpr std::uint32_t kShpr2 = 0xD1C;
constexpr std::uint32_t kShpr3 = 0xD20;
constexpr std::uint32_t kShcsr = 0xD24;

// ICSR bits
constexpr std::uint32_t kNmiPendSet = 1u << 31;
constexpr std::uint32_t kPendSvSet = 1u << 28;
constexpr std::uint32_t kPendSvClr = 1u << 27;
constexpr std::uint32_t kPendStSet = 1u << 26;
constexpr std::uint32_t kPendStClr = 1u << 25;
constexpr std::uint32_t kIsrPending = 1u << 22;

constexpr std::uint32_t kAircrKey = 0x05FA;
constexpr std::uint32_t kAircrKeyStat = 0xFA050000;
constexpr std::uint32_t kSysResetReq = 1u << 2;
constexpr std::uint32_t kSvCallPended = 1u << 15;

}  // namespace

void SystemControl::reset() {
    exceptions_.reset();
    systick_.reset();
    scr_ = 0;
    reset_requested_ = false;
    if (line_source_) {
        const std::uint32_t lines = line_source_();
        for (unsigned irq = 0; irq < kIrqCount; ++irq) {
            if ((lines >> irq) & 1u) {
                exceptions_.set_irq_line(irq, true);
            }
        }
    }
}

void SystemControl::set_line_source(std::function<std::uint32_t()> source) {
    line_source_ = std::move(source);
    const std::uint32_t lines = line_source_();
    for (unsigned irq = 0; irq < kIrqCount; ++irq) {
        exceptions_.set_irq_line(irq, (lines >> irq) & 1u);
    }
}

std::uint32_t SystemControl::read_priorities(unsigned first_exception) const {
    std::uint32_t word = 0;
    for (unsigned i = 0; i < 4; ++i) {
        word |= std::uint32_t{exceptions_.priority_byte(first_exception + i)} << (8 * i);
    }
    return word;
}

void SystemControl::write_priorities(unsigned first_exception, std::uint32_t value) {
    for (unsigned i = 0; i < 4; ++i) {
        exceptions_.set_priority_byte(first_exception + i,
                                      static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint32_t SystemControl::read_icsr() const {
    std::uint32_t value = exceptions_.current() & 0x3F;
    value |= (exceptions_.highest_pending() & 0x3F) << 12;
    if (exceptions_.irq_pending() != 0) {
        value |= kIsrPending;
    }
    if (exceptions_.pending(kNmi)) {
        value |= kNmiPendSet;
    }
    if (exceptions_.pending(kPendSv)) {
        value |= kPendSvSet;
    }
    if (exceptions_.pending(kSysTick)) {
        value |= kPendStSet;
    }
    return value;
}

void SystemControl::write_icsr(std::uint32_t value) {
    if (value & kNmiPendSet) {
        exceptions_.set_pending(kNmi);
    }
    if (value & kPendSvClr) {
        exceptions_.clear_pending(kPendSv);
    } else if (value & kPendSvSet) {
        exceptions_.set_pending(kPendSv);
    }
    if (value & kPendStClr) {
        exceptions_.clear_pending(kSysTick);
    } else if (value & kPendStSet) {
        exceptions_.set_pending(kSysTick);
    }
}

std::uint32_t SystemControl::read(std::uint32_t offset) {
    switch (offset) {
        case kSysTickCtrl:
            return systick_.read_ctrl();
        case kSysTickLoad:
            return systick_.load();
        case kSysTickVal:
            return systick_.read_val();
        case kSysTickCalib:
            return SysTick::kCalib;
        case kIser:
        case kIcer:
            return exceptions_.irq_enabled();
        case kIspr:
        case kIcpr:
            return exceptions_.irq_pending();
        case kCpuIdOffset:
            return kCpuId;
        case kIcsr:
            return read_icsr();
        case kAircr:
            return kAircrKeyStat;
        case kScr:
            return scr_;
        case kCcrOffset:
            return kCcr;
        case kShpr2:
            return std::uint32_t{exceptions_.priority_byte(kSvCall)} << 24;
        case kShpr3:
            return read_priorities(12) & 0xFFFF0000;
        case kShcsr:
            return exceptions_.pending(kSvCall) ? kSvCallPended : 0;
        default:
            break;
    }
    if (offset >= kIprFirst && offset <= kIprLast) {
        return read_priorities(kFirstIrq + (offset - kIprFirst));
    }
    return 0;
}

void SystemControl::write(std::uint32_t offset, std::uint32_t value) {
    switch (offset) {
        case kSysTickCtrl:
            systick_.write_ctrl(value);
            return;
        case kSysTickLoad:
            systick_.write_load(value);
            return;
        case kSysTickVal:
            systick_.write_val(value);
            return;
        case kIser:
            exceptions_.enable_irqs(value);
            return;
        case kIcer:
            exceptions_.disable_irqs(value);
            return;
        case kIspr:
            exceptions_.pend_irqs(value);
            return;
        case kIcpr:
            exceptions_.unpend_irqs(value);
            return;
        case kIcsr:
            write_icsr(value);
            return;
        case kAircr:
            if ((value >> 16) == kAircrKey && (value & kSysResetReq)) {
                reset_requested_ = true;
                if (reset_handler_) {
                    reset_handler_();
                }
            }
            return;
        case kScr:
            scr_ = value & (kSleepOnExit | kSleepDeep | kSevOnPend);
            return;
        case kShpr2:
            exceptions_.set_priority_byte(kSvCall, static_cast<std::uint8_t>(value >> 24));
            return;
        case kShpr3:
            exceptions_.set_priority_byte(kPendSv, static_cast<std::uint8_t>(value >> 16));
            exceptions_.set_priority_byte(kSysTick, static_cast<std::uint8_t>(value >> 24));
            return;
        case kShcsr:
            if (value & kSvCallPended) {
                exceptions_.set_pending(kSvCall);
            } else {
                exceptions_.clear_pending(kSvCall);
            }
            return;
        default:
            break;
    }
    if (offset >= kIprFirst && offset <= kIprLast) {
        write_priorities(kFirstIrq + (offset - kIprFirst), value);
    }
}

std::unique_ptr<SystemControl> make_system_control(Chip &chip) {
    auto scs = std::make_unique<SystemControl>(chip.time());
    ExceptionState &exceptions = scs->exceptions();
    chip.set_irq_listener(
        [&exceptions](unsigned irq, bool asserted) { exceptions.set_irq_line(irq, asserted); });
    scs->set_line_source([&chip] { return chip.irq_lines(); });
    chip.core().wake_up_pending = [&exceptions, &core = chip.core()] {
        return exceptions.wake_up_pending(core.wake_mask);
    };
    scs->keep_hooks(Subscription(nullptr, [&chip](void *) {
        chip.set_irq_listener({});
        chip.core().wake_up_pending = {};
    }));
    return scs;
}

}  // namespace nwsim
