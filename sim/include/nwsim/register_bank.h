// The base every peripheral model is built on: the block's registers as the register description
// declares them, plus per-register hooks where the block does more than store a word.
//
// What the base does for every model, from the generated tables:
//   - reset values; access rules: writes to read-only registers are ignored, write-only registers
//     read 0, write-enable halves (bit n + 16 enables bit n, or one enable per 4-bit field),
//     write-1-to-clear bits, bits cleared by a read; bits a write leaves alone (read-only fields,
//     reserved bits where the description fixes them);
//   - the block's soft reset and bus clock in CPR / CPR-AO (the wiring table): while a reset field
//     reads 0 the block is held in reset (registers at their reset values, writes ignored, reads
//     give the reset values); while a clock enable reads 0 the block is gated (writes ignored,
//     reads 0). Either way it raises no interrupt, and the model is told so it stops counting.
//     A block wired to a functional clock of its own counts (and interrupts) while that clock is
//     on and it is out of reset, whatever its bus clock: the bus clock then gates only access;
//   - the block's interrupt lines, in description order: the model sets the level it wants, the
//     base drives the chip's line only while the block runs;
//   - the block's clock controls (the wiring table): the fields in CPR that set how fast it
//     counts, read by role (clock_control("divider")); the model is told of every change;
//   - watchers: anyone may subscribe to writes of a register (a neighbour's reset field, a pin
//     multiplexer); they are told after every bus write and every poke of it.
//
// A model adds hooks with on_read()/on_write()/on_change()/on_pre_write() in its constructor and
// overrides on_reset(), on_run_change() and on_clock_change(). It reads and writes its registers
// by field (field(reg::UART_TCR::cls)). See docs/models.md, "Adding a model".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nwsim/block_wiring.h"
#include "nwsim/clock.h"
#include "nwsim/field.h"
#include "nwsim/listeners.h"
#include "nwsim/peripheral.h"
#include "nwsim/register_table.h"

namespace nwsim {

class Chip;

class RegisterBank : public Peripheral {
  public:
    // Passed to watchers of every register after a reset of the block.
    static constexpr std::uint32_t kEveryRegister = 0xFFFFFFFFu;

    // `instance` names the block in the register description ("UART1").
    RegisterBank(Chip &chip, std::string_view instance);
    ~RegisterBank() override;
    RegisterBank(const RegisterBank &) = delete;
    RegisterBank &operator=(const RegisterBank &) = delete;

    // Bus side.
    std::uint32_t read(std::uint32_t offset) final;
    void write(std::uint32_t offset, std::uint32_t value) final;
    // Power-on reset: registers to their reset values, the model's state dropped (on_reset), then
    // the reset and clock controls followed again.
    void reset() final;

    // The stored word, without rules or hooks; poke() stores one and tells the watchers.
    std::uint32_t peek(std::uint32_t offset) const override;
    void poke(std::uint32_t offset, std::uint32_t value) override;

    const std::string &instance() const { return instance_; }
    std::uint32_t base() const { return base_; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(words_.size() * 4); }
    bool held_in_reset() const { return held_; }
    bool clocked() const { return clocked_; }
    // Whether the block counts and drives its interrupt lines.
    bool running() const { return !held_ && (functions_.empty() ? clocked_ : function_clocked_); }

    // A field of the block's stored words (element `index` of a register array).
    std::uint32_t field(const Field &f, unsigned index = 0) const {
        return f.get(peek(f.at(index)));
    }
    // The value of the block's clock control named `role` in the description ("divider");
    // throws std::logic_error when the block has none of that name.
    std::uint32_t clock_control(std::string_view role) const;

    // Interrupt line `n` of the block (description order) and the level the model asks for.
    unsigned irq_line(unsigned n = 0) const;
    bool irq_requested(unsigned n = 0) const { return (requested_irqs_ >> n) & 1u; }

    // Calls `changed(offset)` after each write or poke of the register at `offset` (or of any
    // register with kEveryRegister), and with kEveryRegister after a reset of the block.
    [[nodiscard]] Subscription watch(std::uint32_t offset,
                                     std::function<void(std::uint32_t offset)> changed);

