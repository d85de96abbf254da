// Register traffic of the GPIO driver: pin multiplexer, function selection, direction, interrupt
// mode and pulls, level writes through the write-enable halves, and the GPIO interrupt.
#include <gtest/gtest.h>

#include <memory>

#include "nw_drv_gpio.h"
#include "scripted_block.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// These tests call the GPIO driver on a simulated chip and compare the exact register reads and
// writes it makes, in order. Pins differ in how they map to registers: the expected values show
// how many pins share a register and which bits belong to one pin. Tests preset registers with a
// poke, or script successive read values where the input or status has to change. The interrupt
// test goes the other way: the handler calls back into this code, and the two variables here keep
// the last mask and the number of calls.
std::uint64_t g_callback_mask = 0;
int g_callback_calls = 0;

}  // namespace

// Has C linkage and sits outside the unnamed namespace so that the driver's interrupt handler can
// link to it.
extern "C" void gpio_intr_callback(uint64_t intr_sta) {
    g_callback_mask = intr_sta;
    ++g_callback_calls;
}

namespace {

class GpioDriver : public nwtest::ChipFixture {
  protected:
    GpioDriver() : ChipFixture(nwsim::ChipBuilder().with("GPIO")) {}
};

TEST_F(GpioDriver, LevelAndDirectionAreSingleWriteEnableStores) {
    nw_gpio_write_pin(18, GPIO_PIN_SET);
    nw_gpio_write_pin(18, GPIO_PIN_RESET);
    nw_gpio_direction_config(0, GPIO_DIR_OUTPUT);
    nw_gpio_write_pin(17, GPIO_PIN_SET);
    nw_gpio_direction_config(34, GPIO_DIR_INPUT);
    // Each register covers 16 pins, with the upper half enabling bits of the lower. Pin 18 is bit
    // 2 of register 1, so high is 0x00040004 and low is 0x00040000. No read is needed, and other
    // pins keep their level.
    EXPECT_TRUE(TraceIs(chip, {{W, "GPIO_PORT_DR(1)", 0x00040004},
                               {W, "GPIO_PORT_DR(1)", 0x00040000},
                               {W, "GPIO_PORT_DDR(0)", 0x00010001},
                               {W, "GPIO_PORT_DR(1)", 0x00020002},
                               {W, "GPIO_PORT_DDR(2)", 0x00040000}}));
}

TEST_F(GpioDriver, ToggleReadsToChooseTheNewLevel) {
    poke(0x40001004, 0x0004);  // pin 18 high
    nw_gpio_toggle_pin(18);
    nw_gpio_toggle_pin(18);
    EXPECT_TRUE(TraceIs(chip, {{R, "GPIO_PORT_DR(1)", 0x0004},
                               {W, "GPIO_PORT_DR(1)", 0x00040000},
                               {R, "GPIO_PORT_DR(1)", 0x0000},
                               {W, "GPIO_PORT_DR(1)", 0x00040004}}));
}

TEST_F(GpioDriver, ReadPinTestsItsBitOfTheInputRegister) {
    struct {
        uint8_t pin;
        uint32_t offset;
        const char *reg;
        uint32_t bit;
    } const cases[] = {
        {5, 0x40, "GPIO_EXT_PORT(0)", 1u << 5},
        {20, 0x40, "GPIO_EXT_PORT(0)", 1u << 20},
        {31, 0x40, "GPIO_EXT_PORT(0)", 1u << 31},
        {33, 0x44, "GPIO_EXT_PORT(1)", 1u << 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << int(c.pin));
        auto &gpio = script_block("GPIO");
        // The second value sets every bit but the pin's own, so a test of the wrong bit returns 1.
        // The result must be exactly 1 even for bit 31, not the masked value.
        gpio.script(c.offset, {c.bit, ~c.bit});
        EXPECT_EQ(nw_gpio_read_pin(c.pin), 1u);
        EXPECT_EQ(nw_gpio_read_pin(c.pin), 0u);
        EXPECT_TRUE(TraceIs(chip, {{R, c.reg, c.bit}, {R, c.reg, ~c.bit}}));
        clear_trace();
    }
}

TEST_F(GpioDriver, InterruptModeReplacesThePinFieldAndEnablesOnlyItsOwnWrite) {
    nw_gpio_it_config(5, RIS_EDGE_INT);
    // Four pins share a register, four bits each, and one enable bit covers a whole field. Pin 5
    // uses bits 4 to 7 and enable bit 17.
    EXPECT_TRUE(
        TraceIs(chip, {{R, "GPIO_INTR_CTRL(1)", 0x0}, {W, "GPIO_INTR_CTRL(1)", 0x00020050}}));

    clear_trace();
    poke(0x40001104, 0x00000379);  // pins 4, 5 and 6 configured
    nw_gpio_it_config(5, FAIL_EDGE_INT);
    // The fields of pins 4 and 6 are written back too, but without their enable bits.
    EXPECT_TRUE(
        TraceIs(chip, {{R, "GPIO_INTR_CTRL(1)", 0x379}, {W, "GPIO_INTR_CTRL(1)", 0x00020379}}));
}

TEST_F(GpioDriver, FunctionSelectCoversPins0To28) {
    // Every bit outside the low five starts as 1, so the write to 0xFFFFFFE1 shows that only the
    // field of pin 28 changes. Pin 29 must cause no access.
    poke(0x400000DC, 0xFFFFFFE0);
    nw_gpio_fun_sel(29, UART0_TX);
    nw_gpio_fun_sel(28, UART0_TX);
    nw_gpio_fun_sel(18, UART0_RX);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_GPIO_FUN_SEL(7)", 0xFFFFFFE0},
                               {W, "CPR_GPIO_FUN_SEL(7)", 0xFFFFFFE1},
                               {R, "CPR_GPIO_FUN_SEL(4)", 0x0},
                               {W, "CPR_GPIO_FUN_SEL(4)", 0x00020000}}));
}

