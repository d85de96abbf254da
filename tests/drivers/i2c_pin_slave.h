// Driver-test stand-in for an AT24C16 EEPROM on two GPIO pins: it watches the lines through the
// GPIO model's output observer and answers by pulling SDA low from outside (acknowledge, data
// bits), as an open-drain device does. It logs the bus as tokens: "S" start, "P" stop, a byte it
// received in hex followed by "+" (acknowledged) or "-", and "r" with a byte it sent followed by
// the master's "+" or "-". It also counts the times the chip drove a line high as an output and
// the times it drove SDA against the device.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "models/gpio_model.h"

namespace nwtest {

class PinEeprom {
  public:
    static constexpr std::uint32_t kSize = 2048, kPage = 16;

    PinEeprom(nwsim::GpioModel &gpio, unsigned scl, unsigned sda)
        : gpio_(gpio), scl_(scl), sda_(sda) {
        observer_ = gpio_.add_output_observer(
            [this](unsigned pin, bool output, bool level) { on_pin(pin, output, level); });
        sync();
    }
    ~PinEeprom() {
        gpio_.remove_output_observer(observer_);
        gpio_.release_input(sda_);
    }
    PinEeprom(const PinEeprom &) = delete;
    PinEeprom &operator=(const PinEeprom &) = delete;

    // Takes the line levels as they are now; the observer does not see pull changes.
    void sync() {
        scl_line_ = gpio_.level(scl_);
        sda_line_ = gpio_.level(sda_);
    }

    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(kSize, 0xFF);
    bool present = true;
    std::string log;
    int driven_high = 0;  // the chip drove SCL or SDA high as an output
    int contention = 0;   // the chip drove SDA high while the device pulled it low

  private:
    enum class Phase { Idle, Receive, DeviceAck, Transmit, MasterAck };

    void on_pin(unsigned pin, bool output, bool level) {
        if (pin != scl_ && pin != sda_) {
            return;
        }
        if (output && level) {
            ++driven_high;
            contention += pin == sda_ && pulling_low_;
        }
        const bool scl = gpio_.level(scl_);
        const bool sda = gpio_.level(sda_);
        if (scl_line_ && scl && sda != sda_line_) {
            sda_line_ = sda;
            sda ? stop() : start();
        } else if (!scl_line_ && scl) {
            scl_line_ = scl;
            rise(sda);
        } else if (scl_line_ && !scl) {
            scl_line_ = scl;
            fall();
        }
        scl_line_ = scl;
        sda_line_ = gpio_.level(sda_);
    }

    void pull_sda(bool low) {
        pulling_low_ = low;
        if (low) {
            gpio_.drive_input(sda_, false);
        } else {
            gpio_.release_input(sda_);
        }
        sda_line_ = gpio_.level(sda_);
    }

    void token(const std::string &text) {
        if (!log.empty()) {
            log.push_back(' ');
        }
        log.append(text);
    }
    static std::string hex(std::uint8_t byte, const char *prefix = "") {
        char text[8];
        std::snprintf(text, sizeof text, "%s%02X", prefix, byte);
        return text;
    }

    void start() {
        token("S");
        pending_.clear();
        pull_sda(false);
        phase_ = Phase::Receive;
        bits_ = 0;
        shift_ = 0;
        address_byte_ = true;
    }

    void stop() {
        token("P");
        for (const auto &[addr, value] : pending_) {
            memory[addr] = value;
        }
        pending_.clear();
        pull_sda(false);
        phase_ = Phase::Idle;
    }

    void rise(bool sda) {
        if (phase_ == Phase::Receive) {
            shift_ = static_cast<std::uint8_t>((shift_ << 1) | (sda ? 1 : 0));
            ++bits_;
        } else if (phase_ == Phase::MasterAck) {
            master_ack_ = !sda;
            log += master_ack_ ? "+" : "-";
        }
    }

    void fall() {
        switch (phase_) {
            case Phase::Receive:
                if (bits_ == 8) {
                    received(shift_);
                }
                break;
            case Phase::DeviceAck:
                pull_sda(false);
                if (reading_) {
                    send_next();
                } else {
                    phase_ = Phase::Receive;
                    bits_ = 0;
                    shift_ = 0;
                }
                break;
            case Phase::Transmit:
                if (sent_ < 8) {
                    pull_sda(((out_ >> (7 - sent_)) & 1) == 0);
                    ++sent_;
                } else {
                    pull_sda(false);
                    phase_ = Phase::MasterAck;
                }
                break;
            case Phase::MasterAck:
                if (master_ack_) {
                    send_next();
                } else {
                    phase_ = Phase::Idle;
                }
                break;
            case Phase::Idle:
                break;
        }
    }

    void received(std::uint8_t byte) {
        token(hex(byte));
        bool ack = true;
        if (address_byte_) {
            address_byte_ = false;
            ack = present && (byte & 0xF0) == 0xA0;
            block_ = (byte >> 1) & 7;
            reading_ = (byte & 1) != 0;
            word_next_ = true;
        } else if (word_next_) {
            word_next_ = false;
            pointer_ = (block_ << 8) | byte;
        } else {
            // Page write: the address wraps inside the page.
            pending_.emplace_back(pointer_, byte);
            pointer_ = (pointer_ & ~(kPage - 1)) | ((pointer_ + 1) & (kPage - 1));
        }
        log += ack ? "+" : "-";
        if (ack) {
            pull_sda(true);
            phase_ = Phase::DeviceAck;
        } else {
            phase_ = Phase::Idle;
        }
    }

    void send_next() {
        out_ = memory[pointer_];
        pointer_ = (pointer_ + 1) % kSize;
        token(hex(out_, "r"));
        pull_sda(((out_ >> 7) & 1) == 0);
        sent_ = 1;
        phase_ = Phase::Transmit;
    }

    nwsim::GpioModel &gpio_;
    unsigned scl_, sda_;
    std::size_t observer_ = 0;
    bool scl_line_ = true, sda_line_ = true;
    bool pulling_low_ = false;
    Phase phase_ = Phase::Idle;
    int bits_ = 0, sent_ = 0;
    std::uint8_t shift_ = 0, out_ = 0;
    bool address_byte_ = false, reading_ = false, word_next_ = false, master_ack_ = false;
    std::uint32_t block_ = 0, pointer_ = 0;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> pending_;
};

}  // namespace nwtest
