// Register traffic of PWM capture and brake: field setters that stay inside their fields, the
// capture channel range, and the PWM interrupt with its three callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nw_drv_pwm.h"
#include "nw_reg_cpr.h"
#include "scripted_block.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// Channel numbers in the order their callbacks ran; -1 stands for a call that came with a context
// other than null.
std::vector<int> g_capture_calls;

}  // namespace

// The three callbacks are reached through the driver's table pwm_n_callback, so they need external
// linkage. That is why they stand outside the unnamed namespace, which is closed before them and
// opened again after.
extern "C" uint8_t pwm_capture_ch0_callback(void *context) {
    g_capture_calls.push_back(context == nullptr ? 0 : -1);
    return 1;
}
extern "C" uint8_t pwm_capture_ch1_callback(void *context) {
    g_capture_calls.push_back(context == nullptr ? 1 : -1);
    return 1;
}
extern "C" uint8_t pwm_capture_ch2_callback(void *context) {
    g_capture_calls.push_back(context == nullptr ? 2 : -1);
    return 1;
}

namespace {

constexpr std::uint32_t kBreakCtl = 0x40017020;
constexpr std::uint32_t kCapTimCtl1 = 0x40017C1C;

class PwmCaptureBrake : public nwtest::ChipFixture {
  protected:
    // The PWM block out of reset with its bus clock, as the clock start-up leaves it.
    PwmCaptureBrake() {
        // The list is a global and outlives the fixture, so calls recorded by an earlier test must
        // be dropped here.
        g_capture_calls.clear();
        poke(CPR_RSTCTL_CTLAPB_SW_ADDR, PWM_RSTN_BIT);
        poke(CPR_CTLAPBCLKEN_GRCTL_ADDR, PWM_PCLK_EN_BIT);
    }
};

TEST_F(PwmCaptureBrake, BrakeInputServesAPairOfChannels) {
    // The enable bit is shared by two neighbouring channels: channel 3 sets bit 18 and channel 4
    // sets bit 19. Disabling channel 2 therefore clears the bit that channel 3 had set and leaves
    // 0x00080000.
    nw_pwm_brake_enable(3);
    nw_pwm_brake_enable(4);
    nw_pwm_brake_disable(2);
    nw_pwm_brake_enable(6);  // no such channel: written back unchanged
    EXPECT_TRUE(TraceIs(chip, {{R, "PWM0.PWM_BREAK_CTL", 0x0},
                               {W, "PWM0.PWM_BREAK_CTL", 0x00040000},
                               {R, "PWM0.PWM_BREAK_CTL", 0x00040000},
                               {W, "PWM0.PWM_BREAK_CTL", 0x000C0000},
                               {R, "PWM0.PWM_BREAK_CTL", 0x000C0000},
                               {W, "PWM0.PWM_BREAK_CTL", 0x00080000},
                               {R, "PWM0.PWM_BREAK_CTL", 0x00080000},
                               {W, "PWM0.PWM_BREAK_CTL", 0x00080000}}));
}

TEST_F(PwmCaptureBrake, BrakeSettersStayInsideTheirFields) {
    // Values too wide for a field show its limits. Mask and level keep three bits, from bit 12 and
    // bit 9, so 0xF gives 0x7000 and 0xE00. Debounce puts its enable in bit 7 and a six-bit step
    // from bit 1: enable with step 5 is 0x80 + 0x0A = 0x8A, while step 0x40 is cut to 0.
    struct {
        const char *what;
        std::function<void()> set;
        std::uint32_t expected;
    } const cases[] = {
        {"mask", [] { nw_pwm_brake_signal_mask_set(PWM_BRK1_MASK_ENABLE); }, 0x00002000},
        {"mask 0xF", [] { nw_pwm_brake_signal_mask_set(0xF); }, 0x00007000},
        {"level 0xF", [] { nw_pwm_brake_signal_trigger_level_set(0xF); }, 0x00000E00},
        {"mode 3", [] { nw_pwm_brake_recovery_mode_set(3); }, 0x00000100},
        {"debounce 1, 5", [] { nw_pwm_brake_debounce_set(PWM_BRK_DBC_EN_ENABLE, 5); }, 0x0000008A},
        {"debounce 0, 0x40", [] { nw_pwm_brake_debounce_set(PWM_BRK_DBC_EN_DISABLE, 0x40); }, 0x0},
        {"debounce 2, 1", [] { nw_pwm_brake_debounce_set(2, 1); }, 0x00000002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        poke(kBreakCtl, 0);
        c.set();
        EXPECT_EQ(peek(kBreakCtl), c.expected);
    }
    // `clear` is written as 1; the block takes it at once and reads it back as 0.
    poke(kBreakCtl, 0x200);
    // Since bit 0 reads back as 0, the debounce setter that follows does not write the clear
    // again. That setter makes two read-modify-writes, first the enable bit and then the step.
    clear_trace();
    nw_pwm_brake_clear();
    nw_pwm_brake_debounce_set(PWM_BRK_DBC_EN_ENABLE, PWM_BRK_DBC_STEP5);
    EXPECT_TRUE(TraceIs(chip, {{R, "PWM0.PWM_BREAK_CTL", 0x200},
                               {W, "PWM0.PWM_BREAK_CTL", 0x201},
                               {R, "PWM0.PWM_BREAK_CTL", 0x200},
                               {W, "PWM0.PWM_BREAK_CTL", 0x280},
                               {R, "PWM0.PWM_BREAK_CTL", 0x280},
                               {W, "PWM0.PWM_BREAK_CTL", 0x28A}}));
}

TEST_F(PwmCaptureBrake, BrakeStatusReads) {
    // The validity is bit 16 and the recovery mode bit 8. The second pattern, 0xFEFF, has those
    // two clear and the other low bits set, so a getter with too wide a mask would give the wrong
    // answer.
    poke(kBreakCtl, 0x00010100);
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_VALID);
    EXPECT_EQ(nw_pwm_brake_recovery_mode_get(), PWM_BRK_MODE_SOFTWARE);
    poke(kBreakCtl, 0x0000FEFF);
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_INVALID);
    EXPECT_EQ(nw_pwm_brake_recovery_mode_get(), PWM_BRK_MODE_HARDWARE);
}

