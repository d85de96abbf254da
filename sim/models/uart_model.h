// One of the chip's three 16550-style UARTs (blocks "UART0", "UART1", "UART2"; interrupt lines
// 11, 12, 25): 16-byte transmit and receive FIFOs, divisor latch behind `dlab`, FIFO control,
// interrupt identification with 16550 priorities and busy detect, line status, and character
// timing from the clock settings in CPR. The serial line is its pins: the UART drives
// `UARTn_TX` bit by bit and samples `UARTn_RX` mid-bit after a start edge, on whatever pins the
// pad routing gives those signals (a terminal on the board talks to it there).
//
// The UART follows its soft reset and bus clock in CPR through the register-bank base (power-on
// state: every field of CPR resets to 0, so the UART is held until software releases it).
// Entering reset empties both FIFOs, drops a character being shifted or received and restores
// every register. See docs/models.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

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
    Event timeout_event_;

    PinNet::Signal tx_signal_;
    PinNet::Signal rx_signal_;
    PinNet::Signal cts_signal_;
    PinNet::Signal rts_signal_;
    std::optional<bool> rts_level_;  // last level driven on RTS
    UartTransmitter pin_tx_;         // the transmit signal, bit by bit
    UartReceiver pin_rx_;            // the receive signal, sampled mid-bit
    Subscription rx_watch_;
    Subscription cts_watch_;
};

}  // namespace nwsim
