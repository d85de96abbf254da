// Bit-banged I2C and the AT24Cxx EEPROM functions, against an EEPROM stand-in on pins 2 and 3:
// open-drain lines, the bytes on the bus, acknowledges, refused addresses, the write cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i2c_pin_slave.h"
#include "models/gpio_model.h"
#include "nw_drv_clock.h"
#include "nw_drv_sw_i2c.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::PinEeprom;

// Address the pin levels are read through. Since each look at SDA is one bus read here,
// `sda_reads` can count polls from the trace.
constexpr std::uint32_t kExtPort0 = 0x40001040;

class SwI2c : public nwtest::ChipFixture {
  protected:
    // The trace is cleared last, so set-up traffic stays out of it and a test can compare its own
    // accesses with an empty list.
    SwI2c() : eeprom(chip, SCL_PIN, SDA_PIN) {
        nwtest::use_hfclk(CLOCK_HFCLK_IN_32M);
        i2c_software_init();
        eeprom.sync();
        clear_trace();
    }
    // These two checks run after the body of each test in the fixture, so a new test gets the
    // open-drain check without asking for it.
    ~SwI2c() override {
        EXPECT_EQ(eeprom.driven_high, 0) << "a line driven high: the device's low level fights it";
        EXPECT_EQ(eeprom.contention, 0);
    }
    std::size_t sda_reads() {
        std::size_t n = 0;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            n += !a.write && a.address == kExtPort0;
        }
        return n;
    }
    // Both halves are needed: a line can be an input and still be held low by the device, and a
    // line driven high by the driver would read high without being released.
    bool bus_released() {
        auto &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");
        return !gpio.is_output(SCL_PIN) && !gpio.is_output(SDA_PIN) && gpio.level(SCL_PIN) &&
               gpio.level(SDA_PIN);
    }
    PinEeprom eeprom;
};

TEST_F(SwI2c, InitReleasesBothLinesAsPulledUpGpio) {
    auto &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");
    for (unsigned pin : {SCL_PIN, SDA_PIN}) {
        const nwsim::PinState state = gpio.pin_state(pin);
        EXPECT_FALSE(state.output) << pin;
        EXPECT_EQ(state.pull, nwsim::Pull::Up) << pin;
        EXPECT_EQ(state.mux, 0u);
        EXPECT_EQ(state.function, 0u);
    }
    EXPECT_TRUE(bus_released());
}

TEST_F(SwI2c, ReadByteSendsBlockBitsWordAddressAndRepeatedStart) {
    eeprom.memory[0x1A5] = 0x41;
    EXPECT_EQ(at24cxx_read_byte(0x1A5), 0x41);
    // 0x1A5 does not fit the one-byte word address. Its upper bits go into the device address,
    // 0xA0 | (1 << 1) = 0xA2, and 0xA5 follows. The second start repeats the device address with
    // the read bit, 0xA3, and the last byte is not acknowledged.
    EXPECT_EQ(eeprom.log, "S A2+ A5+ S A3+ r41- P");
    EXPECT_TRUE(bus_released());
}

TEST_F(SwI2c, BytesWrittenReadBackAcrossAPageBoundary) {
    std::uint8_t data[] = {0x11, 0x22, 0x33};
    const nwsim::Cycles start = chip.time().now();
    EXPECT_EQ(at24cxx_write_nbytes(0x0FF, data, 3), NR_OK);
    // At 32 MHz, 10 ms are 320000 cycles, so three bytes take at least 960000.
    EXPECT_GE(chip.time().now() - start, nwsim::Cycles{3 * 10 * 32000}) << "10 ms write cycles";
    // Each byte gets a transaction and write cycle of its own, so the step from 0x0FF to 0x100
    // also changes the device address from A0 to A2.
    EXPECT_EQ(eeprom.log, "S A0+ FF+ 11+ P S A2+ 00+ 22+ P S A2+ 01+ 33+ P");
    EXPECT_EQ(eeprom.memory[0x0FF], 0x11);
    EXPECT_EQ(eeprom.memory[0x100], 0x22);
    EXPECT_EQ(eeprom.memory[0x101], 0x33);

    std::uint8_t back[3] = {};
    EXPECT_EQ(at24cxx_read_nbytes(0x0FF, back, 3), NR_OK);
    EXPECT_EQ(std::vector<std::uint8_t>(back, back + 3), std::vector<std::uint8_t>(data, data + 3));
}

