#include "packet.h"

#include "nwsim/hex.h"

namespace nwsim::gdb {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

}  // namespace

void PacketReader::feed(std::string_view bytes, std::vector<PacketEvent> &events) {
    using Kind = PacketEvent::Kind;
    for (const char c : bytes) {
        switch (state_) {
            case State::Idle:
                if (c == '$') {
                    state_ = State::Payload;
                    payload_.clear();
                    sum_ = 0;
                    too_long_ = false;
                } else if (c == '+') {
                    events.push_back({Kind::Ack, {}});
                } else if (c == '-') {
                    events.push_back({Kind::Nack, {}});
                } else if (c == '\x03') {
                    events.push_back({Kind::Interrupt, {}});
                }
                break;
            case State::Payload:
                if (c == '#') {
                    state_ = State::Checksum1;
                } else if (c == '$') {
                    payload_.clear();  // the start of a resent packet
                    sum_ = 0;
                    too_long_ = false;
                } else {
                    sum_ = static_cast<std::uint8_t>(sum_ + static_cast<std::uint8_t>(c));
                    if (payload_.size() < kMaxPacket) {
                        payload_.push_back(c);
                    } else {
                        too_long_ = true;
                    }
                }
                break;
            case State::Checksum1:
                checksum_ = hex_digit_value(c);
                state_ = State::Checksum2;
                break;
            case State::Checksum2: {
                const int low = hex_digit_value(c);
                state_ = State::Idle;
                const bool sum_ok = checksum_ >= 0 && low >= 0 && ((checksum_ << 4) | low) == sum_;
                if (!sum_ok || too_long_) {
                    events.push_back({Kind::Corrupt, {}});
                    break;
                }
                // Undo binary escapes: '}' then the byte XOR 0x20.
                const auto raw = unescape(payload_);
                if (!raw) {
                    events.push_back({Kind::Corrupt, {}});
                    break;
                }
                events.push_back({Kind::Packet, std::string(raw->begin(), raw->end())});
                break;
            }
        }
    }
}

std::string frame(std::string_view payload) {
    std::string out = "$";
    std::uint8_t sum = 0;
    for (const char c : payload) {
        if (c == '$' || c == '#' || c == '}' || c == '*') {
            out.push_back('}');
            sum = static_cast<std::uint8_t>(sum + '}');
            const char escaped = static_cast<char>(c ^ 0x20);
            out.push_back(escaped);
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(escaped));
        } else {
            out.push_back(c);
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
        }
    }
    out.push_back('#');
    out.push_back(kDigits[sum >> 4]);
    out.push_back(kDigits[sum & 15]);
    return out;
}

std::optional<std::vector<std::uint8_t>> unescape(std::string_view data) {
    std::vector<std::uint8_t> out;
    out.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '}') {
            if (++i == data.size()) {
                return std::nullopt;
            }
            out.push_back(static_cast<std::uint8_t>(data[i] ^ 0x20));
        } else {
            out.push_back(static_cast<std::uint8_t>(data[i]));
        }
    }
    return out;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

std::string to_hex(std::string_view text) {
    return to_hex(std::span(reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> from_hex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_digit_value(hex[i]);
        const int low = hex_digit_value(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<std::uint8_t>((high << 4) | low));
    }
    return out;
}

std::optional<std::uint32_t> parse_hex32(std::string_view hex) {
    if (hex.empty() || hex.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : hex) {
        const int digit = hex_digit_value(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::string le_word_hex(std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return to_hex(bytes);
}

}  // namespace nwsim::gdb
