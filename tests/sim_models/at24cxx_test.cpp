// The AT24Cxx EEPROM device: sizes, pages and device addresses per type, page writes that wrap in
// the page, the write cycle started by STOP (address NACKed meanwhile), and reads with a pointer
// that wraps at the end of the memory.
#include <gtest/gtest.h>

#include <vector>

#include "devices/at24cxx.h"
#include "nwsim/chip.h"
#include "nwsim/device_bus.h"

namespace {

using nwsim::At24cxx;
using nwsim::Cycles;

class At24cxxTest : public ::testing::Test {
  protected:
    // A master's transactions on a bus with the device; true when every byte was acknowledged.
    bool write(std::uint8_t device, std::vector<std::uint8_t> bytes, bool stop = true) {
        bus.start();
        bool ack = bus.address(device, false);
        for (std::uint8_t byte : bytes) {
            ack = ack && bus.write(byte);
        }
        if (stop) {
            bus.stop();
        }
        return ack;
    }
    // Random read: the word address written, a repeated START, `count` bytes read.
    std::vector<std::uint8_t> read(std::uint8_t device, std::uint8_t word, unsigned count) {
        bus.start();
        EXPECT_TRUE(bus.address(device, false));
        EXPECT_TRUE(bus.write(word));
        bus.start();
        EXPECT_TRUE(bus.address(device, true));
        std::vector<std::uint8_t> bytes;
        for (unsigned i = 0; i < count; ++i) {
            bytes.push_back(bus.read());
        }
        bus.stop();
        return bytes;
    }
    void attach(At24cxx &eeprom) { bus.attach(eeprom); }
    Cycles ms(double n) { return static_cast<Cycles>(n * chip.clocks().hfclk / 1000.0); }

    nwsim::Chip chip;
    nwsim::I2cBus bus;
};

TEST_F(At24cxxTest, SizesPagesAndDeviceAddressesPerType) {
    struct {
        unsigned kbits, pins;
        std::uint32_t size, page;
        std::uint8_t answers;  // bit n: answers to 0x50 + n
    } const cases[] = {
        {1, 5, 128, 8, 1u << 5},         // A2 A1 A0 = 101
        {2, 0, 256, 8, 1u << 0},         //
        {4, 6, 512, 16, 0b1100'0000},    // A2 A1 = 11, one block bit
        {8, 4, 1024, 16, 0b1111'0000},   // A2 = 1, two block bits
        {16, 7, 2048, 16, 0b1111'1111},  // three block bits, no pins
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "AT24C" << c.kbits);
        At24cxx eeprom(chip, {c.kbits, c.pins, 5.0});
        nwsim::I2cBus one;
        one.attach(eeprom);
        EXPECT_EQ(eeprom.size(), c.size);
        EXPECT_EQ(eeprom.page_size(), c.page);
        std::uint8_t answers = 0;
        for (unsigned n = 0; n < 8; ++n) {
            one.start();
            answers |= one.address(static_cast<std::uint8_t>(0x50 + n), true) ? 1u << n : 0u;
            one.stop();
        }
        EXPECT_EQ(answers, c.answers);
        one.start();
        EXPECT_FALSE(one.address(0x48 | (c.pins & 7u), true)) << "not a 1010 address";
    }
}

TEST_F(At24cxxTest, PageWriteWrapsInThePageAndLandsAfterTheWriteCycle) {
    At24cxx eeprom(chip, {16, 0, 5.0});
    attach(eeprom);
    // Block 2, word 0x1D: three bytes fit up to the page end at 0x21F, the next two wrap to 0x210.
    ASSERT_TRUE(write(0x52, {0x1D, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(eeprom.busy());
    EXPECT_EQ(eeprom.memory()[0x21D], 0xFF) << "not yet written";
    chip.time().advance(ms(5) - 1);
    EXPECT_FALSE(write(0x50, {}, true)) << "the address is NACKed during the write cycle";
    bus.start();
    EXPECT_FALSE(bus.address(0x52, true));
    bus.stop();
    chip.time().advance(1);
    EXPECT_FALSE(eeprom.busy());
    EXPECT_EQ(read(0x52, 0x1D, 3), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(read(0x52, 0x10, 3), (std::vector<std::uint8_t>{4, 5, 0xFF}));
    EXPECT_EQ(eeprom.memory()[0x220], 0xFF) << "nothing spilled into the next page";

    // Seventeen bytes into a 16-byte page: the last overwrites the first.
    std::vector<std::uint8_t> page = {0x40};
    for (std::uint8_t i = 0; i < 17; ++i) {
        page.push_back(0x80 + i);
    }
    ASSERT_TRUE(write(0x50, page));
    chip.time().advance(ms(5));
    EXPECT_EQ(eeprom.memory()[0x40], 0x90);
    EXPECT_EQ(eeprom.memory()[0x41], 0x81);
    EXPECT_EQ(eeprom.memory()[0x4F], 0x8F);
}

TEST_F(At24cxxTest, OnlyAStopAfterDataStartsAWriteCycle) {
    At24cxx eeprom(chip, {2, 0, 10.0});
    attach(eeprom);
    // A repeated START before the STOP drops the page.
    ASSERT_TRUE(write(0x50, {0x08, 0xAA}, false));
    bus.start();
    EXPECT_TRUE(bus.address(0x50, true)) << "not busy";
    EXPECT_EQ(bus.read(), 0xFF) << "the pointer moved past 0x08; nothing was written";
    bus.stop();
    EXPECT_FALSE(eeprom.busy());
    EXPECT_EQ(eeprom.memory()[0x08], 0xFF);

    // The word address alone moves the pointer: the next current-address read starts there.
    eeprom.memory()[0x30] = 0x5C;
    ASSERT_TRUE(write(0x50, {0x30}));
    EXPECT_FALSE(eeprom.busy());
    bus.start();
    ASSERT_TRUE(bus.address(0x50, true));
    EXPECT_EQ(bus.read(), 0x5C);
    bus.stop();

    // The write cycle follows the configured time.
    ASSERT_TRUE(write(0x50, {0x00, 0x01}));
    chip.time().advance(ms(10) - 1);
    EXPECT_TRUE(eeprom.busy());
    chip.time().advance(1);
    EXPECT_FALSE(eeprom.busy());
}

TEST_F(At24cxxTest, SequentialReadWrapsAtTheEndOfTheMemory) {
    At24cxx eeprom(chip, {16, 0, 5.0});
    attach(eeprom);
    eeprom.memory()[0x7FE] = 0xA1;
    eeprom.memory()[0x7FF] = 0xA2;
    eeprom.memory()[0x000] = 0xA3;
    EXPECT_EQ(read(0x57, 0xFE, 3), (std::vector<std::uint8_t>{0xA1, 0xA2, 0xA3}));
}

}  // namespace
