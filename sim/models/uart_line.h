// A UART serial line at the level of its bits, shared by the chip's UARTs and the devices that talk
// to them (the console): the frame format, a transmitter that drives a line bit by bit on the
// virtual clock, and a receiver that samples a line in the middle of each bit after a start edge.
//
// A frame is a start bit (0), 5 to 8 data bits least significant first, an optional parity bit
// (even or odd) and 1, 1.5 or 2 stop bits (1). Times inside a frame are planned in half bits, so
// a frame of H half bits lasting F core cycles has half bit h at F x h / H (rounded).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "nwsim/clock.h"

namespace nwsim {

struct UartFormat {
    unsigned data_bits = 8;
    bool parity = false;
    bool even_parity = false;
    unsigned stop_half_bits = 2;

    // From a line control word (UART_TCR): `cls`, `pen`, `eps`, `stop`.
    static UartFormat from_line_control(std::uint32_t tcr);
    unsigned half_bits() const { return 2 * (1 + data_bits + (parity ? 1 : 0)) + stop_half_bits; }
    // The parity bit that goes with `byte`.
    bool parity_bit(std::uint8_t byte) const;
};

// Core cycles of a frame at `baud` bits per second on a clock of `hfclk` Hz (at least 1).
Cycles uart_frame_cycles_at(const UartFormat &format, double baud, std::uint64_t hfclk);

struct UartReceived {
    std::uint8_t byte = 0;
    bool parity_error = false;
    bool framing_error = false;  // stop bit sampled low
    bool break_seen = false;     // the whole frame low
};

class UartTransmitter {
  public:
    // `drive` sets the line level (true = mark, the idle level).
    UartTransmitter(Clock &clock, std::function<void(bool)> drive);
    ~UartTransmitter();
    UartTransmitter(const UartTransmitter &) = delete;
    UartTransmitter &operator=(const UartTransmitter &) = delete;

    // Starts a frame now; it lasts `frame_cycles`. Any frame still on the line is cut short.
    void send(std::uint8_t byte, const UartFormat &format, Cycles frame_cycles);
    // Stops at once and leaves the line idle (high).
    void stop();
    bool sending() const { return event_.pending(); }

  private:
    void next_edge();

    Clock &clock_;
    std::function<void(bool)> drive_;
    std::vector<std::pair<Cycles, bool>> edges_;  // absolute time, level
    std::size_t next_ = 0;
    Event event_;
};

class UartReceiver {
  public:
    // `line` reads the line level; `received` is called after the stop bit is sampled.
    UartReceiver(Clock &clock, std::function<bool()> line,
                 std::function<void(const UartReceived &)> received);
    ~UartReceiver();
    UartReceiver(const UartReceiver &) = delete;
    UartReceiver &operator=(const UartReceiver &) = delete;

    // A falling edge of the line: starts a frame unless one is being received.
    void falling_edge(const UartFormat &format, Cycles frame_cycles);
    void stop();
    bool receiving() const { return event_.pending(); }

  private:
    void sample();

    Clock &clock_;
    std::function<bool()> line_;
    std::function<void(const UartReceived &)> received_;
    UartFormat format_;
    Cycles start_ = 0;
    Cycles frame_ = 0;
    unsigned bit_ = 0;  // index of the bit sampled next: 0 start, then data, parity, stop
    std::uint32_t bits_ = 0;
    Event event_;
};

}  // namespace nwsim