TEST_F(PwmCaptureBrake, CaptureSettersStayInsideTheirFields) {
    // Each over-wide value must be cut to its own field: signal keeps three bits from bit 16, edge
    // two from bit 4, prescaler two from bit 2, and the debounce step six from bit 8. Debounce on
    // with step 12 is 0x4000 + 0x0C00 = 0x4C00.
    struct {
        const char *what;
        std::function<void()> set;
        std::uint32_t expected;
    } const cases[] = {
        {"signal brk2", [] { nw_pwm_capture_signal_set(1, PWM_CAPTURE_SIG_SEL_PWM_BRK2); },
         0x00050000},
        {"signal 0xF", [] { nw_pwm_capture_signal_set(1, 0xF); }, 0x00070000},
        {"edge both", [] { nw_pwm_capture_edge_set(1, PWM_CAPTURE_MODE_BOTH); }, 0x00000020},
        {"edge 7", [] { nw_pwm_capture_edge_set(1, 7); }, 0x00000030},
        {"psc 3", [] { nw_pwm_capture_psc_set(1, PWM_CAPTURE_PSC_3); }, 0x00000008},
        {"psc 0xF", [] { nw_pwm_capture_psc_set(1, 0xF); }, 0x0000000C},
        {"debounce on 12", [] { nw_pwm_capture_debounce_enable(1, PWM_CAPTURE_DBC_STEP12); },
         0x00004C00},
        {"debounce off 0x7F", [] { nw_pwm_capture_debounce_disable(1, 0x7F); }, 0x00003F00},
        {"capture on", [] { nw_pwm_capture_enable(1); }, 0x00000002},
        {"counter on", [] { nw_pwm_capture_counter_enable(1); }, 0x00000001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        poke(kCapTimCtl1, 0);
        c.set();
        EXPECT_EQ(peek(kCapTimCtl1), c.expected);
    }
}

TEST_F(PwmCaptureBrake, CaptureSetUpIsOneReadModifyWriteEach) {
    nw_pwm_capture_signal_set(PWM_IC_CH2, PWM_CAPTURE_SIG_SEL_PWM_CAPTURE2);
    nw_pwm_capture_edge_set(PWM_IC_CH2, PWM_CAPTURE_MODE_FALL);
    nw_pwm_capture_debounce_disable(PWM_IC_CH2, PWM_CAPTURE_DBC_STEP3);
    nw_pwm_capture_enable_it(PWM_IC_CH2);
    nw_pwm_capture_enable_it(PWM_IC_CH0);
    nw_pwm_capture_counter_enable(PWM_IC_CH2);
    nw_pwm_capture_enable(PWM_IC_CH2);
    nw_pwm_capture_disable_it(PWM_IC_CH2);
    nw_pwm_capture_disable(PWM_IC_CH2);
    nw_pwm_capture_counter_disable(PWM_IC_CH2);
    // Debounce is the one call here with two read-modify-writes, enable bit and then step. The
    // interrupt enables of the channels share a register, so disabling channel 2 must turn 0x5
    // into 0x1 and keep channel 0. Switching off leaves the signal, edge and step in place: the
    // last value is 0x00020310.
    EXPECT_TRUE(
        TraceIs(chip, {{R, "CAP_TIM_CTL(2)", 0x0},        {W, "CAP_TIM_CTL(2)", 0x00020000},
                       {R, "CAP_TIM_CTL(2)", 0x00020000}, {W, "CAP_TIM_CTL(2)", 0x00020010},
                       {R, "CAP_TIM_CTL(2)", 0x00020010}, {W, "CAP_TIM_CTL(2)", 0x00020010},
                       {R, "CAP_TIM_CTL(2)", 0x00020010}, {W, "CAP_TIM_CTL(2)", 0x00020310},
                       {R, "PWM_CAP_TIM_INT_EN", 0x0},    {W, "PWM_CAP_TIM_INT_EN", 0x4},
                       {R, "PWM_CAP_TIM_INT_EN", 0x4},    {W, "PWM_CAP_TIM_INT_EN", 0x5},
                       {R, "CAP_TIM_CTL(2)", 0x00020310}, {W, "CAP_TIM_CTL(2)", 0x00020311},
                       {R, "CAP_TIM_CTL(2)", 0x00020311}, {W, "CAP_TIM_CTL(2)", 0x00020313},
                       {R, "PWM_CAP_TIM_INT_EN", 0x5},    {W, "PWM_CAP_TIM_INT_EN", 0x1},
                       {R, "CAP_TIM_CTL(2)", 0x00020313}, {W, "CAP_TIM_CTL(2)", 0x00020311},
                       {R, "CAP_TIM_CTL(2)", 0x00020311}, {W, "CAP_TIM_CTL(2)", 0x00020310}}));
}

TEST_F(PwmCaptureBrake, CaptureChannelAboveTwoReachesNoRegister) {
    auto &common = script_block("PWM_COMN");
    // The value registers are 4 bytes apart, so channel 3 would fall on offset 3 × 4 = 0x0C. The
    // scripted 7 makes a read there visible in the result, where 0 is expected.
    common.script(0x0C, {0x7});  // PWM_CAP_TIM_INT, where a fourth value register would be
    EXPECT_EQ(nw_pwm_capture_val_get(3), 0u);
    nw_pwm_capture_enable(3);
    nw_pwm_capture_disable(4);
    nw_pwm_capture_enable_it(3);
    nw_pwm_capture_disable_it(7);
    nw_pwm_capture_signal_set(3, 1);
    nw_pwm_capture_debounce_enable(3, 1);
    nw_pwm_capture_debounce_disable(3, 1);
    nw_pwm_capture_edge_set(3, 1);
    nw_pwm_capture_psc_set(3, 1);
    nw_pwm_capture_counter_enable(3);
    nw_pwm_capture_counter_disable(3);
    EXPECT_TRUE(chip.bus().trace().accesses().empty());
}

TEST_F(PwmCaptureBrake, CapturedCountIsTheLow16Bits) {
    auto &common = script_block("PWM_COMN");
    common.script(0x04, {0x0001ABCD});
    EXPECT_EQ(nw_pwm_capture_val_get(PWM_IC_CH1), 0xABCDu);
    EXPECT_TRUE(TraceIs(chip, {{R, "CAP_TIM_VAL(1)", 0x0001ABCD}}));
}

TEST_F(PwmCaptureBrake, HandlerClearsThePendingEventsThenCallsTheirCallbacksInOrder) {
    auto &common = script_block("PWM_COMN");
    // One value for each of the three handler runs. Bit n stands for channel n: 0x5 calls channels
    // 0 and 2, 0x2 calls channel 1, and 0x0 calls nothing. The value read is written back to clear
    // those events.
    common.script(0x0C, {0x5, 0x2, 0x0});
    PWM_Handler();
    EXPECT_TRUE(TraceIs(chip, {{R, "PWM_CAP_TIM_INT", 0x5}, {W, "PWM_CAP_TIM_INT", 0x5}}));
    EXPECT_EQ(g_capture_calls, (std::vector<int>{0, 2}));
    PWM_Handler();
    PWM_Handler();
    EXPECT_EQ(g_capture_calls, (std::vector<int>{0, 2, 1}));
}

TEST_F(PwmCaptureBrake, CallbackTableNamesTheThreeCallbacks) {
    // The handler's channel number is the index into this table, so the order of the entries
    // matters.
    EXPECT_EQ(pwm_n_callback[0], &pwm_capture_ch0_callback);
    EXPECT_EQ(pwm_n_callback[1], &pwm_capture_ch1_callback);
    EXPECT_EQ(pwm_n_callback[2], &pwm_capture_ch2_callback);
}

}  // namespace
