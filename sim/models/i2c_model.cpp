#include "models/i2c_model.h"

#include <algorithm>
#include <stdexcept>

#include "nwsim/register_fields.h"
#include "nw_reg_i2c.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Interrupt bits that stay set until software clears them (CLR_INTR, or CLR_TX_ABRT for the
// abort); RX_FULL and TX_EMPTY follow the FIFO levels instead.
constexpr std::uint32_t kLatchedBits = RX_UNDER_BIT | RX_OVER_BIT | TX_OVER_BIT | RD_REQ_BIT |
                                       TX_ABRT_BIT | RX_DONE_BIT | ACTIVITY_BIT | STOP_DET_BIT |
                                       START_DET_BIT | GEN_CALL_BIT;

// SCL timing: the controller adds 8 clock periods to the high count (spike suppression and clock
// synchronisation) and 1 to the low count, and never counts below its minimums.
constexpr std::uint32_t kHighExtra = 8;
constexpr std::uint32_t kLowExtra = 1;
constexpr std::uint32_t kMinHigh = 6;
constexpr std::uint32_t kMinLow = 8;

// Bits on the bus per phase: the address or data byte with its acknowledge; START and STOP one
// SCL period each.
constexpr unsigned kByteBits = 9;
constexpr unsigned kConditionBits = 1;

}  // namespace

I2cModel::I2cModel(Chip &chip) : RegisterBank(chip, "I2C") {
    on_write(I2C_DATA_CMD_OFFSET, [this](const Write &w) {
        write_data_cmd(w.written);
        update_irq();
    });
    on_read(I2C_DATA_CMD_OFFSET, [this](std::uint32_t) {
        const std::uint32_t value = read_data_cmd();
        update_irq();
        return value;
    });
    on_write(I2C_ENABLE_OFFSET, [this](const Write &w) {
        write_enable(w);
        update_irq();
    });
    for (std::uint32_t offset : {I2C_INTR_EN_OFFSET, I2C_RX_TL_OFFSET, I2C_TX_TL_OFFSET}) {
        on_write(offset, [this](const Write &) { update_irq(); });
    }
    on_write(I2C_CON_OFFSET, [this](const Write &) { kick(); });
    on_read(I2C_RAW_INTR_STAT_OFFSET, [this](std::uint32_t) { return raw_interrupts(); });
    on_read(I2C_INTR_STAT_OFFSET,
            [this](std::uint32_t) { return raw_interrupts() & peek(I2C_INTR_EN_OFFSET); });
    on_read(I2C_STATUS_OFFSET, [this](std::uint32_t) { return status(); });
    on_read(I2C_TXFLR_OFFSET,
            [this](std::uint32_t) { return static_cast<std::uint32_t>(tx_fifo_.size()); });
    on_read(I2C_RXFLR_OFFSET,
            [this](std::uint32_t) { return static_cast<std::uint32_t>(rx_fifo_.size()); });
    on_read(I2C_CLR_TX_ABRT_OFFSET, [this](std::uint32_t) {
        const std::uint32_t value = clear_abort();
        update_irq();
        return value;
    });
    on_read(I2C_CLR_INTR_OFFSET, [this](std::uint32_t) {
        const std::uint32_t value = clear_interrupts();
        update_irq();
        return value;
    });
}

I2cModel::~I2cModel() {
    cancel_event();
}

void I2cModel::cancel_event() {
    event_.cancel();
}

// Registers are back at their reset values. A transaction cut short releases both lines, which
// the devices see as a STOP.
void I2cModel::on_reset() {
    cancel_event();
    if (in_transaction_) {
        bus_.stop();
    }
    tx_fifo_.clear();
    rx_fifo_.clear();
    latched_ = 0;
    flushed_ = false;
    phase_ = Phase::Idle;
    current_ = {};
    in_transaction_ = false;
    addressed_read_ = false;
    abandon_ = false;
}

