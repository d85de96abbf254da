// Driver-test stand-ins for an SPI controller and a serial NOR flash on it.
//
// SpiWire replaces an SPI block: a frame written to SPI_DATA while the controller is enabled is
// exchanged at once with the attached device, most significant byte first (two bytes in 16-bit
// frames, the low byte in 8-bit frames), and its answer queues in a receive FIFO of SPI_FIFO_DEPTH
// frames. Disabling the controller ends the transaction (slave select released) and empties the
// FIFOs. The controller is never busy and always has room.
//
// FlashDouble answers the serial NOR commands the driver sends and keeps a sparse array; a
// program or erase keeps it busy for a set number of status reads.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "nwsim/peripheral.h"

namespace nwtest {

using Bytes = std::vector<std::uint8_t>;

class SpiDevice {
  public:
    virtual ~SpiDevice() = default;
    virtual std::uint8_t exchange(std::uint8_t out) = 0;
    virtual void deselect() = 0;
};

class SpiWire : public nwsim::Peripheral {
  public:
    static constexpr std::uint32_t kCtrl0 = 0x00, kEn = 0x08, kIe = 0x2C, kRxftl = 0x1C,
                                   kRxflr = 0x24, kSts = 0x28, kIs = 0x30, kData = 0x60;

    explicit SpiWire(SpiDevice &device) : device_(device) {}

    std::uint32_t read(std::uint32_t offset) override {
        switch (offset) {
            case kSts:
                return 0x6u | (rx_.empty() ? 0u : 0x8u);  // transmit FIFO empty and not full
            case kRxflr:
                return static_cast<std::uint32_t>(rx_.size());
            case kIs: {
                std::uint32_t raw = 0x1;  // transmit FIFO empty
                if (rx_.size() > regs_[kRxftl]) {
                    raw |= 0x10;
                }
                return raw & regs_[kIe];
            }
            case kData: {
                if (rx_.empty()) {
                    return 0;
                }
                const std::uint32_t frame = rx_.front();
                rx_.pop_front();
                return frame;
            }
            default:
                return regs_[offset];
        }
    }

    void write(std::uint32_t offset, std::uint32_t value) override {
        regs_[offset] = value;
        if (offset == kEn && (value & 1u) == 0) {
            if (selected_) {
                device_.deselect();
                transactions_.push_back(wire_);
            }
            selected_ = false;
            wire_.clear();
            rx_.clear();
        } else if (offset == kData && (regs_[kEn] & 1u) != 0) {
            selected_ = true;
            std::uint32_t answer;
            if ((regs_[kCtrl0] & 0xFu) == 0xFu) {
                const std::uint8_t high = swap(static_cast<std::uint8_t>(value >> 8));
                const std::uint8_t low = swap(static_cast<std::uint8_t>(value));
                answer = (std::uint32_t{high} << 8) | low;
            } else {
                answer = swap(static_cast<std::uint8_t>(value));
            }
            if (rx_.size() < 16) {
                rx_.push_back(answer);
            }
        }
    }

    void reset() override {}

    // Bytes on the wire, one entry per transaction.
    const std::vector<Bytes> &transactions() const { return transactions_; }
    void clear_transactions() { transactions_.clear(); }

  private:
    std::uint8_t swap(std::uint8_t out) {
        wire_.push_back(out);
        return device_.exchange(out);
    }

    SpiDevice &device_;
    std::map<std::uint32_t, std::uint32_t> regs_;
    std::deque<std::uint32_t> rx_;
    Bytes wire_;
    bool selected_ = false;
    std::vector<Bytes> transactions_;
};

class FlashDouble : public SpiDevice {
  public:
    Bytes jedec_id = {0x85, 0x60, 0x13};
    Bytes unique_id = Bytes(16, 0x5A);
    unsigned busy_polls = 0;  // status reads a program or erase keeps the flash busy
    bool absent = false;      // nothing on the bus: every byte reads 0xFF
    std::map<std::uint32_t, std::uint8_t> cells;  // programmed bytes; others read 0xFF

    std::uint8_t at(std::uint32_t addr) const {
        auto it = cells.find(addr);
        return it == cells.end() ? 0xFF : it->second;
    }

    std::uint8_t exchange(std::uint8_t out) override {
        command_.push_back(out);
        const std::size_t pos = command_.size() - 1;
        if (absent || pos == 0 || (powered_down_ && command_[0] != 0xAB)) {
            return absent ? 0xFF : 0x00;
        }
        switch (command_[0]) {
            case 0x05:
                return static_cast<std::uint8_t>((busy_left_ > 0 ? 1 : 0) |
                                                 (write_enabled_ ? 2 : 0));
            case 0x9F:
                return pos <= 3 ? jedec_id[pos - 1] : 0xFF;
            case 0x4B:
                return pos >= 5 && pos < 21 ? unique_id[pos - 5] : 0x00;
            case 0x03:
                return pos >= 4 ? at(address() + static_cast<std::uint32_t>(pos - 4)) : 0x00;
            default:
                return 0x00;
        }
    }

    void deselect() override {
        const Bytes command = command_;
        command_.clear();
        if (absent || command.empty()) {
            return;
        }
        if (powered_down_) {
            powered_down_ = command[0] != 0xAB;
            return;
        }
        switch (command[0]) {
            case 0x05:
                if (busy_left_ > 0) {
                    --busy_left_;
                }
                break;
            case 0x06:
                write_enabled_ = true;
                break;
            case 0xB9:
                powered_down_ = true;
                break;
            case 0x02:
                if (take_write_enable(command)) {
                    const std::uint32_t addr = address(command);
                    for (std::size_t k = 4; k < command.size(); ++k) {
                        // The page address wraps inside the page, as on the device.
                        const std::uint32_t cell =
                            (addr & ~0xFFu) | ((addr + static_cast<std::uint32_t>(k - 4)) & 0xFFu);
                        cells[cell] = at(cell) & command[k];
                    }
                }
                break;
            case 0x81:
            case 0x20:
                if (take_write_enable(command)) {
                    const std::uint32_t size = command[0] == 0x81 ? 0x100 : 0x1000;
                    const std::uint32_t base = address(command) & ~(size - 1);
                    for (std::uint32_t a = base; a < base + size; ++a) {
                        cells.erase(a);
                    }
                }
                break;
            default:
                break;
        }
    }

    bool powered_down() const { return powered_down_; }

  private:
    std::uint32_t address(const Bytes &command) const {
        return command.size() < 4 ? 0
                                  : (std::uint32_t{command[1]} << 16) |
                                        (std::uint32_t{command[2]} << 8) | command[3];
    }
    std::uint32_t address() const { return address(command_); }

    bool take_write_enable(const Bytes &command) {
        if (!write_enabled_ || command.size() < 4) {
            return false;
        }
        write_enabled_ = false;
        busy_left_ = busy_polls;
        return true;
    }

    Bytes command_;
    bool write_enabled_ = false;
    bool powered_down_ = false;
    unsigned busy_left_ = 0;
};

}  // namespace nwtest
