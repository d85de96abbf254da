// The GPIO model: write-enable halves of the data and direction registers, pin levels from output,
// external drive and pulls, edge interrupts with their status, clear and interrupt line, and the
// pin state that end-to-end tests read (multiplexer, function, pull).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "models/gpio_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "trace_expect.h"

namespace {

constexpr unsigned kGpioIrq = 3;

class GpioModelTest : public nwtest::ChipFixture {
  protected:
    // UART0 for a pin given to a peripheral's signal (its transmit line idles high).
    GpioModelTest() : ChipFixture(nwsim::ChipBuilder().with("GPIO").with("UART0")) {}
    nwsim::GpioModel &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");

    // The 4-bit interrupt field of `pin`, written through its own enable bit.
    static void set_interrupt(unsigned pin, std::uint32_t field) {
        GPIO_INTR_CTRL_REG(pin / 4) = (1u << (16 + pin % 4)) | (field << (4 * (pin % 4)));
    }
    static void set_output(unsigned pin, bool level) {
        GPIO_PORT_DR_REG(pin / 16) = (1u << (16 + pin % 16)) | (unsigned{level} << (pin % 16));
    }
    static void set_direction(unsigned pin, bool output) {
        GPIO_PORT_DDR_REG(pin / 16) = (1u << (16 + pin % 16)) | (unsigned{output} << (pin % 16));
    }
    static bool ext_port(unsigned pin) { return (GPIO_EXT_PORT_REG(pin / 32) >> (pin % 32)) & 1u; }
};

TEST_F(GpioModelTest, DataAndDirectionWritesChangeOnlyTheEnabledPins) {
    GPIO_PORT_DDR_REG(1) = 0xFFFF0000u | 0x8005u;  // pins 16, 18 and 31 outputs
    GPIO_PORT_DR_REG(1) = 0xFFFF0000u | 0x8004u;   // 18 and 31 high
    GPIO_PORT_DR_REG(1) = 0x00040000u;             // 18 low; nothing else enabled
    GPIO_PORT_DR_REG(1) = 0x0000FFFFu;             // no enable bit: no change
    GPIO_PORT_DDR_REG(1) = 0x00010000u;            // pin 16 back to input
    EXPECT_EQ(GPIO_PORT_DR_REG(1), 0x8000u);
    EXPECT_EQ(GPIO_PORT_DDR_REG(1), 0x8004u);
    EXPECT_FALSE(gpio.is_output(16));
    EXPECT_TRUE(gpio.is_output(18));
    // The input register shows output levels for outputs.
    EXPECT_EQ(GPIO_EXT_PORT_REG(0), 0x80000000u);
    EXPECT_TRUE(gpio.level(31));
    EXPECT_FALSE(gpio.level(18));

    // Pins 32-47 in the third register.
    set_direction(47, true);
    set_output(47, true);
    EXPECT_EQ(GPIO_EXT_PORT_REG(1), 0x8000u);
}

TEST_F(GpioModelTest, AnOutputFightingAnExternalDriveIsAContentionUntilItBecomesAnInput) {
    set_direction(7, true);
    gpio.drive_input(7, true);
    EXPECT_FALSE(ext_port(7));  // the low side of a short wins
    ASSERT_EQ(chip.pins().contentions().size(), 1u);
    EXPECT_EQ(chip.pins().contentions()[0].pin, 7u);
    EXPECT_EQ(chip.pins().contentions()[0].high, "bench");
    EXPECT_EQ(chip.pins().contentions()[0].low, "gpio");
    set_direction(7, false);
    EXPECT_TRUE(ext_port(7));
    EXPECT_FALSE(chip.pins().in_contention(7));
    gpio.release_input(7);
    EXPECT_FALSE(ext_port(7));  // floating, no pull
}

TEST_F(GpioModelTest, UndrivenInputsFollowTheirPull) {
    // Pull-up at bit 2i + 1 and pull-down at bit 2i of the pin's pair i.
    struct {
        unsigned pin;
        std::uint32_t address, word;
        nwsim::Pull pull;
        bool level;
    } const cases[] = {
        {3, CPRAO_AON_PECTRL1_ADDR, 0x80, nwsim::Pull::Up, true},
        {3, CPRAO_AON_PECTRL1_ADDR, 0x40, nwsim::Pull::Down, false},
        {19, CPRAO_AON_PECTRL2_ADDR, 0x80, nwsim::Pull::Up, true},
        {19, CPRAO_AON_PECTRL2_ADDR, 0x3F, nwsim::Pull::None, false},
        {32, CPRAO_AON_PUCTRL1_ADDR, 0x20, nwsim::Pull::Up, true},
        {32, CPRAO_AON_PUCTRL1_ADDR, 0x0F, nwsim::Pull::None, false},  // the register's own field
        {34, CPRAO_AON_PUCTRL1_ADDR, 0x200, nwsim::Pull::Up, true},
        {45, CPRAO_AON_PUCTRL1_ADDR, 0x80000000u, nwsim::Pull::Up, true},
        {45, CPRAO_AON_PUCTRL1_ADDR, 0xC0000000u, nwsim::Pull::UpAndDown, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << c.pin << " pull word " << std::hex << c.word);
        NW_REG32(c.address) = c.word;
        EXPECT_EQ(gpio.pull(c.pin), c.pull);
        EXPECT_EQ(ext_port(c.pin), c.level);
        gpio.drive_input(c.pin, !c.level);
        EXPECT_EQ(ext_port(c.pin), !c.level);
        gpio.release_input(c.pin);
        EXPECT_EQ(ext_port(c.pin), c.level);
        NW_REG32(c.address) = 0;
    }
    // Pins 46 and 47 would need bits beyond the register: they have no pull.
    CPRAO_AON_PUCTRL1_REG = 0xFFFFFFFFu;
    EXPECT_EQ(gpio.pull(46), nwsim::Pull::None);
    EXPECT_EQ(gpio.pull(47), nwsim::Pull::None);
}

TEST_F(GpioModelTest, EdgesLatchAsTheModeSays) {
    // Field = enable bit 0 | mode << 1. Levels 0 -> 1 -> 0: which edges latch.
    struct {
        const char *what;
        std::uint32_t field;
        bool after_rise, after_fall;
    } const cases[] = {
        {"rising", 0x5, true, false},  {"falling", 0x7, false, true},
        {"both", 0x9, true, true},     {"rising, not enabled", 0x4, false, false},
        {"mode 0", 0x1, false, false}, {"mode 5", 0xB, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned pin = 37;  // status register 1, interrupt control register 9
        gpio.drive_input(pin, false);
        set_interrupt(pin, c.field);
        gpio.drive_input(pin, true);
        EXPECT_EQ((GPIO_INTR_STATUS_C_REG(1) >> 5) & 1u, c.after_rise);
        GPIO_INTR_CLR_REG(1) = 1u << 5;
        gpio.drive_input(pin, false);
        EXPECT_EQ((GPIO_INTR_STATUS_C_REG(1) >> 5) & 1u, c.after_fall);
        EXPECT_EQ(chip.irq_line(kGpioIrq), c.after_fall);
        GPIO_INTR_CLR_REG(1) = 1u << 5;
        EXPECT_FALSE(chip.irq_line(kGpioIrq));
    }
}

TEST_F(GpioModelTest, PullChangeOnAnUndrivenInputIsAnEdge) {
    const unsigned pin = 3;        // pull pair at bits 7:6 of CPRAO_AON_PECTRL1
    CPRAO_AON_PECTRL1_REG = 0x40;  // pulled down
    set_interrupt(pin, 0x9);       // both edges
    EXPECT_FALSE(ext_port(pin));
    CPRAO_AON_PECTRL1_REG = 0x80;  // pulled up
    EXPECT_TRUE(ext_port(pin));
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(0) & (1u << pin), 1u << pin) << "rising edge from the pull";
    EXPECT_TRUE(chip.irq_line(kGpioIrq));
    GPIO_INTR_CLR_REG(0) = 1u << pin;
    CPRAO_AON_PECTRL1_REG = 0x00;  // floating: reads low
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(0) & (1u << pin), 1u << pin) << "falling edge from the pull";
}