TEST_F(GpioDriver, MultiplexerCoversPins0To34AndSettings0To3) {
    nw_gpio_mux_ctl(35, GPIO_Mux1);
    nw_gpio_mux_ctl(3, static_cast<GPIO_MUX_TypeDef>(4));
    nw_gpio_mux_ctl(33, GPIO_Mux2);
    nw_gpio_mux_ctl(15, GPIO_Mux3);
    nw_gpio_mux_ctl(16, GPIO_Mux1);
    // Each register holds 16 pins at two bits each: pin 33 with setting 2 gives 0x8, and pin 15
    // with setting 3 fills the top pair. The first two calls are out of range and leave no trace.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTL_MUXCTL3", 0x0},
                               {W, "CPR_CTL_MUXCTL3", 0x8},
                               {R, "CPR_CTL_MUXCTL1", 0x0},
                               {W, "CPR_CTL_MUXCTL1", 0xC0000000},
                               {R, "CPR_CTL_MUXCTL2", 0x0},
                               {W, "CPR_CTL_MUXCTL2", 0x1}}));
}

TEST_F(GpioDriver, PullsUseTheBitPairOfThePin) {
    struct {
        uint8_t pin;
        GPIO_PULL_TypeDef pull;
        const char *reg;
        uint32_t address, before, after;
    } const cases[] = {
        {3, GPIO_PULLUP, "CPRAO_AON_PECTRL1", 0x40002434, 0x00000040, 0x00000080},
        {3, GPIO_PULLDOWN, "CPRAO_AON_PECTRL1", 0x40002434, 0x000000C0, 0x00000040},
        {19, GPIO_NOPULL, "CPRAO_AON_PECTRL2", 0x40002438, 0xFFFFFFFF, 0xFFFFFF3F},
        {32, GPIO_PULLUP, "CPRAO_AON_PUCTRL1", 0x4000243C, 0x00000010, 0x00000020},
        {34, GPIO_PULLDOWN, "CPRAO_AON_PUCTRL1", 0x4000243C, 0x00000000, 0x00000100},
        {46, GPIO_PULLUP, "CPRAO_AON_PUCTRL1", 0x4000243C, 0x00001234, 0x00001234},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << int(c.pin) << " pull " << c.pull);
        clear_trace();
        poke(c.address, c.before);
        nw_gpio_pull_config(c.pin, c.pull);
        EXPECT_TRUE(TraceIs(chip, {{R, c.reg, c.before}, {W, c.reg, c.after}}));
    }
    clear_trace();
    nw_gpio_pull_config(3, static_cast<GPIO_PULL_TypeDef>(3));
    nw_gpio_pull_config(48, GPIO_PULLUP);
    EXPECT_TRUE(TraceIs(chip, {}));
}

TEST_F(GpioDriver, InitRunsTheFiveStepsInOrder) {
    GPIO_InitCfg_t cfg = {18, GPIO_Mux0, UART0_TX, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&cfg);
    // For pin 18 the order is multiplexer, function, direction, interrupt mode, pull. Even
    // settings whose value is zero are written, so earlier configuration does not survive.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTL_MUXCTL2", 0x0},
                               {W, "CPR_CTL_MUXCTL2", 0x0},
                               {R, "CPR_GPIO_FUN_SEL(4)", 0x0},
                               {W, "CPR_GPIO_FUN_SEL(4)", 0x00010000},
                               {W, "GPIO_PORT_DDR(1)", 0x00040004},
                               {R, "GPIO_INTR_CTRL(4)", 0x0},
                               {W, "GPIO_INTR_CTRL(4)", 0x00040000},
                               {R, "CPRAO_AON_PECTRL2", 0x0},
                               {W, "CPRAO_AON_PECTRL2", 0x00000020}}));
}

TEST_F(GpioDriver, HandlerClearsBothStatusRegistersOnceAndReportsOneMask) {
    auto &gpio = script_block("GPIO");
    gpio.script(0x220, {0x00080001});
    gpio.script(0x224, {0x00000004});
    g_callback_calls = 0;
    GPIO_Handler();
    // Each status value is written back to its clear register, so only the interrupts that were
    // read are acknowledged.
    EXPECT_TRUE(TraceIs(chip, {{R, "GPIO_INTR_STATUS_C(0)", 0x00080001},
                               {W, "GPIO_INTR_CLR(0)", 0x00080001},
                               {R, "GPIO_INTR_STATUS_C(1)", 0x4},
                               {W, "GPIO_INTR_CLR(1)", 0x4}}));
    EXPECT_EQ(g_callback_calls, 1);
    // The second status register forms the upper 32 bits: its bit 2 is pin 34, next to pins 0 and
    // 19 from the first. Three pending pins still give a single call.
    EXPECT_EQ(g_callback_mask, 0x0000000400080001ull);
}

}  // namespace
