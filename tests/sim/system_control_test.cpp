// The system control space with no processor attached, as the host back-end uses it: NVIC and SCB
// registers, exception priorities, level-sensitive lines, and SysTick counting core cycles.
#include <gtest/gtest.h>

#include <cstdint>

#include "composition/chip_builder.h"
#include "nwsim/chip.h"
#include "nwsim/scs/system_control.h"

namespace nwsim {
namespace {

// Checks the system control space from two sides: register reads and writes over the chip's bus,
// and direct calls on the ExceptionState behind those registers. What one side changes, the other
// must show. With no processor attached, the tests themselves activate and deactivate exceptions,
// and time moves when they call advance(), which makes the SysTick values exact to the cycle.
// gtest builds a new fixture, and so a new chip, for each test.
constexpr std::uint32_t kSysTickCtrl = 0xE000E010;
constexpr std::uint32_t kSysTickLoad = 0xE000E014;
constexpr std::uint32_t kSysTickVal = 0xE000E018;
// In this and the next three registers bit n stands for IRQ n, whose exception number is 16 + n:
// IRQ 11 is exception 27.
constexpr std::uint32_t kIser = 0xE000E100;
constexpr std::uint32_t kIcer = 0xE000E180;
constexpr std::uint32_t kIspr = 0xE000E200;
constexpr std::uint32_t kIcpr = 0xE000E280;
constexpr std::uint32_t kIpr1 = 0xE000E404;
constexpr std::uint32_t kIcsr = 0xE000ED04;
constexpr std::uint32_t kAircr = 0xE000ED0C;
constexpr std::uint32_t kShpr3 = 0xE000ED20;
constexpr std::uint32_t kShcsr = 0xE000ED24;
constexpr std::uint32_t kCountFlag = 1u << 16;

class SystemControlTest : public ::testing::Test {
  protected:
    // A read can change state: reading SysTick's control register clears COUNTFLAG, so the number
    // and order of reads matter in the tests.
    std::uint32_t read(std::uint32_t address) {
        std::uint32_t value = 0;
        EXPECT_EQ(chip.bus().read(address, 4, value), BusStatus::Ok) << std::hex << address;
        return value;
    }
    void write(std::uint32_t address, std::uint32_t value) {
        EXPECT_EQ(chip.bus().write(address, 4, value), BusStatus::Ok) << std::hex << address;
    }