// A phase in progress ends at its time whatever the gate does; a new one waits for the clock.
void I2cModel::on_run_change(bool running) {
    if (running) {
        kick();
    }
}

bool I2cModel::enabled() const {
    return (peek(I2C_ENABLE_OFFSET) & ENABLE_BIT) != 0;
}

bool I2cModel::master_mode() const {
    return (peek(I2C_CON_OFFSET) & MASTER_MODE_BIT) != 0;
}

bool I2cModel::slave_enabled() const {
    const std::uint32_t con = peek(I2C_CON_OFFSET);
    return running() && enabled() && (con & MASTER_MODE_BIT) == 0 && (con & SLAVE_DISABLE_BIT) == 0;
}

Cycles I2cModel::bit_cycles() {
    if (clock_control("enable") == 0) {
        return 0;
    }
    const std::uint32_t divider = clock_control("divider") + 1;
    // High speed (3) runs at the fast counts.
    const bool standard = field(reg::I2C_CON::speed) <= SPEED_STANDARD;
    const std::uint32_t high =
        peek(standard ? I2C_SS_SCL_HCNT_OFFSET : I2C_FS_SCL_HCNT_OFFSET) & SS_SCL_HCNT_MASK;
    const std::uint32_t low =
        peek(standard ? I2C_SS_SCL_LCNT_OFFSET : I2C_FS_SCL_LCNT_OFFSET) & SS_SCL_LCNT_MASK;
    return Cycles{std::max(high, kMinHigh) + kHighExtra + std::max(low, kMinLow) + kLowExtra} *
           divider;
}

// --- Registers -----------------------------------------------------------------------------------

// A write command queues a byte to send, a read command a byte to receive; in slave mode the
// bytes answer read requests. Writes while the controller is disabled, while an abort holds the
// FIFO flushed or to a full FIFO are lost (the last sets TX_OVER).
void I2cModel::write_data_cmd(std::uint32_t word) {
    if (!enabled() || flushed_) {
        return;
    }
    if (tx_fifo_.size() >= kFifoDepth) {
        latched_ |= TX_OVER_BIT;
        return;
    }
    tx_fifo_.push_back(word & (RESTART_BIT | I2C_STOP_BIT | CMD_BIT | DAT_MASK));
    kick();
}

// The next received byte; an empty FIFO reads 0 and sets RX_UNDER.
std::uint32_t I2cModel::read_data_cmd() {
    if (rx_fifo_.empty()) {
        latched_ |= RX_UNDER_BIT;
        return 0;
    }
    const std::uint8_t byte = rx_fifo_.front();
    rx_fifo_.pop_front();
    return byte;
}

// Disabling empties both FIFOs; a transfer on the bus ends its byte and then sends a STOP.
void I2cModel::write_enable(const Write &w) {
    const bool was = (w.previous & ENABLE_BIT) != 0;
    const bool now = (w.value & ENABLE_BIT) != 0;
    if (was && !now) {
        tx_fifo_.clear();
        rx_fifo_.clear();
        if (phase_ == Phase::Holding) {
            begin_stop();
        } else if (phase_ != Phase::Idle) {
            abandon_ = true;
        }
    } else if (!was && now) {
        kick();
    }
}

std::uint32_t I2cModel::clear_abort() {
    const bool was = (latched_ & TX_ABRT_BIT) != 0;
    latched_ &= ~TX_ABRT_BIT;
    store(I2C_TX_ABRT_SOURCE_OFFSET, 0);
    flushed_ = false;
    return was ? 1 : 0;
}

std::uint32_t I2cModel::clear_interrupts() {
    const bool any = (raw_interrupts() & peek(I2C_INTR_EN_OFFSET)) != 0;
    clear_abort();
    latched_ &= ~kLatchedBits;
    return any ? 1 : 0;
}

