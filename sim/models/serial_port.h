// The synchronous serial port shared by the flash controller and the SPI masters: transmit and
// receive FIFOs, a frame length, enable (disabling empties both FIFOs) and a busy flag, in front
// of one device on the serial bus.
//
// A word written while the port is enabled waits in the transmit FIFO. If the port is not already
// shifting, the device is selected and the first frame starts; every frame takes `frame_cycles`
// core cycles and, when it ends, its word is exchanged with the device and the reply goes to the
// receive FIFO. The next frame starts at once if the transmit FIFO holds one, so a burst of words
// written faster than they are shifted out is one transaction with the chip select held. How long
// the select stays is the owner's choice (`SelectHold`): until the transmit FIFO runs empty (the
// flash controller), or from the first frame until the port is disabled (an SPI master, whose
// transactions run from enable to disable). The word being shifted has left the
// FIFO, so `fifo_depth` words can wait behind it. A word written to a full transmit FIFO
// is lost, a reply arriving at a full receive FIFO is lost, and reading an empty receive FIFO
// gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "nwsim/clock.h"

namespace nwsim {

// The device side of a serial bus: selected for a transaction, then one frame at a time, the
// word sent in its low `bits` bits, most significant bit first; `mode` is the clock polarity and
// phase (0-3). The reply is the word clocked in during the same frame.
struct SerialLink {
    std::function<void(bool selected)> select;
    std::function<std::uint32_t(std::uint32_t mosi, unsigned bits, unsigned mode)> exchange;
};

class SerialPort {
  public:
    enum class SelectHold { kBurst, kUntilDisabled };

    SerialPort(Clock &clock, std::size_t fifo_depth) : clock_(clock), depth_(fifo_depth) {}
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    void connect(SerialLink link) { link_ = std::move(link); }
    // The frame format, taken when a frame starts. Frames of 0 cycles never end (no serial clock).
    void set_frame(unsigned bits, unsigned mode, Cycles frame_cycles) {
        bits_ = bits;
        mode_ = mode;
        frame_cycles_ = frame_cycles;
    }
    void set_select_hold(SelectHold hold) { hold_ = hold; }
    // Switching off empties both FIFOs, abandons the frame on the wire and deselects the device.
    void enable(bool on);
    bool enabled() const { return enabled_; }
    // Back to off with empty FIFOs.
    void reset() { enable(false); }

    void push(std::uint32_t word);
    std::uint32_t pop();

    // Words waiting or a frame on the wire.
    bool busy() const { return shifting_ || !tx_.empty(); }
    std::size_t tx_level() const { return tx_.size(); }
    std::size_t rx_level() const { return rx_.size(); }
    std::size_t depth() const { return depth_; }
    bool tx_full() const { return tx_.size() >= depth_; }
    bool rx_full() const { return rx_.size() >= depth_; }

    // Told after the busy flag or a FIFO level changes.
    void set_change_listener(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    void start_frame();
    void finish_frame();
    void end_burst();
    void notify() {
        if (changed_) {
            changed_();
        }
    }

    Clock &clock_;
    std::size_t depth_;
    SerialLink link_;
    std::function<void()> changed_;
    std::deque<std::uint32_t> tx_, rx_;
    SelectHold hold_ = SelectHold::kBurst;
    bool enabled_ = false;
    bool selected_ = false;
    bool shifting_ = false;
    unsigned bits_ = 8;
    unsigned mode_ = 0;
    Cycles frame_cycles_ = 16;
    std::uint32_t on_wire_ = 0;  // the frame in the shifter
    unsigned frame_bits_ = 8;
    unsigned frame_mode_ = 0;
    Event frame_end_;
};

}  // namespace nwsim