TEST_F(GpioModelTest, OtherPinsFieldsAreKeptByTheNibbleEnables) {
    GPIO_INTR_CTRL_REG(1) = 0x000F0579u;  // pins 4-6 configured, pin 7 not
    GPIO_INTR_CTRL_REG(1) = 0x00020000u;  // pin 5 cleared only
    EXPECT_EQ(GPIO_INTR_CTRL_REG(1), 0x509u);
    gpio.drive_input(5, true);
    gpio.drive_input(4, true);  // both edges on pin 4
    EXPECT_EQ(gpio.interrupt_status(), 1u << 4);
}

TEST_F(GpioModelTest, LineStaysUpUntilEveryUnmaskedStatusBitIsCleared) {
    set_interrupt(2, 0x5);
    set_interrupt(40, 0x7);
    gpio.drive_input(40, true);
    gpio.drive_input(2, true);
    gpio.drive_input(40, false);
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(0), 1u << 2);
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(1), 1u << 8);
    EXPECT_TRUE(chip.irq_line(kGpioIrq));

    GPIO_INTR_CLR_REG(0) = 1u << 2;
    EXPECT_TRUE(chip.irq_line(kGpioIrq)) << "pin 40 still pending";
    // A masked pin keeps its status but no longer drives the line.
    GPIO_INTR_MASK_C_REG(2) = 0x01000100u;
    EXPECT_FALSE(chip.irq_line(kGpioIrq));
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(1), 1u << 8);
    GPIO_INTR_MASK_C_REG(2) = 0x01000000u;
    EXPECT_TRUE(chip.irq_line(kGpioIrq));
    GPIO_INTR_CLR_REG(1) = 0xFFFFFFFFu;
    EXPECT_FALSE(chip.irq_line(kGpioIrq));
    EXPECT_EQ(gpio.interrupt_status(), 0u);
}

