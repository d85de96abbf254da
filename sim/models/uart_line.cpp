/*
 * Turns bytes into timed line levels and back. The transmitter works out the level changes of a
 * whole frame in send() and plays them one event after another; the receiver is told of a falling
 * edge by its owner and then reads the line once per bit. Both place their times from the start of
 * the frame through half_bit_time(), so rounding does not add up from bit to bit.
 */
#include "models/uart_line.h"

#include <bit>
#include <cmath>

#include "nw_reg_uart.h"
#include "nwsim/register_fields.h"

namespace nwsim {

UartFormat UartFormat::from_line_control(std::uint32_t tcr) {
    UartFormat f;
    f.data_bits = 5 + reg::UART_TCR::cls.get(tcr);
    f.parity = (tcr & PEN_BIT) != 0;
    f.even_parity = (tcr & EPS_BIT) != 0;
    // In half bits: 1 stop bit, or with STOP set 1.5 for 5 data bits and 2 otherwise, so data_bits
    // has to be set first.
    f.stop_half_bits = (tcr & STOP_BIT) == 0 ? 2 : (f.data_bits == 5 ? 3 : 4);
    return f;
}

bool UartFormat::parity_bit(std::uint8_t byte) const {
    const unsigned mask = (1u << data_bits) - 1;
    const bool odd_ones = (std::popcount(byte & mask) & 1) != 0;
    // Even parity: the bit makes the number of ones even; odd parity: odd.
    return even_parity ? odd_ones : !odd_ones;
}

Cycles uart_frame_cycles_at(const UartFormat &format, double baud, std::uint64_t hfclk) {
    // 8 data bits, no parity and 1 stop bit make 20 half bits; at 115200 baud and 48 MHz that is
    // 4166.7, so 4167 cycles.
    const double cycles = std::round(format.half_bits() * static_cast<double>(hfclk) / (2 * baud));
    return cycles < 1 ? 1 : static_cast<Cycles>(cycles);
}

namespace {

// Start of half bit `h` of a frame starting at `start`.
Cycles half_bit_time(Cycles start, Cycles frame, unsigned half_bits, unsigned h) {
    return start + (frame * h + half_bits / 2) / half_bits;
}

}  // namespace

UartTransmitter::UartTransmitter(Clock &clock, std::function<void(bool)> drive)
    : clock_(clock), drive_(std::move(drive)) {}

UartTransmitter::~UartTransmitter() = default;

void UartTransmitter::send(std::uint8_t byte, const UartFormat &format, Cycles frame_cycles) {
    stop();
    const unsigned half_bits = format.half_bits();
    const Cycles start = clock_.now();
    // The level of each bit: start, data, parity; the stop bits return the line to mark.
    std::vector<bool> bits{false};
    for (unsigned i = 0; i < format.data_bits; ++i) {
        bits.push_back(((byte >> i) & 1u) != 0);
    }
    if (format.parity) {
        bits.push_back(format.parity_bit(byte));
    }
    bits.push_back(true);
    edges_.clear();
    bool level = true;
    for (unsigned i = 0; i < bits.size(); ++i) {
        // Only changes are kept: 0x0F with 8 data bits and no parity gives edges at half bits 0,
        // 2, 10 and 18.
        if (bits[i] != level) {
            level = bits[i];
            edges_.emplace_back(half_bit_time(start, frame_cycles, half_bits, 2 * i), level);
        }
    }
    next_ = 0;
    next_edge();
}

void UartTransmitter::next_edge() {
    while (next_ < edges_.size() && edges_[next_].first <= clock_.now()) {
        drive_(edges_[next_].second);
        ++next_;
    }
    // The last event is the last level change, not the end of the frame, so sending() turns false
    // before the stop bits have passed. A caller that needs the full length must time it itself.
    if (next_ < edges_.size()) {
        event_ = clock_.schedule_at(edges_[next_].first, [this] { next_edge(); });
    }
}

void UartTransmitter::stop() {
    event_.cancel();
    edges_.clear();
    drive_(true);
}

UartReceiver::UartReceiver(Clock &clock, std::function<bool()> line,
                           std::function<void(const UartReceived &)> received)
    : clock_(clock), line_(std::move(line)), received_(std::move(received)) {}

UartReceiver::~UartReceiver() {
    stop();
}

void UartReceiver::falling_edge(const UartFormat &format, Cycles frame_cycles) {
    // Falling edges inside a frame belong to its bits and must not restart it.
    if (event_.pending() || frame_cycles == 0) {
        return;
    }
    format_ = format;
    start_ = clock_.now();
    frame_ = frame_cycles;
    bit_ = 0;
    bits_ = 0;
    event_ = clock_.schedule_at(half_bit_time(start_, frame_, format_.half_bits(), 1),
                                [this] { sample(); });
}

void UartReceiver::stop() {
    event_.cancel();
}

// Samples the middle of bit `bit_`: the start bit (a glitch that is high again is no frame), the
// data bits, the parity bit and the first stop bit.
void UartReceiver::sample() {
    const bool level = line_();
    if (bit_ == 0 && level) {
        // No further sample is planned, so the next falling edge can start a frame.
        return;  // false start
    }
    bits_ |= std::uint32_t{level} << bit_;
    const unsigned parity_bits = format_.parity ? 1 : 0;
    const unsigned stop_bit = 1 + format_.data_bits + parity_bits;
    if (bit_ < stop_bit) {
        ++bit_;
        event_ = clock_.schedule_at(
            half_bit_time(start_, frame_, format_.half_bits(), 2 * bit_ + 1), [this] { sample(); });
        return;
    }
    UartReceived r;
    // Bit 0 of bits_ is the start bit: 0x41 with 8 data bits and no parity arrives as 0x282, and
    // shifting and masking give 0x41.
    r.byte = static_cast<std::uint8_t>((bits_ >> 1) & ((1u << format_.data_bits) - 1));
    const bool parity = ((bits_ >> (1 + format_.data_bits)) & 1u) != 0;
    r.parity_error = format_.parity && parity != format_.parity_bit(r.byte);
    r.framing_error = !level;
    // A zero byte with a high stop bit is no break, and a break also reports a framing error.
    r.break_seen = (bits_ >> 1) == 0 && !level;
    received_(r);
}

}  // namespace nwsim
