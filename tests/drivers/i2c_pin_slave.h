// Driver-test stand-in for an AT24C16 EEPROM on two GPIO pins: it watches the line levels on the
// pin net and answers by pulling SDA low from outside (acknowledge, data bits), as an open-drain
// device does. It logs the bus as tokens: "S" start, "P" stop, a byte it received in hex followed
// by "+" (acknowledged) or "-", and "r" with a byte it sent followed by the master's "+" or "-".
// It also counts the times the chip started driving a line high as an output (it watches the GPIO
// data and direction registers) and the times it did so on SDA against the device.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/gpio_model.h"
#include "nw_reg_gpio.h"
#include "nwsim/chip.h"

namespace nwtest {

class PinEeprom {
  public:
    static constexpr std::uint32_t kSize = 2048, kPage = 16;

    PinEeprom(nwsim::Chip &chip, unsigned scl, unsigned sda)
        : gpio_(nwsim::model<nwsim::GpioModel>(chip, "GPIO")), scl_(scl), sda_(sda) {
        pins_ = chip.pins().watch([this](unsigned pin, bool) { on_pin(pin); });
        for (std::uint32_t first : {GPIO_PORT_DR_OFFSET, GPIO_PORT_DDR_OFFSET}) {
            for (unsigned pin : {scl_, sda_}) {
                drives_.push_back(gpio_.watch(first + GPIO_REG_SIZE * (pin / 16),
                                              [this](std::uint32_t) { on_drive(); }));
            }
        }
        sync();
    }
    ~PinEeprom() { gpio_.release_input(sda_); }
    PinEeprom(const PinEeprom &) = delete;
    PinEeprom &operator=(const PinEeprom &) = delete;

    // Takes the line levels as they are now.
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

    bool driving_high(unsigned pin) const {
        const std::uint32_t data = gpio_.peek(GPIO_PORT_DR_OFFSET + GPIO_REG_SIZE * (pin / 16));
        return gpio_.is_output(pin) && ((data >> (pin % 16)) & 1u) != 0;
    }

    void on_drive() {
        for (unsigned pin : {scl_, sda_}) {
            const bool high = driving_high(pin);
            bool &was = pin == scl_ ? scl_driven_high_ : sda_driven_high_;
            if (high && !was) {
                ++driven_high;
                contention += pin == sda_ && pulling_low_;
            }
            was = high;
        }
    }

    void on_pin(unsigned pin) {
        if (pin != scl_ && pin != sda_) {
            return;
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
        in_transaction_ = true;
        token("S");
        pending_.clear();
        pull_sda(false);
        phase_ = Phase::Receive;
        bits_ = 0;
        shift_ = 0;
        address_byte_ = true;
    }

    // A stop closes a transaction; the lines rising while the pins are set up are none.
    void stop() {
        if (!in_transaction_) {
            return;
        }
        in_transaction_ = false;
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
    std::shared_ptr<void> pins_;
    std::vector<std::shared_ptr<void>> drives_;
    bool scl_driven_high_ = false, sda_driven_high_ = false;
    bool scl_line_ = true, sda_line_ = true;
    bool pulling_low_ = false;
    bool in_transaction_ = false;
    Phase phase_ = Phase::Idle;
    int bits_ = 0, sent_ = 0;
    std::uint8_t shift_ = 0, out_ = 0;
    bool address_byte_ = false, reading_ = false, word_next_ = false, master_ack_ = false;
    std::uint32_t block_ = 0, pointer_ = 0;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> pending_;
};

}  // namespace nwtest