TEST_F(SwI2c, MissingDeviceStopsAtTheFirstNack) {
    eeprom.present = false;
    std::uint8_t data[] = {1, 2, 3};
    EXPECT_EQ(at24cxx_write_nbytes(0x010, data, 3), NR_ERROR);
    EXPECT_EQ(eeprom.log, "S A0- P");
    EXPECT_TRUE(bus_released());

    eeprom.log.clear();
    EXPECT_EQ(at24cxx_read_nbytes(0x010, data, 3), NR_ERROR);
    EXPECT_EQ(eeprom.log, "S A0- P");
    eeprom.log.clear();
    // A failed read gives 0xFF, which a cell can hold too, so the value alone does not tell a
    // caller about the failure.
    EXPECT_EQ(at24cxx_read_byte(0x010), 0xFF);
    EXPECT_EQ(at24cxx_write_byte(0x010, 0x00), NR_ERROR);
}

TEST_F(SwI2c, WaitAckGivesUpAfter251ReadsWithTheBusStopped) {
    eeprom.present = false;
    i2c_start();
    i2c_send_byte(0xA0);
    // Cleared after the address byte, so that only the reads made by `i2c_wait_ack` are counted.
    clear_trace();
    EXPECT_EQ(i2c_wait_ack(), 1);
    EXPECT_EQ(sda_reads(), 251u);
    EXPECT_TRUE(bus_released());
}

TEST_F(SwI2c, ReadByteAcknowledgesOnRequest) {
    eeprom.memory[0x000] = 0xC3;
    eeprom.memory[0x001] = 0x3C;
    ASSERT_EQ(at24cxx_read_byte(0x7FF), 0xFF);  // sets the pointer to 0x000 by wrapping
    eeprom.log.clear();
    i2c_start();
    // A read address without a word address before it: the EEPROM goes on from its own pointer.
    i2c_send_byte(0xA1);
    ASSERT_EQ(i2c_wait_ack(), 0);
    EXPECT_EQ(i2c_read_byte(1), 0xC3);
    EXPECT_EQ(i2c_read_byte(0), 0x3C);
    i2c_stop();
    EXPECT_EQ(eeprom.log, "S A1+ rC3+ r3C- P");
}

TEST_F(SwI2c, AddressesPastTheDeviceAreRefusedWithoutBusTraffic) {
    std::uint8_t data[3] = {};
    EXPECT_EQ(at24cxx_write_nbytes(0x7FF, data, 2), NR_ERROR);
    // 0xFFFF + 2 cut to 16 bits would be 1, which looks like a valid end address.
    EXPECT_EQ(at24cxx_write_nbytes(0xFFFF, data, 2), NR_ERROR);
    EXPECT_EQ(at24cxx_read_nbytes(0x7FE, data, 3), NR_ERROR);
    EXPECT_EQ(at24cxx_write_byte(AT24CXX_SIZE, 0x00), NR_ERROR);
    EXPECT_EQ(at24cxx_read_byte(AT24CXX_SIZE), 0xFF);
    EXPECT_EQ(at24cxx_write_nbytes(0x123, data, 0), NR_OK);
    EXPECT_EQ(at24cxx_read_nbytes(0x123, data, 0), NR_OK);
    EXPECT_TRUE(nwtest::TraceIs(chip, {}));
    EXPECT_EQ(eeprom.log, "");

    EXPECT_EQ(at24cxx_write_nbytes(0x7FF, data, 1), NR_OK);  // the last byte
    // 0x7FF has block bits 7, hence 0xA0 | (7 << 1) = 0xAE.
    EXPECT_EQ(eeprom.log, "S AE+ FF+ 00+ P");
}

}  // namespace