TEST_F(GpioModelTest, OutputWritesAndDirectionChangesMakeEdgesToo) {
    set_interrupt(9, 0x9);
    set_direction(9, true);  // output at 0: no change
    EXPECT_EQ(gpio.interrupt_status(), 0u);
    set_output(9, true);
    EXPECT_EQ(gpio.interrupt_status(), 1u << 9);
    GPIO_INTR_CLR_REG(0) = 1u << 9;
    CPRAO_AON_PECTRL1_REG = 0x40000u;  // pull-down on pin 9
    set_direction(9, false);           // the pin falls to its pull
    EXPECT_EQ(gpio.interrupt_status(), 1u << 9);
}

TEST_F(GpioModelTest, PinWatchersSeeEveryLevelChangeWhateverDrivesIt) {
    std::vector<std::tuple<unsigned, bool>> seen;
    auto subscription =
        chip.pins().watch([&](unsigned pin, bool level) { seen.emplace_back(pin, level); });
    set_output(2, true);  // an input: nothing driven yet
    set_direction(2, true);
    set_output(2, true);  // same level: no news
    set_output(2, false);
    set_direction(2, false);
    gpio.drive_input(3, true);
    CPRAO_AON_PECTRL1_REG = 0x20u;  // pull-up on pin 2
    using E = std::tuple<unsigned, bool>;
    EXPECT_EQ(seen, (std::vector<E>{{2, true}, {2, false}, {3, true}, {2, true}}));

    subscription.reset();
    set_direction(2, true);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(GpioModelTest, PinStateReportsMultiplexerFunctionDirectionAndPull) {
    // Pin 19 as the console's receive pin: function 2 (UART0_RX), input, pull-up.
    cpr_gpio_fun_sel__gpio_fun_sel3__setf(4, 2);  // pins 16-19: field 3
    CPRAO_AON_PECTRL2_REG = 0x80;
    // Pin 33 through multiplexer setting 2, pin 18 an output at 1.
    CPR_CTL_MUXCTL3_REG = 0x8;
    set_direction(18, true);
    set_output(18, true);
    cpr_gpio_fun_sel__gpio_fun_sel2__setf(4, 1);

    const nwsim::PinState rx = gpio.pin_state(19);
    EXPECT_FALSE(rx.output);
    EXPECT_EQ(rx.function, 2u);
    EXPECT_EQ(rx.mux, 0u);
    EXPECT_EQ(rx.pull, nwsim::Pull::Up);
    EXPECT_TRUE(rx.level);
    EXPECT_FALSE(rx.driven);

    const nwsim::PinState tx = gpio.pin_state(18);
    EXPECT_TRUE(tx.output);
    EXPECT_TRUE(tx.level);
    EXPECT_EQ(tx.function, 1u);

    EXPECT_EQ(gpio.pin_state(33).mux, 2u);
    EXPECT_EQ(gpio.pin_state(33).function, 0u);  // no function selection above pin 31
    EXPECT_THROW(gpio.pin_state(48), std::out_of_range);
}

TEST_F(GpioModelTest, ResetClearsRegistersAndStatusButNotTheOutsideWorld) {
    set_interrupt(1, 0x5);
    set_direction(6, true);
    gpio.drive_input(1, true);
    ASSERT_TRUE(chip.irq_line(kGpioIrq));
    chip.reset();
    EXPECT_FALSE(chip.irq_line(kGpioIrq));
    EXPECT_EQ(GPIO_INTR_STATUS_C_REG(0), 0u);
    EXPECT_EQ(GPIO_PORT_DDR_REG(0), 0u);
    EXPECT_EQ(GPIO_INTR_CTRL_REG(0), 0u);
    EXPECT_TRUE(ext_port(1));
}

}  // namespace