std::uint32_t I2cModel::raw_interrupts() const {
    std::uint32_t raw = latched_;
    if (rx_fifo_.size() > (peek(I2C_RX_TL_OFFSET) & RX_TL_MASK)) {
        raw |= RX_FULL_BIT;
    }
    // The transmit side is empty once the FIFO is down to its threshold and the byte of the last
    // command taken is through, acknowledge included: an abort of that byte is known by then.
    const bool shifting = phase_ == Phase::Address || phase_ == Phase::Data;
    if (enabled() && !shifting && tx_fifo_.size() <= (peek(I2C_TX_TL_OFFSET) & TX_TL_MASK)) {
        raw |= TX_EMPTY_BIT;
    }
    return raw;
}

std::uint32_t I2cModel::status() const {
    std::uint32_t value = 0;
    const bool master_active = phase_ != Phase::Idle;
    if (master_active) {
        value |= MST_ACTIVITY_BIT | I2C_ACTIVITY_BIT;
    }
    if (tx_fifo_.size() < kFifoDepth) {
        value |= TFNF_BIT;
    }
    if (tx_fifo_.empty()) {
        value |= TFE_BIT;
    }
    if (!rx_fifo_.empty()) {
        value |= RFNE_BIT;
    }
    if (rx_fifo_.size() >= kFifoDepth) {
        value |= RFF_BIT;
    }
    return value;
}

void I2cModel::update_irq() {
    set_irq((raw_interrupts() & peek(I2C_INTR_EN_OFFSET)) != 0);
}

// --- Master transfers ----------------------------------------------------------------------------

bool I2cModel::can_run() {
    return running() && enabled() && master_mode() && bit_cycles() != 0;
}

// Takes the next command onto the bus when the controller is free for it.
void I2cModel::kick() {
    if (phase_ != Phase::Idle && phase_ != Phase::Holding) {
        return;
    }
    if (tx_fifo_.empty() || !can_run()) {
        return;
    }
    begin_command();
    update_irq();
}

void I2cModel::schedule(unsigned bits, void (I2cModel::*done)()) {
    cancel_event();
    const Cycles bit = std::max<Cycles>(bit_cycles(), 1);
    event_ = time().schedule_in(bit * bits, [this, done] {
        (this->*done)();
        update_irq();
    });
}

// The command leaves the FIFO as its byte starts. A new address byte goes out at the start of a
// transaction, for a RESTART bit and for a change of direction: after a repeated START when
// restart_en is set, else after a STOP and a new START.
void I2cModel::begin_command() {
    const std::uint32_t word = tx_fifo_.front();
    tx_fifo_.pop_front();
    current_.data = static_cast<std::uint8_t>(word & DAT_MASK);
    current_.read = (word & CMD_BIT) != 0;
    current_.stop = (word & I2C_STOP_BIT) != 0;
    current_.restart = (word & RESTART_BIT) != 0;

    const bool new_address =
        !in_transaction_ || current_.restart || current_.read != addressed_read_;
    if (!new_address) {
        phase_ = Phase::Data;
        schedule(kByteBits, &I2cModel::data_done);
        return;
    }
    unsigned bits = kConditionBits + kByteBits;
    if (in_transaction_ && (peek(I2C_CON_OFFSET) & RESTART_EN_BIT) == 0) {
        bus_.stop();
        latched_ |= STOP_DET_BIT;
        bits += kConditionBits;
    }
    bus_.start();
    latched_ |= START_DET_BIT | ACTIVITY_BIT;
    in_transaction_ = true;
    addressed_read_ = current_.read;
    phase_ = Phase::Address;
    schedule(bits, &I2cModel::address_done);
}

// 7-bit addressing: the target is the low 7 bits of I2C_TAR.
void I2cModel::address_done() {
    const auto target = static_cast<std::uint8_t>(peek(I2C_TAR_OFFSET) & 0x7Fu);
    if (!bus_.address(target, current_.read)) {
        abort(ABRT_7B_ADDR_NOACK_BIT);
        return;
    }
    phase_ = Phase::Data;
    schedule(kByteBits, &I2cModel::data_done);
}

