/*
 * Shifts queued words to a device one timed frame at a time and queues the replies. push() starts
 * the first frame only when the shifter is idle; after that finish_frame() chains the rest until
 * the transmit FIFO is empty.
 */
#include "models/serial_port.h"

namespace nwsim {

SerialPort::~SerialPort() = default;

void SerialPort::enable(bool on) {
    if (!on) {
        frame_end_.cancel();
        shifting_ = false;
        tx_.clear();
        rx_.clear();
        end_burst();
    }
    enabled_ = on;
    notify();
}

void SerialPort::push(std::uint32_t word) {
    if (!enabled_ || tx_full()) {
        return;
    }
    tx_.push_back(word);
    if (!shifting_) {
        start_frame();
    }
    notify();
}

std::uint32_t SerialPort::pop() {
    if (rx_.empty()) {
        return 0;
    }
    const std::uint32_t word = rx_.front();
    rx_.pop_front();
    notify();
    return word;
}

void SerialPort::start_frame() {
    if (!selected_) {
        selected_ = true;
        if (link_.select) {
            link_.select(true);
        }
    }
    shifting_ = true;
    on_wire_ = tx_.front();  // the shifter takes the word: its FIFO slot is free again
    tx_.pop_front();
    // Latched so that a set_frame() call during the frame changes neither its mask nor its mode.
    frame_bits_ = bits_;
    frame_mode_ = mode_;
    if (frame_cycles_ != 0) {
        frame_end_ = clock_.schedule_in(frame_cycles_, [this] { finish_frame(); });
    }
}

void SerialPort::finish_frame() {
    // Shifting a 32-bit value by 32 is undefined, hence the separate case; 8 bits give 0xFF.
    const std::uint32_t mask =
        frame_bits_ >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << frame_bits_) - 1u;
    const std::uint32_t word = on_wire_ & mask;
    const std::uint32_t reply =
        link_.exchange ? link_.exchange(word, frame_bits_, frame_mode_) & mask : mask;
    if (!rx_full()) {
        rx_.push_back(reply);
    }
    if (tx_.empty()) {
        shifting_ = false;
        if (hold_ == SelectHold::kBurst) {
            end_burst();
        }
    } else {
        start_frame();
    }
    notify();
}

void SerialPort::end_burst() {
    // Under kUntilDisabled the device may still be selected when idle; the flag keeps each
    // select(true) paired with one select(false).
    if (selected_) {
        selected_ = false;
        if (link_.select) {
            link_.select(false);
        }
    }
}

}  // namespace nwsim
