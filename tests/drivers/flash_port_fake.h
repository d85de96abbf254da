// Test double of the program flash behind the flash controller's serial port, for the flash and
// power driver tests: the port's FIFOs, frame length, enable and idle status, and a serial NOR
// flash that answers the commands the driver sends (identification, status with write-in-progress
// and write-enable latch, read, page program, page and sector erase, security-register read,
// unique ID, deep power-down and release). Every command is recorded with the interrupt mask the
// core had when it went out.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "nwsim/chip.h"
#include "nwsim/peripheral.h"

namespace nwtest {

class NorFlashFake {
  public:
    static constexpr std::uint32_t kSize = 512 * 1024;
    static constexpr std::uint32_t kPage = 256;
    static constexpr std::uint32_t kSector = 4096;

    struct Command {
        std::vector<std::uint8_t> bytes;  // as clocked in while selected
        bool masked;                      // interrupts masked when it went out
    };

    std::vector<std::uint8_t> array = std::vector<std::uint8_t>(kSize, 0xFF);
    std::array<std::array<std::uint8_t, kPage>, 4> security{};  // pages 0x00, 0x10, 0x20, 0x30
    std::array<std::uint8_t, 3> id{0x85, 0x60, 0x13};
    std::array<std::uint8_t, 16> unique_id{};
    int busy_polls = 2;  // status reads that still report write in progress after program/erase
    bool powered_down = false;
    bool write_enabled = false;
    int busy_left = 0;
    std::vector<Command> commands;

    void select() { cmd_.clear(); }

    std::uint8_t exchange(std::uint8_t out) {
        const std::size_t i = cmd_.size();
        cmd_.push_back(out);
        if (powered_down || i == 0) {
            return 0xFF;
        }
        switch (cmd_[0]) {
            case 0x9F:
                return i <= 3 ? id[i - 1] : 0xFF;
            case 0x05:
                return static_cast<std::uint8_t>((busy_left > 0 ? 1 : 0) | (write_enabled ? 2 : 0));
            case 0x03:
                return i >= 4 ? array[(address() + i - 4) % kSize] : 0xFF;
            case 0x48:
                return i >= 5 ? security[(cmd_[2] >> 4) & 3][(cmd_[3] + i - 5) & 0xFF] : 0xFF;
            case 0x4B:
                return i >= 5 && i < 21 ? unique_id[i - 5] : 0xFF;
            default:
                return 0xFF;
        }
    }

    void deselect(bool masked) {
        if (cmd_.empty()) {
            return;
        }
        commands.push_back({cmd_, masked});
        const std::uint8_t op = cmd_[0];
        if (powered_down) {
            powered_down = op != 0xAB;
            return;
        }
        if (op == 0x05) {
            busy_left = busy_left > 0 ? busy_left - 1 : 0;
            return;
        }
        if (busy_left > 0) {
            return;  // busy: everything but the status read is ignored
        }
        switch (op) {
            case 0xB9:
                powered_down = true;
                break;
            case 0x06:
                write_enabled = true;
                break;
            case 0x02:
                if (write_enabled && cmd_.size() > 4) {
                    const std::uint32_t base = (address() % kSize) & ~(kPage - 1);
                    for (std::size_t j = 4; j < cmd_.size(); ++j) {
                        const std::uint32_t at = base + ((address() + j - 4) & (kPage - 1));
                        array[at % kSize] &= cmd_[j];
                    }
                    start_busy();
                }
                break;
            case 0x20:
            case 0x81:
                if (write_enabled && cmd_.size() >= 4) {
                    const std::uint32_t unit = op == 0x20 ? kSector : kPage;
                    const std::uint32_t base = (address() % kSize) & ~(unit - 1);
                    std::fill(array.begin() + base, array.begin() + base + unit, 0xFF);
                    start_busy();
                }
                break;
            default:
                break;
        }
    }

    // The first byte of every command sent, in order.
    std::vector<std::uint8_t> opcodes() const {
        std::vector<std::uint8_t> ops;
        for (const auto &c : commands) {
            ops.push_back(c.bytes[0]);
        }
        return ops;
    }

  private:
    std::uint32_t address() const {
        return (std::uint32_t{cmd_[1]} << 16) | (std::uint32_t{cmd_[2]} << 8) | cmd_[3];
    }
    void start_busy() {
        write_enabled = false;
        busy_left = busy_polls;
    }

    std::vector<std::uint8_t> cmd_;
};

// The controller's serial port (block "FMC"). Words written to FMC_DATA wait in the transmit FIFO;
// the next FMC_STS read clocks the whole burst out with the chip select held (32-bit frames send a
// word's four bytes most significant first, 8-bit frames its low byte) and puts the reply words in
// the receive FIFO. Disabling the port empties both FIFOs.
class FlashPortFake : public nwsim::Peripheral {
  public:
    static constexpr std::uint32_t kCtrl0 = 0x00, kEn = 0x08, kSts = 0x28, kData = 0x60;

    FlashPortFake(nwsim::Chip &chip, NorFlashFake &flash) : chip_(chip), flash_(flash) { reset(); }

    std::uint32_t read(std::uint32_t offset) override {
        if (offset == kSts) {
            clock_out();
            return 0x4u | (rx_.empty() ? 0u : 0x8u);  // TFE, RFNE; never busy once clocked
        }
        if (offset == kData) {
            if (rx_.empty()) {
                return 0;
            }
            const std::uint32_t word = rx_.front();
            rx_.pop_front();
            return word;
        }
        return regs_[offset];
    }

    void write(std::uint32_t offset, std::uint32_t value) override {
        if (offset == kData) {
            if (regs_[kEn] & 1u) {
                tx_.push_back(value);
                deepest_burst = std::max(deepest_burst, tx_.size());
            }
            return;
        }
        regs_[offset] = value;
        if (offset == kEn && (value & 1u) == 0) {
            tx_.clear();
            rx_.clear();
        }
    }

    void reset() override {
        regs_.clear();
        regs_[kCtrl0] = 0x1F;  // 32-bit frames, as start-up leaves the port
        regs_[kEn] = 1;
        tx_.clear();
        rx_.clear();
    }

    std::size_t deepest_burst = 0;  // most words ever waiting in the transmit FIFO

  private:
    void clock_out() {
        if (tx_.empty()) {
            return;
        }
        const bool frame8 = (regs_[kCtrl0] & 0x1F) == 0x07;
        flash_.select();
        for (const std::uint32_t word : tx_) {
            if (frame8) {
                rx_.push_back(flash_.exchange(static_cast<std::uint8_t>(word)));
                continue;
            }
            std::uint32_t reply = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                reply = (reply << 8) | flash_.exchange(static_cast<std::uint8_t>(word >> shift));
            }
            rx_.push_back(reply);
        }
        tx_.clear();
        flash_.deselect(chip_.core().primask);
    }

    nwsim::Chip &chip_;
    NorFlashFake &flash_;
    std::map<std::uint32_t, std::uint32_t> regs_;
    std::deque<std::uint32_t> tx_, rx_;
};

}  // namespace nwtest