// A written byte not acknowledged aborts; a read byte goes to the receive FIFO (the controller
// acknowledges it, or not when the command carries a STOP: the last byte of the read).
void I2cModel::data_done() {
    if (current_.read) {
        push_received(bus_.read());
    } else if (!bus_.write(current_.data)) {
        abort(ABRT_TXDATA_NOACK_BIT);
        return;
    }
    finish_command();
}

void I2cModel::push_received(std::uint8_t byte) {
    if (rx_fifo_.size() >= kFifoDepth) {
        latched_ |= RX_OVER_BIT;
        return;
    }
    rx_fifo_.push_back(byte);
}

// After a command: a STOP if it asked for one (or the controller was disabled meanwhile), else
// the next command, else the bus is held (SCL low) until one comes.
void I2cModel::finish_command() {
    if (current_.stop || abandon_) {
        begin_stop();
        return;
    }
    phase_ = Phase::Holding;
    kick();
}

void I2cModel::begin_stop() {
    phase_ = Phase::Stop;
    schedule(kConditionBits, &I2cModel::stop_done);
}

void I2cModel::stop_done() {
    bus_.stop();
    latched_ |= STOP_DET_BIT;
    in_transaction_ = false;
    abandon_ = false;
    phase_ = Phase::Idle;
    kick();
}

// The abort source is kept and the transmit FIFO flushed (and held so) until software clears the
// abort; the controller ends the transaction with a STOP.
void I2cModel::abort(std::uint32_t source) {
    set_bits(I2C_TX_ABRT_SOURCE_OFFSET, source);
    latched_ |= TX_ABRT_BIT;
    tx_fifo_.clear();
    flushed_ = true;
    begin_stop();
}

// --- Slave mode ----------------------------------------------------------------------------------

void I2cModel::SlavePort::start() {
    addressed_ = false;
    if (model_.slave_enabled()) {
        model_.latched_ |= START_DET_BIT;
        model_.update_irq();
    }
}

// Answers to the 7-bit address in I2C_SAR. A master reading raises a read request while the
// transmit FIFO has nothing to send.
bool I2cModel::SlavePort::address(std::uint8_t address, bool read) {
    if (!model_.slave_enabled() || address != (model_.peek(I2C_SAR_OFFSET) & 0x7Fu)) {
        addressed_ = false;
        return false;
    }
    addressed_ = true;
    reading_ = read;
    model_.latched_ |= ACTIVITY_BIT;
    if (read && model_.tx_fifo_.empty()) {
        model_.latched_ |= RD_REQ_BIT;
    }
    model_.update_irq();
    return true;
}

bool I2cModel::SlavePort::write(std::uint8_t byte) {
    if (!addressed_) {
        return false;
    }
    model_.push_received(byte);
    model_.update_irq();
    return true;
}

// The byte software queued for the master (0xFF, the idle bus, when it queued none); a read
// request follows when the FIFO has run empty, for the master's next byte.
std::uint8_t I2cModel::SlavePort::read() {
    std::uint8_t byte = 0xFF;
    if (addressed_ && !model_.tx_fifo_.empty()) {
        byte = static_cast<std::uint8_t>(model_.tx_fifo_.front() & DAT_MASK);
        model_.tx_fifo_.pop_front();
    }
    if (addressed_ && model_.tx_fifo_.empty()) {
        model_.latched_ |= RD_REQ_BIT;
    }
    model_.update_irq();
    return byte;
}

// A read ends with the master's not-acknowledge and a STOP: RX_DONE, and bytes queued beyond
// what the master took are dropped.
void I2cModel::SlavePort::stop() {
    if (addressed_) {
        model_.latched_ |= STOP_DET_BIT;
        if (reading_) {
            model_.latched_ |= RX_DONE_BIT;
            model_.tx_fifo_.clear();
        }
        model_.update_irq();
    }
    addressed_ = false;
}

}  // namespace nwsim
