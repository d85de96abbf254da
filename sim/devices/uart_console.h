// A serial terminal on two of the chip's pins, as a USB-to-serial adapter on a board: it listens
// to the chip's transmit pin and sends on the chip's receive pin, bit by bit at its own baud rate
// (8 data bits, no parity, 1 stop bit). nwsim's console is one, on pins 18 and 19 at 115200 baud.
//
// Typed bytes wait until a UART of the chip is listening on the send pin (the pin is routed to a
// UART's receive signal, that UART runs with a clock, and its line control and FIFO settings have
// been left alone for one frame time, so a UART being set up is not sent to), then go out back to
// back: input given before the firmware has set its UART up is not lost. What the chip sends
// reaches `received` whatever it means: a UART at another rate or format, or not routed to the
// listen pin, shows as garbage or nothing, as on a real terminal. The adapter's receive input
// has a pull-up, so the listen pin idles high while the chip leaves it undriven (a reset does not
// make a character).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "models/uart_line.h"
#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class UartConsole {
  public:
    struct Pins {
        unsigned listen = 18;  // the chip's transmit pin
        unsigned send = 19;    // the chip's receive pin
        double baud = 115200;
    };

    UartConsole(Chip &chip, Pins pins, std::function<void(std::uint8_t)> received);
    ~UartConsole();
    UartConsole(const UartConsole &) = delete;
    UartConsole &operator=(const UartConsole &) = delete;

    void type(std::string_view bytes);
    // Typed bytes not sent yet (including one on the line).
    std::size_t pending() const { return queue_.size(); }
    const Pins &pins() const { return pins_; }

  private:
    void listen_pin_changed(bool level);
    void send_next();
    bool chip_listening();

    Chip &chip_;
    Pins pins_;
    UartFormat format_;
    PinNet::Source source_;
    std::function<void(std::uint8_t)> received_;
    UartTransmitter tx_;
    UartReceiver rx_;
    std::deque<std::uint8_t> queue_;
    Event frame_end_;
    Event retry_;
    Cycles last_setup_ = 0;  // last change of the routing or of a UART's format
    Subscription pin_watch_;
    std::vector<Subscription> chip_watches_;
};

}  // namespace nwsim