  protected:
    struct Write {
        std::uint32_t offset;
        std::uint32_t written;   // the word on the bus
        std::uint32_t previous;  // what the register held
        std::uint32_t value;     // what it holds now, after the access rules
    };
    using ReadHook = std::function<std::uint32_t(std::uint32_t offset)>;
    using WriteHook = std::function<void(const Write &)>;
    // Sees a bus write before the stored word takes it (`value` what it would hold); returning
    // false refuses it: the word keeps its value and no write hook or watcher runs.
    using PreWriteHook = std::function<bool(const Write &)>;
    using ChangeHook = std::function<void(std::uint32_t value)>;

    // A read hook gives the value the bus reads (bits the description clears on read are then
    // cleared in the stored word). A write hook runs after the stored word took the write under
    // the access rules; it may store another value (store()) to refuse or adjust it.
    void on_read(std::uint32_t offset, ReadHook hook);
    void on_write(std::uint32_t offset, WriteHook hook);
    // The same hook for `count` registers of an array, `stride` bytes apart.
    void on_read(std::uint32_t first, unsigned count, std::uint32_t stride, ReadHook hook);
    void on_write(std::uint32_t first, unsigned count, std::uint32_t stride, WriteHook hook);
    void on_pre_write(std::uint32_t offset, PreWriteHook hook);
    // Calls `changed(value)` after a bus write changed field `f` (of any element of an array),
    // after the register's write hook.
    void on_change(const Field &f, ChangeHook changed);

    // The hardware's own update of one field (element `index` of an array); watchers are told.
    void set_field(const Field &f, std::uint32_t value, unsigned index = 0) {
        poke(f.at(index), f.put(peek(f.at(index)), value));
    }
    // The hardware's own updates: no access rules, no hooks; watchers are told.
    void store(std::uint32_t offset, std::uint32_t value) { poke(offset, value); }
    void set_bits(std::uint32_t offset, std::uint32_t mask) { poke(offset, peek(offset) | mask); }
    void clear_bits(std::uint32_t offset, std::uint32_t mask) {
        poke(offset, peek(offset) & ~mask);
    }

    // Asks for interrupt line `n` at `level`; the chip's line follows while the block runs.
    void set_irq(bool level, unsigned n = 0);

    // Called after the block's registers went back to their reset values (power-on reset, or the
    // soft reset taking hold): drop internal state and cancel scheduled events.
    virtual void on_reset() {}
    // Called when the block starts or stops running (clock gate or reset released/applied):
    // stop or resume counting. Entering reset calls on_reset() first.
    virtual void on_run_change(bool running) { (void)running; }
    // Called after a write or reset of a register holding one of the block's clock controls.
    virtual void on_clock_change() {}

    Chip &chip() { return chip_; }
    Clock &time();

  private:
    struct Meta {
        std::uint32_t reset_value = 0;
        WriteEnable write_enable = WriteEnable::None;
        std::uint32_t clear_on_write1 = 0;
        std::uint32_t clear_on_read = 0;
        std::uint32_t fixed_bits = 0;
        bool readable = false;
        bool writable = false;
        bool described = false;
    };
    struct Control {
        RegisterBank *bank;
        std::uint32_t offset;
        std::uint32_t mask;
    };

    std::size_t index(std::uint32_t offset) const;
    void restore_reset_values();
    void notify(std::uint32_t offset);
    void follow_controls();
    void drive_irqs();
    Control resolve(const FieldRef &field);

    Chip &chip_;
    std::string instance_;
    std::uint32_t base_;
    const BlockWiring *wiring_ = nullptr;
    std::vector<std::uint32_t> words_;
    std::vector<Meta> meta_;
    std::vector<ReadHook> read_hooks_;
    std::vector<WriteHook> write_hooks_;
    std::vector<PreWriteHook> pre_write_hooks_;
    struct FieldHook {
        Field field;
        ChangeHook changed;
    };
    std::vector<std::vector<FieldHook>> field_hooks_;
    struct ClockControlRef {
        std::string_view role;
        Control control;
        unsigned lsb;
    };
    std::vector<ClockControlRef> clock_controls_;
    Listeners<std::function<void(std::uint32_t)>> watchers_;
    std::vector<Control> resets_;
    std::vector<Control> clocks_;
    std::vector<Control> functions_;
    std::vector<Subscription> control_subscriptions_;
    bool held_ = false;
    bool clocked_ = true;
    bool function_clocked_ = true;
    std::uint32_t requested_irqs_ = 0;
    bool in_reset_ = false;
};

}  // namespace nwsim
