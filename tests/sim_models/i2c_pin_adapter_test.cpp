// I2C on two pins: a master toggling SCL and SDA as open-drain lines reaches the devices of the
// bus, which acknowledge, answer reads and are told of starts and stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/i2c_pin_adapter.h"
#include "composition/chip_builder.h"
#include "nwsim/chip.h"
#include "nwsim/device_bus.h"

namespace {

using nwsim::Drive;

constexpr unsigned kScl = 2;
constexpr unsigned kSda = 3;

// A device at address 0x50 that logs what it sees and reads back 0xA5, 0x3C, ...
class LoggingDevice : public nwsim::I2cDevice {
  public:
    void start() override { log += "S "; }
    bool address(std::uint8_t a, bool read) override {
        log.append("A").append(std::to_string(a)).append(read ? "r " : "w ");
        return a == 0x50;
    }
    bool write(std::uint8_t byte) override {
        log.append("W").append(std::to_string(byte)).append(" ");
        return byte != 0xFF;  // NACKs 0xFF
    }
    std::uint8_t read() override { return reads[next++ % 2]; }
    void stop() override { log += "P "; }
    std::string log;
    std::uint8_t reads[2] = {0xA5, 0x3C};
    unsigned next = 0;
};

// A master on the two pins, open drain: low drives, high releases to the pull-ups.
class Master {
  public:
    explicit Master(nwsim::Chip &chip) : net_(chip.pins()), source_(net_.add_source("master")) {
        const auto pullups = net_.add_source("pull-ups");
        net_.drive(pullups, kScl, Drive::PullUp);
        net_.drive(pullups, kSda, Drive::PullUp);
    }
    void scl(bool high) { net_.drive(source_, kScl, high ? Drive::None : Drive::Low); }
    void sda(bool high) { net_.drive(source_, kSda, high ? Drive::None : Drive::Low); }
    void start() {
        sda(true);
        scl(true);
        sda(false);
        scl(false);
    }
    void stop() {
        sda(false);
        scl(true);
        sda(true);
    }
    bool bit(bool out) {  // clocks one bit; returns SDA sampled while SCL is high
        sda(out);
        scl(true);
        const bool in = net_.level(kSda);
        scl(false);
        return in;
    }
    bool write(std::uint8_t byte) {  // true: acknowledged
        for (int i = 7; i >= 0; --i) {
            bit((byte >> i) & 1u);
        }
        return !bit(true);
    }
    std::uint8_t read(bool ack) {
        std::uint8_t byte = 0;
        for (int i = 0; i < 8; ++i) {
            byte = static_cast<std::uint8_t>((byte << 1) | bit(true));
        }
        bit(!ack);
        return byte;
    }

  private:
    nwsim::PinNet &net_;
    nwsim::PinNet::Source source_;
};

TEST(I2cPinAdapter, WritesReadsAcknowledgesAndConditionsReachTheDevice) {
    nwsim::Chip chip{nwsim::ChipBuilder()};  // the pads, no models
    nwsim::I2cBus bus;
    LoggingDevice device;
    bus.attach(device);
    nwsim::I2cPinAdapter adapter(chip, bus, kScl, kSda, "eeprom");
    Master master(chip);

    master.start();
    EXPECT_TRUE(master.write(0x50 << 1));  // address, write
    EXPECT_TRUE(master.write(0x12));
    EXPECT_FALSE(master.write(0xFF));  // the device NACKs
    master.start();                    // repeated start
    EXPECT_TRUE(master.write((0x50 << 1) | 1));
    EXPECT_EQ(master.read(true), 0xA5);
    EXPECT_EQ(master.read(false), 0x3C);
    master.stop();
    master.start();
    EXPECT_FALSE(master.write(0x51 << 1));  // nobody at 0x51
    master.stop();

    EXPECT_EQ(device.log, "S A80w W18 W255 S A80r P S A81w P ");
    EXPECT_TRUE(chip.pins().contentions().empty());
}

}  // namespace
