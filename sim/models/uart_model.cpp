#include "models/uart_model.h"

#include <string>

#include "nwsim/register_fields.h"
#include "nw_reg_offset.h"
#include "nw_reg_uart.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"
#include "nwsim/pin_net.h"

namespace nwsim {

static_assert(UartModel::kInstances == NW_UART_INSTANCES);

namespace {

// Line status bit 6: transmitter empty (FIFO and shifter). The description names no field there.
constexpr std::uint32_t kTemtBit = 0x40;
constexpr std::uint32_t kIerBits = PTIME_BIT | EMSI_BIT | ETSI_BIT | ETHEI_BIT | ERDAI_BIT;

// Interrupt identification (UART_IIR.iid): modem status (IID_EMSI) never happens, there are no
// modem lines.

// Receive FIFO trigger levels selected by UART_FCR.rcvr__trigger: 1 byte, 1/4, 1/2, 2 less than
// full.
constexpr std::size_t kRxTriggerLevels[4] = {1, 4, 8, 14};

// Character times without a received byte or a read before a character timeout.
constexpr Cycles kTimeoutFrames = 4;

}  // namespace

UartModel::UartModel(Chip &chip, unsigned index)
    : RegisterBank(chip, instance_name("UART", index, kInstances)),
      clock_(chip.time()),
      clocks_(chip.clocks()),
      index_(index),
      tx_signal_(chip.pins().signal(instance() + "_TX")),
      rx_signal_(chip.pins().signal(instance() + "_RX")),
      cts_signal_(chip.pins().signal(instance() + "_CTS")),
      rts_signal_(chip.pins().signal(instance() + "_RTS")),
      pin_tx_(chip.time(),
              [this](bool level) {
                  this->chip().pins().drive_signal(tx_signal_, level ? Drive::High : Drive::Low);
              }),
      pin_rx_(
          chip.time(), [this] { return this->chip().pins().signal_level(rx_signal_, true); },
          [this](const UartReceived &r) {
              std::uint32_t errors = r.parity_error ? PE_BIT : 0;
              errors |= r.framing_error ? FE_BIT : 0;
              errors |= r.break_seen ? BI_BIT : 0;
              take_received(r.byte, errors);
              update_irq();
          }) {
    pin_tx_.stop();  // the transmit line idles high (mark)
    rx_watch_ = chip.pins().watch_signal(
        rx_signal_, [this](bool level) { rx_line_changed(level); }, true);
    cts_watch_ = chip.pins().watch_signal(
        cts_signal_,
        [this](bool level) {
            if (!level) {
                start_transmit();  // CTS asserted: a byte held by flow control goes
            }
        },
        false);
    for (std::uint32_t offset : {UART_RBR_OFFSET, UART_IER_OFFSET, UART_IIR_OFFSET, UART_TSR_OFFSET,
                                 UART_MSR_OFFSET, UART_USR_OFFSET}) {
        on_read(offset, [this](std::uint32_t o) {
            const std::uint32_t value = read_register(o);
            update_irq();
            return value;
        });
    }
    for (std::uint32_t offset :
         {UART_THR_OFFSET, UART_IER_OFFSET, UART_FCR_OFFSET, UART_TCR_OFFSET, UART_MCR_OFFSET}) {
        on_write(offset, [this](const Write &w) {
            write_register(w);
            update_irq();
        });
    }
    on_pre_write(UART_IER_OFFSET, [this](const Write &w) { return accept_ier(w); });
    on_pre_write(UART_TCR_OFFSET, [this](const Write &) { return accept_tcr(); });
}

std::uint32_t UartModel::tcr() const {
    return peek(UART_TCR_OFFSET);
}

std::uint32_t UartModel::ier() const {
    return peek(UART_IER_OFFSET);
}

UartModel::~UartModel() {
    cancel_events();
}

void UartModel::cancel_events() {
    tx_event_.cancel();
    timeout_event_.cancel();
}

// Registers are back at their reset values; the rest of the state follows. A frame arriving is
// lost: the receiver waits for the next start edge.
void UartModel::on_reset() {
    cancel_events();
    pin_tx_.stop();
    pin_rx_.stop();
    dll_ = 0;
    dlh_ = 0;
    fifo_enabled_ = false;
    rx_trigger_ = 0;
    tx_fifo_.clear();
    shifting_.reset();
    rx_fifo_.clear();
    line_errors_ = 0;
    thre_pending_ = false;
    timeout_pending_ = false;
    busy_detect_ = false;
    update_rts();
}

bool UartModel::receiver_ready() {
    return running() && frame_cycles() != 0;
}

// A start bit on the receive pin begins a frame, sampled at the UART's own rate and format.
void UartModel::rx_line_changed(bool level) {
    if (level || !running()) {
        return;
    }
    const Cycles frame = frame_cycles();
    if (frame != 0) {
        pin_rx_.falling_edge(UartFormat::from_line_control(tcr()), frame);
    }
}

// Released from reset, or clocked again: what waits in the transmit FIFO goes on.
void UartModel::on_run_change(bool running) {
    if (running) {
        start_transmit();
    }
}

UartClockSetup UartModel::clock_setup() {
    UartClockSetup setup;
    setup.hfclk = clocks_.hfclk;
    setup.m0_fclk_div = clock_control("core_divider");
    setup.mul = clock_control("multiplier");
    setup.adj_div = clock_control("divider");
    setup.divisor = (std::uint32_t{dlh_} << 8) | dll_;
    return setup;
}

Cycles UartModel::frame_cycles() {
    if (held_in_reset()) {
        return 0;
    }
    return uart_frame_cycles(clock_setup(), uart_frame_half_bits(tcr()));
}

// --- Register interface --------------------------------------------------------------------------

std::uint32_t UartModel::read_register(std::uint32_t offset) {
    const bool dlab = (tcr() & DLAB_BIT) != 0;
    switch (offset) {
        case UART_RBR_OFFSET:
            return dlab ? dll_ : read_rbr();
        case UART_IER_OFFSET:
            return dlab ? dlh_ : ier();
        case UART_IIR_OFFSET:
            return read_iir();
        case UART_TSR_OFFSET:
            return read_line_status();
        case UART_MSR_OFFSET:
            return 0;  // no modem lines
        case UART_USR_OFFSET:
            return read_usr();
        default:
            return peek(offset);
    }
}

// The bank has stored the written word; the UART decides what it means.
void UartModel::write_register(const Write &w) {
    const bool dlab = (tcr() & DLAB_BIT) != 0;
    switch (w.offset) {
        case UART_THR_OFFSET:
            if (dlab) {
                dll_ = static_cast<std::uint8_t>(w.written & DLL_MASK);
                start_transmit();
            } else {
                write_thr(static_cast<std::uint8_t>(w.written & THR_MASK));
            }
            break;
        case UART_IER_OFFSET:
            write_ier(w);
            break;
        case UART_FCR_OFFSET:
            write_fcr(w.written);
            break;
        case UART_MCR_OFFSET:
            store(w.offset, w.written & (AFCE_BIT | RTS_BIT));
            start_transmit();  // flow control switched off releases a held byte
            break;
        default:
            break;
    }
}

std::uint8_t UartModel::read_rbr() {
    if (rx_fifo_.empty()) {
        return 0;
    }
    const std::uint8_t byte = rx_fifo_.front();
    rx_fifo_.pop_front();
    restart_timeout();
    return byte;
}

// The identification, with bits 7:6 reading 11 while the FIFOs are on.
std::uint32_t UartModel::read_iir() {
    const std::uint32_t id = interrupt_id();
    if (id == IID_ETHEI) {
        thre_pending_ = false;  // reading the identification acknowledges it
    }
    return id | (fifo_enabled_ ? FIFOSE_MASK : 0u);
}

std::uint32_t UartModel::read_line_status() {
    std::uint32_t status = line_errors_;
    if (!rx_fifo_.empty()) {
        status |= DR_BIT;
    }
    if (tx_fifo_.empty()) {
        status |= THRE_BIT;
        if (!shifting_) {
            status |= kTemtBit;
        }
    }
    line_errors_ = 0;
    return status;
}

bool UartModel::busy() const {
    return transmitting() || pin_rx_.receiving() || !rx_fifo_.empty();
}

// CTS is active low; a CTS input routed to no pin reads asserted, so flow control switched on
// without its pin does not stop the transmitter.
bool UartModel::clear_to_send() {
    return (peek(UART_MCR_OFFSET) & AFCE_BIT) == 0 ||
           !chip().pins().signal_level(cts_signal_, false);
}

// RTS (active low) follows UART_MCR.rts; with automatic flow control it also goes high while the
// receive FIFO holds its trigger level, asking the sender to pause.
void UartModel::update_rts() {
    const std::uint32_t mcr = peek(UART_MCR_OFFSET);
    bool request = (mcr & RTS_BIT) != 0;
    if ((mcr & AFCE_BIT) != 0 && rx_fifo_.size() >= rx_trigger_level()) {
        request = false;
    }
    const bool level = !request;
    if (rts_level_ != level) {
        rts_level_ = level;
        chip().pins().drive_signal(rts_signal_, level ? Drive::High : Drive::Low);
    }
}

std::uint32_t UartModel::read_usr() {
    busy_detect_ = false;
    return busy() ? BUSY_BIT : 0;
}

void UartModel::write_thr(std::uint8_t byte) {
    thre_pending_ = false;
    if (tx_fifo_.size() < fifo_capacity()) {
        tx_fifo_.push_back(byte);
    }  // else the byte is lost, as on a full FIFO
    start_transmit();
}

// While the divisor latch is selected the address is UART_DLH: the write goes to the latch and
// UART_IER keeps its value.
bool UartModel::accept_ier(const Write &w) {
    if ((tcr() & DLAB_BIT) == 0) {
        return true;
    }
    dlh_ = static_cast<std::uint8_t>(w.written & DLH_MASK);
    start_transmit();
    update_irq();
    return false;
}

void UartModel::write_ier(const Write &w) {
    const bool enabling_thre = (w.written & ETHEI_BIT) != 0 && (w.previous & ETHEI_BIT) == 0;
    store(UART_IER_OFFSET, w.written & kIerBits);
    if (enabling_thre && tx_fifo_.empty()) {
        thre_pending_ = true;
    }
}

void UartModel::write_fcr(std::uint32_t value) {
    const bool enable = (value & FIFO_ENABLE_BIT) != 0;
    const bool had_tx_data = !tx_fifo_.empty();
    bool clear_rx = (value & RCVR_FIFO__RESET_BIT) != 0;
    bool clear_tx = (value & XMIT_FIFO__RESET_BIT) != 0;
    if (enable != fifo_enabled_) {
        clear_rx = clear_tx = true;  // switching the FIFOs on or off empties them
        fifo_enabled_ = enable;
    }
    rx_trigger_ = enable ? reg::UART_FCR::rcvr__trigger.get(value) : 0;
    if (clear_rx) {
        rx_fifo_.clear();
        restart_timeout();
    }
    if (clear_tx) {
        tx_fifo_.clear();
        if (had_tx_data) {
            thre_pending_ = true;
        }
    }
}

// The line control word cannot change while the UART is busy: the write is lost and flagged.
bool UartModel::accept_tcr() {
    if (busy()) {
        busy_detect_ = true;
        update_irq();
        return false;
    }
    return true;
}

// --- Interrupts ----------------------------------------------------------------------------------

std::size_t UartModel::rx_trigger_level() const {
    return fifo_enabled_ ? kRxTriggerLevels[rx_trigger_ & 3u] : 1;
}

// The pending condition of highest priority among the enabled ones.
std::uint32_t UartModel::interrupt_id() const {
    const std::uint32_t enabled = ier();
    if ((enabled & ETSI_BIT) != 0 && line_errors_ != 0) {
        return IID_ETSI;
    }
    if ((enabled & ERDAI_BIT) != 0) {
        if (timeout_pending_) {
            return IID_TO;
        }
        if (!rx_fifo_.empty() && rx_fifo_.size() >= rx_trigger_level()) {
            return IID_ERDAI;
        }
    }
    if ((enabled & ETHEI_BIT) != 0 && thre_pending_) {
        return IID_ETHEI;
    }
    if (busy_detect_) {
        return IID_BUSY;
    }
    return IID_NO_IT;
}

void UartModel::update_irq() {
    set_irq(interrupt_id() != IID_NO_IT);
    update_rts();
}

// --- The line ------------------------------------------------------------------------------------

// Moves the next byte from the FIFO into the idle shifter; it leaves the line one frame later.
void UartModel::start_transmit() {
    if (!running() || shifting_ || tx_fifo_.empty() || !clear_to_send()) {
        return;
    }
    const Cycles frame = uart_frame_cycles(clock_setup(), uart_frame_half_bits(tcr()));
    if (frame == 0) {
        return;  // no clock: the byte waits
    }
    shifting_ = tx_fifo_.front();
    tx_fifo_.pop_front();
    pin_tx_.send(*shifting_, UartFormat::from_line_control(tcr()), frame);
    if (tx_fifo_.empty()) {
        thre_pending_ = true;
    }
    tx_event_ = clock_.schedule_in(frame, [this] { finish_transmit(); });
}

void UartModel::finish_transmit() {
    shifting_.reset();
    start_transmit();
    update_irq();
}

void UartModel::take_received(std::uint8_t byte, std::uint32_t errors) {
    line_errors_ |= errors;
    if (rx_fifo_.size() < fifo_capacity()) {
        rx_fifo_.push_back(byte);
    } else {
        line_errors_ |= OE_BIT;
        if (!fifo_enabled_) {
            rx_fifo_.back() = byte;  // the receive buffer is overwritten
        }                            // with the FIFO on, the new byte is lost
    }
    if (!timeout_pending_) {
        restart_timeout();  // a raised timeout stays until the receive buffer is read
    }
}

// The character timeout counts from the last byte received or read; once raised, only a read of
// the receive buffer (or emptying the FIFO) takes it down.
void UartModel::restart_timeout() {
    timeout_pending_ = false;
    timeout_event_.cancel();
    if (!fifo_enabled_ || rx_fifo_.empty()) {
        return;
    }
    const Cycles frame = uart_frame_cycles(clock_setup(), uart_frame_half_bits(tcr()));
    if (frame == 0) {
        return;
    }
    timeout_event_ = clock_.schedule_in(kTimeoutFrames * frame, [this] {
        timeout_pending_ = !rx_fifo_.empty();
        update_irq();
    });
}

}  // namespace nwsim
