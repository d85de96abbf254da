// The chip's I2C controller (block "I2C", interrupt line 10): 16-entry transmit (data-command) and
// receive FIFOs, SCL timing from the standard- or fast-speed counts, master transactions on the
// controller's device bus (START, address, data bytes with their acknowledges, repeated START,
// STOP), transmit aborts with their source, and slave mode with its own address and read requests.
//
// The bus is modelled at transaction level: devices attached to bus() (an EEPROM, ...) see the
// controller's transactions in virtual time, a byte and its acknowledge every nine SCL periods. The
// controller follows its soft reset and bus clock in CPR through the register-bank base, and its
// functional clock, its clock controls `i2c_clk_en` and `i2c_clk_div` of CPR_I2C_CLK_CTL. See
// docs/models.md, "I2C".
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "nwsim/clock.h"
#include "nwsim/device_bus.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class I2cModel : public RegisterBank {
  public:
    static constexpr std::size_t kFifoDepth = 16;

    explicit I2cModel(Chip &chip);
    ~I2cModel() override;

    // The devices the controller masters.
    I2cBus &bus() { return bus_; }
    // The controller as a device, for a master elsewhere on the bus (slave mode).
    I2cDevice &slave_port() { return slave_; }

    // One SCL period in core cycles at the current settings; 0 while the functional clock is off.
    Cycles bit_cycles();
    unsigned irq() const { return irq_line(); }

  private:
    enum class Phase {
        Idle,     // no transaction on the bus
        Address,  // START (or repeated START) and the address byte
        Data,     // a data byte and its acknowledge
        Stop,     // the STOP condition
        Holding,  // transaction open, transmit FIFO empty without a STOP: SCL held low
    };
    struct Command {
        std::uint8_t data = 0;
        bool read = false;
        bool stop = false;
        bool restart = false;
    };

    class SlavePort : public I2cDevice {
      public:
        explicit SlavePort(I2cModel &model) : model_(model) {}
        void start() override;
        bool address(std::uint8_t address, bool read) override;
        bool write(std::uint8_t byte) override;
        std::uint8_t read() override;
        void stop() override;

      private:
        I2cModel &model_;
        bool addressed_ = false;
        bool reading_ = false;
    };

    void on_reset() override;
    void on_run_change(bool running) override;

    void write_data_cmd(std::uint32_t word);
    std::uint32_t read_data_cmd();
    void write_enable(const Write &w);
    std::uint32_t clear_abort();
    std::uint32_t clear_interrupts();
    std::uint32_t raw_interrupts() const;
    std::uint32_t status() const;
    void update_irq();

    bool enabled() const;
    bool master_mode() const;
    bool slave_enabled() const;
    bool can_run();
    void kick();
    void on_clock_change() override { kick(); }
    void begin_command();
    void address_done();
    void data_done();
    void finish_command();
    void begin_stop();
    void stop_done();
    void abort(std::uint32_t source);
    void schedule(unsigned bits, void (I2cModel::*done)());
    void cancel_event();
    void push_received(std::uint8_t byte);

    I2cBus bus_;
    SlavePort slave_{*this};

    std::deque<std::uint32_t> tx_fifo_;  // data-command words
    std::deque<std::uint8_t> rx_fifo_;
    std::uint32_t latched_ = 0;  // raw interrupt bits held until cleared
    bool flushed_ = false;       // an abort holds the transmit FIFO empty until it is cleared

    Phase phase_ = Phase::Idle;
    Command current_;
    bool in_transaction_ = false;  // a START sent and no STOP yet
    bool addressed_read_ = false;  // direction of the last address byte
    bool abandon_ = false;         // disabled during a transfer: STOP after this phase
    Event event_;
};

}  // namespace nwsim
