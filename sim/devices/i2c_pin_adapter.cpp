/*
 * Turns level changes on two pins into I2cBus calls and drives the answers back onto the pins.
 * pin_changed() sorts the changes: SDA moving while SCL is high is a start or stop, and SCL edges
 * go to scl_rising(), which samples, or scl_falling(), which drives. phase_ says whose bit is on
 * the line, while shift_ and bits_ hold the current byte and its progress in both directions.
 */
#include "devices/i2c_pin_adapter.h"

#include "nwsim/chip.h"

namespace nwsim {

I2cPinAdapter::I2cPinAdapter(Chip &chip, I2cBus &bus, unsigned scl, unsigned sda, std::string name)
    : chip_(chip),
      bus_(bus),
      scl_(scl),
      sda_(sda),
      source_(chip.pins().add_source(std::move(name))),
      scl_level_(chip.pins().level(scl)),
      sda_level_(chip.pins().level(sda)) {
    pin_watch_ = chip.pins().watch([this](unsigned pin, bool level) { pin_changed(pin, level); });
}

I2cPinAdapter::~I2cPinAdapter() {
    // Without this, a line held low when the adapter goes away could stay low for the other users
    // of the net.
    chip_.pins().release_all(source_);
}

void I2cPinAdapter::drive_sda(bool low) {
    // A high bit only releases the line and leaves the rise to the pull-up, so another party can
    // still hold it low.
    chip_.pins().drive(source_, sda_, low ? Drive::Low : Drive::None);
}

void I2cPinAdapter::pin_changed(unsigned pin, bool level) {
    if (pin == sda_) {
        sda_level_ = level;
        if (!scl_level_) {
            return;  // data changing while the clock is low
        }
        if (!level) {  // start, or repeated start
            drive_sda(false);
            bus_.start();
            in_transaction_ = true;
            phase_ = Phase::Receiving;
            address_byte_ = true;
            bits_ = 0;
            shift_ = 0;
        } else if (in_transaction_) {  // stop (the lines rising at power-up are none)
            drive_sda(false);
            bus_.stop();
            in_transaction_ = false;
            phase_ = Phase::Idle;
        }
        return;
    }
    if (pin != scl_ || level == scl_level_) {
        return;
    }
    // Stored before the edge is handled: SDA changes made by scl_falling() then find the clock low
    // and are not taken for a start or stop.
    scl_level_ = level;
    if (level) {
        scl_rising();
    } else {
        scl_falling();
    }
}

void I2cPinAdapter::scl_rising() {
    switch (phase_) {
        case Phase::Receiving:
            shift_ = static_cast<std::uint8_t>((shift_ << 1) | (sda_level_ ? 1 : 0));
            if (++bits_ == 8) {
                if (address_byte_) {
                    // The lowest bit is the direction and the upper seven are the address: 0xA1 is
                    // a read from 0x50.
                    reading_ = (shift_ & 1u) != 0;
                    ack_ = bus_.address(shift_ >> 1, reading_);
                } else {
                    ack_ = bus_.write(shift_);
                }
                phase_ = Phase::Acknowledge;  // driven after the falling edge
            }
            break;
        case Phase::MasterAck:
            ack_ = !sda_level_;  // low: the master wants another byte
            break;
        default:
            break;
    }
}

void I2cPinAdapter::scl_falling() {
    switch (phase_) {
        case Phase::Acknowledge:
            // Two falling edges arrive in this phase. bits_ is 8 at the one that starts the
            // acknowledge clock and 9 at the one that ends it.
            if (bits_ == 8) {  // the ninth clock begins: acknowledge or not
                drive_sda(ack_);
                bits_ = 9;
                return;
            }
            // The ninth clock has ended.
            drive_sda(false);
            if (!ack_) {
                phase_ = Phase::Idle;  // NACK: the master ends with a stop or a new start
                return;
            }
            address_byte_ = false;
            bits_ = 0;
            shift_ = 0;
            if (reading_) {
                // The first data bit must be out before the next rising edge, so it is driven on
                // the edge that ends the acknowledge; bits_ starts at 1 to count it.
                shift_ = bus_.read();
                phase_ = Phase::Sending;
                drive_sda(((shift_ >> 7) & 1u) == 0);
                bits_ = 1;
            } else {
                phase_ = Phase::Receiving;
            }
            // Asked only after an acknowledged byte from the master. SCL is low already, so
            // holding it delays the next rising edge until the event releases it.
            if (const Cycles stretch = bus_.stretch(); stretch != 0) {
                chip_.pins().drive(source_, scl_, Drive::Low);
                stretch_event_ = chip_.time().schedule_in(
                    stretch, [this] { chip_.pins().drive(source_, scl_, Drive::None); });
            }
            break;
        case Phase::Sending:
            if (bits_ < 8) {
                // Most significant bit first: bits_ 1 sends bit 6 and bits_ 7 sends bit 0.
                drive_sda(((shift_ >> (7 - bits_)) & 1u) == 0);
                ++bits_;
            } else {
                drive_sda(false);  // release for the master's acknowledge
                phase_ = Phase::MasterAck;
                ack_ = false;
            }
            break;
        case Phase::MasterAck:
            if (ack_) {
                shift_ = bus_.read();
                phase_ = Phase::Sending;
                drive_sda(((shift_ >> 7) & 1u) == 0);
                bits_ = 1;
            } else {
                phase_ = Phase::Idle;  // NACK: the last byte
            }
            break;
        default:
            break;
    }
}

}  // namespace nwsim
