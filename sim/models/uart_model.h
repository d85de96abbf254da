// One of the chip's three 16550-style UARTs (blocks "UART0", "UART1", "UART2"; interrupt lines
// 11, 12, 25): 16-byte transmit and receive FIFOs, divisor latch behind `dlab`, FIFO control,
// interrupt identification with 16550 priorities and busy detect, line status, and character
// timing from the clock settings in CPR. The serial line is modelled as bytes: what the UART
// transmits goes to a sink when the stop bit ends; bytes put on the receive line arrive one frame
// time later each.
//
// The UART follows its soft reset and bus clock in CPR through the register-bank base (power-on
// state: every field of CPR resets to 0, so the UART is held until software releases it).
// Entering reset empties both FIFOs, drops a character being shifted or received and restores
// every register. See docs/models.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "models/uart_line.h"
#include "models/uart_timing.h"
#include "nwsim/pin_net.h"
#include "nwsim/clock.h"
#include "nwsim/clocks.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class UartModel : public RegisterBank {
  public:
    static constexpr std::size_t kFifoDepth = 16;
    static constexpr unsigned kInstances = 3;

    UartModel(Chip &chip, unsigned index);
    ~UartModel() override;

    // Transmit side: `sink` gets each byte at the moment its stop bit ends.
    void set_tx_sink(std::function<void(std::uint8_t)> sink) { tx_sink_ = std::move(sink); }

    // Receive side. The sender sends at the UART's own rate: `receive` starts a byte on the line
    // now (it reaches the receiver one frame later); `feed` queues bytes that follow one another
    // back to back. Bytes wait while the UART is held in reset or has no clock, so input given
    // before the firmware sets the UART up is not lost.
    void receive(std::uint8_t byte) { feed(std::span<const std::uint8_t>(&byte, 1)); }
    void feed(std::span<const std::uint8_t> bytes);
    void feed(std::string_view text);
    // Bytes given to the line that the receiver has not taken yet (including one in flight).
    std::size_t input_pending() const { return line_.size(); }

    unsigned index() const { return index_; }
    unsigned irq() const { return irq_line(); }
    // Whether a frame arriving on the receive pin now would be received: the UART runs and has a
    // clock (a sender on the board waits for this before it starts).
    bool receiver_ready();
    // Current clock settings and their consequences; rate 0 and frame 0 without a clock.
    UartClockSetup clock_setup();
    double bit_rate() { return uart_bit_rate(clock_setup()); }
    Cycles frame_cycles();

  private:
    void on_reset() override;
    void on_run_change(bool running) override;
    void cancel_events();

    std::uint32_t read_register(std::uint32_t offset);
    void write_register(const Write &w);
    std::uint8_t read_rbr();
    std::uint32_t read_iir();
    std::uint32_t read_line_status();
    std::uint32_t read_usr();
    void write_thr(std::uint8_t byte);
    void write_ier(const Write &w);
    void write_fcr(std::uint32_t value);
    // Sees writes of UART_IER / UART_DLH and UART_TCR before they are stored: refuses those the
    // register does not take.
    bool accept_ier(const Write &w);
    bool accept_tcr();

    std::uint32_t tcr() const;
    std::uint32_t ier() const;
    bool transmitting() const { return shifting_.has_value() || !tx_fifo_.empty(); }
    // Busy as UART_USR reports it and the line control write sees it: a frame leaving or
    // arriving, or received data not yet read.
    bool busy() const;
    // Automatic flow control (UART_MCR.afce): transmission waits while CTS (active low) is high;
    // RTS goes high while the receive FIFO is at its trigger level.
    bool clear_to_send();
    void update_rts();
    std::size_t fifo_capacity() const { return fifo_enabled_ ? kFifoDepth : 1; }
    std::size_t rx_trigger_level() const;
    std::uint32_t interrupt_id() const;
    void update_irq();

    void start_transmit();
    void finish_transmit();
    void start_line();
    void finish_receive();
    void take_received(std::uint8_t byte, std::uint32_t errors = 0);
    void rx_line_changed(bool level);
    void restart_timeout();

    Clock &clock_;
    const ChipClocks &clocks_;
    unsigned index_;

    std::uint8_t dll_ = 0;
    std::uint8_t dlh_ = 0;
    bool fifo_enabled_ = false;
    std::uint32_t rx_trigger_ = 0;  // UART_FCR.rcvr__trigger
    std::deque<std::uint8_t> tx_fifo_;
    std::optional<std::uint8_t> shifting_;
    std::deque<std::uint8_t> rx_fifo_;
    std::uint32_t line_errors_ = 0;  // oe, pe, fe, bi until UART_TSR is read
    bool thre_pending_ = false;
    bool timeout_pending_ = false;
    bool busy_detect_ = false;
    Event tx_event_;
    Event rx_event_;
    Event timeout_event_;

    std::deque<std::uint8_t> line_;  // feed(): bytes still to arrive, first in flight
    PinNet::Signal tx_signal_;
    PinNet::Signal rx_signal_;
    PinNet::Signal cts_signal_;
    PinNet::Signal rts_signal_;
    std::optional<bool> rts_level_;  // last level driven on RTS
    UartTransmitter pin_tx_;         // the transmit signal, bit by bit
    UartReceiver pin_rx_;            // the receive signal, sampled mid-bit
    Subscription rx_watch_;
    Subscription cts_watch_;
    std::function<void(std::uint8_t)> tx_sink_;
};

}  // namespace nwsim
