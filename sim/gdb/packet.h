// Framing of the GDB remote protocol: "$payload#checksum" packets, the '+'/'-' acknowledgements,
// the interrupt byte (Ctrl-C, 0x03), binary escapes ('}' followed by the byte XOR 0x20) and hex.
// Pure functions and a byte-fed reader, so that every malformed input can be tested without a
// socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nwsim::gdb {

// Longest payload accepted; also what qSupported announces as PacketSize (in hex there).
inline constexpr std::size_t kMaxPacket = 0x4000;

struct PacketEvent {
    enum class Kind : std::uint8_t {
        Packet,     // a complete packet with a valid checksum: `payload`, escapes undone
        Interrupt,  // Ctrl-C outside a packet
        Ack,        // '+'
        Nack,       // '-': the peer wants the last packet again
        Corrupt,    // a bad checksum, a packet too long, or a bad escape: answer '-'
    };
    Kind kind;
    std::string payload;
};

// Turns received bytes into events. Bytes between packets other than '+', '-' and 0x03 are
// ignored, as is a '$' inside a packet's payload restarting the packet (a resent packet).
class PacketReader {
  public:
    void feed(std::string_view bytes, std::vector<PacketEvent> &events);

  private:
    enum class State : std::uint8_t { Idle, Payload, Checksum1, Checksum2 };
    State state_ = State::Idle;
    std::string payload_;
    std::uint8_t sum_ = 0;
    int checksum_ = 0;
    bool too_long_ = false;
};

// "$payload#xx", with '$', '#', '}' and '*' escaped.
std::string frame(std::string_view payload);

// Binary data of an 'X' packet: escapes ('}' then byte ^ 0x20) undone; nullopt for a trailing '}'.
std::optional<std::vector<std::uint8_t>> unescape(std::string_view data);

std::string to_hex(std::span<const std::uint8_t> bytes);
std::string to_hex(std::string_view text);
// Even number of hex digits; nullopt otherwise.
std::optional<std::vector<std::uint8_t>> from_hex(std::string_view hex);
// A hex number of 1 to 8 digits (as in addresses and lengths); nullopt otherwise.
std::optional<std::uint32_t> parse_hex32(std::string_view hex);
// A 32-bit value as 8 hex digits in target (little-endian) byte order, as registers are sent.
std::string le_word_hex(std::uint32_t value);

}  // namespace nwsim::gdb