    Chip chip{ChipBuilder()};  // the system control space, CPR and CPR-AO; no peripheral models
    // Members are initialised in the order declared: `scs` refers to a model inside `chip`, and
    // `exceptions` to a part of `scs`, so this order must stay.
    SystemControl &scs = model<SystemControl>(chip, "SCS");
    ExceptionState &exceptions = scs.exceptions();
};

TEST_F(SystemControlTest, NvicEnablePendAndPriorityRegisters) {
    write(kIser, (1u << 3) | (1u << 11));
    write(kIcer, 1u << 3);
    // A one written to the clear register disables IRQ 3, while the zero in bit 11 leaves IRQ 11
    // enabled.
    EXPECT_EQ(read(kIser), 1u << 11);
    write(kIspr, 1u << 11);
    EXPECT_EQ(read(kIspr), 1u << 11);
    EXPECT_EQ(read(kIcsr) & (1u << 22), 1u << 22) << "ISRPENDING";
    EXPECT_EQ((read(kIcsr) >> 12) & 0x3F, 16u + 11) << "VECTPENDING";
    write(kIcpr, 1u << 11);
    EXPECT_EQ(read(kIspr), 0u);
    // Only bits 7:6 of each priority byte exist; IPR1 holds IRQs 4-7.
    write(kIpr1, 0xFFC08040);
    // 0xFF loses its low six bits and reads back as 0xC0; the other bytes use just the top two
    // bits and return unchanged.
    EXPECT_EQ(read(kIpr1), 0xC0C08040u);
    // IRQ 5 is the second byte of IPR1, bits 15:8, which holds 0x80.
    EXPECT_EQ(exceptions.priority(16 + 5), 0x80);
}

TEST_F(SystemControlTest, ScbIdentifiesACortexM0AndSetsSystemHandlerState) {
    EXPECT_EQ(read(0xE000ED00), 0x410CC200u);
    // The top byte is SysTick's priority, 0x40, and the one below it is PendSV's, 0x80.
    write(kShpr3, 0x40800000);
    EXPECT_EQ(exceptions.priority(kPendSv), 0x80);
    EXPECT_EQ(exceptions.priority(kSysTick), 0x40);
    write(kIcsr, 1u << 28);  // PENDSVSET
    EXPECT_TRUE(exceptions.pending(kPendSv));
    EXPECT_EQ(read(kIcsr) & (1u << 28), 1u << 28);
    write(kIcsr, 1u << 27);  // PENDSVCLR
    EXPECT_FALSE(exceptions.pending(kPendSv));
    exceptions.set_pending(kSvCall);
    EXPECT_EQ(read(kShcsr), 1u << 15) << "SVCALLPENDED";
}

TEST_F(SystemControlTest, SysResetRequestNeedsTheKey) {
    int requests = 0;
    scs.set_reset_handler([&] { ++requests; });
    // Bit 2 asks for the reset, but without 0x05FA in the upper half the write has no effect.
    write(kAircr, 0x00000004);
    EXPECT_EQ(requests, 0);
    write(kAircr, 0x05FA0004);
    EXPECT_EQ(requests, 1);
    // The upper half reads as 0xFA05, not as the key, so writing back a value just read does not
    // request a reset.
    EXPECT_EQ(read(kAircr) >> 16, 0xFA05u);
}

TEST_F(SystemControlTest, HighestPriorityPendingExceptionIsTakenAndPreemptsOnlyWhenHigher) {
    // A lower priority byte is more urgent, so 0x40 beats 0x80. exception_to_take() receives
    // PRIMASK and returns 0 when nothing may be taken.
    exceptions.enable_irqs((1u << 3) | (1u << 5));
    exceptions.set_priority_byte(16 + 3, 0x80);
    exceptions.set_priority_byte(16 + 5, 0x40);
    exceptions.pend_irq(3);
    exceptions.pend_irq(5);
    EXPECT_EQ(exceptions.exception_to_take(false), 16u + 5);
    EXPECT_EQ(exceptions.exception_to_take(true), 0u) << "PRIMASK masks both";

    exceptions.activate(16 + 5);
    EXPECT_EQ(exceptions.exception_to_take(false), 0u) << "IRQ 3 has a lower priority";
    exceptions.deactivate(16 + 5);
    exceptions.activate(16 + 3);
    exceptions.set_priority_byte(16 + 5, 0x80);
    // Activating IRQ 5 earlier used up its pending state, so it has to be pended again to compete
    // with the active IRQ 3.
    exceptions.pend_irq(5);
    EXPECT_EQ(exceptions.exception_to_take(false), 0u) << "equal priority does not preempt";
    exceptions.set_pending(kNmi);
    EXPECT_EQ(exceptions.exception_to_take(true), unsigned{kNmi}) << "NMI ignores PRIMASK";
}

// Neither priority byte is written, so the two IRQs tie and the lower number, 18, wins. Pending is
// kept while an IRQ is disabled and takes effect once it is enabled.
TEST_F(SystemControlTest, EqualPrioritiesGoByExceptionNumberAndDisabledIrqsWait) {
    exceptions.pend_irq(2);
    exceptions.pend_irq(9);
    EXPECT_EQ(exceptions.exception_to_take(false), 0u) << "not enabled";
    exceptions.enable_irqs((1u << 2) | (1u << 9));
    EXPECT_EQ(exceptions.exception_to_take(false), 16u + 2);
}

TEST_F(SystemControlTest, LevelLineStaysPendingUntilReleased) {
    exceptions.enable_irqs(1u << 11);
    exceptions.set_irq_line(11, true);
    // Activation clears pending even though the line is still high; the line is looked at again on
    // deactivation.
    exceptions.activate(16 + 11);
    EXPECT_FALSE(exceptions.pending(16 + 11));
    exceptions.deactivate(16 + 11);
    EXPECT_TRUE(exceptions.pending(16 + 11)) << "still asserted at return";
    write(kIcpr, 1u << 11);
    EXPECT_TRUE(exceptions.pending(16 + 11)) << "clearing pending does not lower the line";
    exceptions.set_irq_line(11, false);
    // The line must fall before this write; as shown just above, a clear while it is high leaves
    // the IRQ pending.
    write(kIcpr, 1u << 11);
    EXPECT_FALSE(exceptions.pending(16 + 11));
}

TEST_F(SystemControlTest, ChipInterruptLinesReachTheNvicAndSurviveItsReset) {
    // This goes in through the chip's own interrupt line rather than ExceptionState, and the IRQ
    // becomes pending without being enabled.
    chip.set_irq_line(25, true);
    EXPECT_TRUE(exceptions.pending(16 + 25));
    scs.reset();
    EXPECT_TRUE(exceptions.pending(16 + 25)) << "a line still asserted pends again after a reset";
    chip.set_irq_line(25, false);
    write(kIcpr, 1u << 25);
    EXPECT_FALSE(exceptions.pending(16 + 25));
}

TEST_F(SystemControlTest, SysTickCountsDownCoreCyclesAndLatchesCountFlagUntilRead) {
    // The period is LOAD + 1, here 100 cycles: one to load 99, then 99 more down to 0. After 1 +
    // 98 cycles the count is 1, and cycle 100 brings 0 and sets COUNTFLAG.
    write(kSysTickLoad, 99);
    write(kSysTickVal, 12345);  // any write clears the count
    EXPECT_EQ(read(kSysTickVal), 0u);
    write(kSysTickCtrl, 5);  // enable, core clock, no interrupt
    chip.time().advance(1);
    EXPECT_EQ(read(kSysTickVal), 99u) << "reloads on the cycle after 0";
    chip.time().advance(98);
    EXPECT_EQ(read(kSysTickVal), 1u);
    EXPECT_EQ(read(kSysTickCtrl) & kCountFlag, 0u);
    chip.time().advance(1);
    EXPECT_EQ(read(kSysTickVal), 0u);
    EXPECT_EQ(read(kSysTickCtrl), 5u | kCountFlag);
    EXPECT_EQ(read(kSysTickCtrl), 5u) << "a read clears COUNTFLAG";
    // Three whole periods pass, but the flag is a single bit: it tells that a wrap happened, not
    // how many.
    chip.time().advance(100 * 3);
    EXPECT_EQ(read(kSysTickCtrl) & kCountFlag, kCountFlag) << "wraps since the last read";
    EXPECT_FALSE(exceptions.pending(kSysTick)) << "TICKINT is off";
}

TEST_F(SystemControlTest, SysTickValWriteClearsCountFlag) {
    write(kSysTickLoad, 9);
    write(kSysTickCtrl, 5);
    // Several periods of 10 cycles, with no read of the control register that would clear the flag
    // first.
    chip.time().advance(50);
    write(kSysTickVal, 0);
    EXPECT_EQ(read(kSysTickCtrl) & kCountFlag, 0u);
}

TEST_F(SystemControlTest, SysTickInterruptPendsAtEachWrap) {
    write(kSysTickLoad, 9);
    write(kSysTickVal, 0);
    write(kSysTickCtrl, 7);  // period: 10 cycles, first wrap at cycle 10
    chip.time().advance(9);
    EXPECT_FALSE(exceptions.pending(kSysTick));
    chip.time().advance(1);
    EXPECT_TRUE(exceptions.pending(kSysTick));
    // Pending is one bit, so it must be cleared for the second wrap to be seen.
    exceptions.clear_pending(kSysTick);
    chip.time().advance(9);
    EXPECT_FALSE(exceptions.pending(kSysTick));
    chip.time().advance(1);
    EXPECT_TRUE(exceptions.pending(kSysTick));
    // The timer is stopped before pending is cleared; the 100 cycles that follow would otherwise
    // bring ten more wraps.
    write(kSysTickCtrl, 0);
    exceptions.clear_pending(kSysTick);
    chip.time().advance(100);
    EXPECT_FALSE(exceptions.pending(kSysTick)) << "disabled";
}

}  // namespace
}  // namespace nwsim
