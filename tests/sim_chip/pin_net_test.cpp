// The pin net: a pin's level from strong drivers, pulls and nothing; contention; signals routed
// to pins.
#include <gtest/gtest.h>

#include "nwsim/clock.h"
#include "nwsim/pin_net.h"

namespace {

using nwsim::Drive;
using nwsim::PinNet;

// Sources drive pins directly, while named signals reach a pin only through a route. The net
// resolves these drives to one level: a strong drive beats a pull, and low wins a tie. The Clock
// passed in supplies the time stamped on contention records, which remain as a history beside the
// current state that in_contention reports.
TEST(PinNet, ResolvesEachPinFromItsDrivers) {
    struct Case {
        Drive a, b;
        bool level;
        bool contention;
    } const cases[] = {
        {Drive::None, Drive::None, false, false},        // floating reads 0
        {Drive::PullUp, Drive::None, true, false},       // pull-up
        {Drive::PullDown, Drive::None, false, false},    // pull-down
        {Drive::PullUp, Drive::PullDown, false, false},  // both pulls
        {Drive::Low, Drive::PullUp, false, false},       // open drain pulls low
        {Drive::None, Drive::PullUp, true, false},       // open drain released
        {Drive::High, Drive::PullDown, true, false},     // strong wins over a pull
        {Drive::High, Drive::High, true, false},
        {Drive::High, Drive::Low, false, true},  // a short: recorded, low wins
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.a) << "/" << int(c.b));
        // A new clock and net for each case keep an earlier short out of the contention count.
        nwsim::Clock clock;
        PinNet net(clock);
        const PinNet::Source a = net.add_source("a");
        const PinNet::Source b = net.add_source("b");
        net.drive(a, 5, c.a);
        net.drive(b, 5, c.b);
        EXPECT_EQ(net.level(5), c.level);
        EXPECT_EQ(net.in_contention(5), c.contention);
        EXPECT_EQ(net.contentions().size(), c.contention ? 1u : 0u);
    }
}

TEST(PinNet, ContentionIsRecordedOnceWithTimeAndSides) {
    nwsim::Clock clock;
    PinNet net(clock);
    const PinNet::Source master = net.add_source("master");
    const PinNet::Source eeprom = net.add_source("eeprom");
    clock.advance(100);
    net.drive(master, 3, Drive::High);
    net.drive(eeprom, 3, Drive::Low);
    // Repeating a drive that is already in place must not add a second record.
    net.drive(eeprom, 3, Drive::Low);
    ASSERT_EQ(net.contentions().size(), 1u);
    EXPECT_EQ(net.contentions()[0].when, 100u);
    EXPECT_EQ(net.contentions()[0].high, "master");
    EXPECT_EQ(net.contentions()[0].low, "eeprom");
    // Releasing one side ends the conflict.
    net.drive(master, 3, Drive::None);
    EXPECT_FALSE(net.in_contention(3));
}

TEST(PinNet, SignalsReachOnlyThePinsRoutedToThem) {
    nwsim::Clock clock;
    PinNet net(clock);
    const PinNet::Source gpio = net.add_source("gpio", true);
    const PinNet::Signal tx = net.signal("UART0_TX");
    const PinNet::Signal rx = net.signal("UART0_RX");
    net.drive_signal(tx, Drive::Low);
    EXPECT_FALSE(net.level(18));
    // The unrouted signal is driven low, so a high level here shows that it does not reach pin 18.
    net.drive(gpio, 18, Drive::High);
    EXPECT_TRUE(net.level(18));  // routed to GPIO
    // If GPIO's High still counted, it would meet the signal's Low and be reported as contention,
    // which the check below rules out.
    net.set_route(18, static_cast<int>(tx));
    EXPECT_FALSE(net.level(18));  // the UART has the pin; GPIO's drive no longer counts
    EXPECT_FALSE(net.in_contention(18));

    bool rx_level = true;
    int rx_changes = 0;
    auto watch = net.watch_signal(
        rx,
        [&](bool level) {
            rx_level = level;
            ++rx_changes;
        },
        true);
    EXPECT_TRUE(net.signal_level(rx, true));  // unrouted: idle
    const PinNet::Source host = net.add_source("host");
    net.drive(host, 19, Drive::Low);
    // The host already holds pin 19 low, so routing alone takes the signal from its idle high to
    // low and calls the watcher. The later High drive is the second call, and registering the
    // watcher made none, hence the count of 2.
    net.set_route(19, static_cast<int>(rx));
    EXPECT_FALSE(rx_level);
    net.drive(host, 19, Drive::High);
    EXPECT_TRUE(rx_level);
    EXPECT_EQ(rx_changes, 2);
}

}  // namespace
