#include "nwsim/register_bank.h"

#include <bit>
#include <set>
#include <stdexcept>

#include "nwsim/chip.h"
#include "nwsim/register_file.h"

namespace nwsim {

RegisterBank::RegisterBank(Chip &chip, std::string_view instance)
    : chip_(chip), instance_(instance) {
    const BlockInfo *block = nullptr;
    for (const BlockInfo &b : blocks()) {
        if (instance == b.name) {
            block = &b;
        }
    }
    if (block == nullptr) {
        throw std::out_of_range("the register description has no block " + instance_);
    }
    base_ = block->base;
    const std::size_t words = block->size / 4;
    words_.assign(words, 0);
    meta_.assign(words, Meta{});
    read_hooks_.resize(words);
    write_hooks_.resize(words);
    pre_write_hooks_.resize(words);
    field_hooks_.resize(words);
    for (const RegisterInfo &info : registers()) {
        if (info.address - base_ >= block->size) {
            continue;
        }
        Meta &meta = meta_[(info.address - base_) / 4];
        meta.described = true;
        meta.reset_value = info.reset_value;
        if (info.access != RegisterAccess::WriteOnly) {
            meta.readable = true;
            meta.clear_on_read |= info.clear_on_read;
        }
        if (info.access != RegisterAccess::ReadOnly) {
            meta.writable = true;
            meta.write_enable = info.write_enable;
            meta.clear_on_write1 |= info.clear_on_write1;
            meta.fixed_bits = info.fixed_bits;
        }
    }
    restore_reset_values();
    wiring_ = &wiring_of(instance_);
    for (const FieldRef &field : wiring_->resets) {
        resets_.push_back(resolve(field));
    }
    for (const FieldRef &field : wiring_->clocks) {
        clocks_.push_back(resolve(field));
    }
    for (const FieldRef &field : wiring_->functions) {
        functions_.push_back(resolve(field));
    }
    // One subscription per register: a write of it is one change, however many controls it holds.
    std::set<std::uint32_t> watched;
    for (const ClockControl &c : wiring_->clock_controls) {
        const Region *region = chip_.bus().region_at(c.field.address);
        auto *bank = region != nullptr ? dynamic_cast<RegisterBank *>(region->peripheral) : nullptr;
        if (bank == nullptr) {
            throw std::logic_error(instance_ +
                                   " follows a clock control in a block without a model");
        }
        const std::uint32_t offset = c.field.address - bank->base();
        clock_controls_.push_back({c.role, Control{bank, offset, c.field.mask},
                                   unsigned(std::countr_zero(c.field.mask))});
        if (watched.insert(c.field.address).second) {
            control_subscriptions_.push_back(
                bank->watch(offset, [this](std::uint32_t) { on_clock_change(); }));
        }
    }
    follow_controls();
}

RegisterBank::~RegisterBank() = default;

Clock &RegisterBank::time() {
    return chip_.time();
}

// A reset or clock field lives in a bank the board built before this one (CPR, CPR-AO).
RegisterBank::Control RegisterBank::resolve(const FieldRef &field) {
    const Region *region = chip_.bus().region_at(field.address);
    auto *bank = region != nullptr ? dynamic_cast<RegisterBank *>(region->peripheral) : nullptr;
    if (bank == nullptr) {
        throw std::logic_error(instance_ + " follows a control in a block without a model");
    }
    const std::uint32_t offset = field.address - bank->base();
    control_subscriptions_.push_back(chip_.hold(bank->instance()));
    control_subscriptions_.push_back(
        bank->watch(offset, [this](std::uint32_t) { follow_controls(); }));
    return Control{bank, offset, field.mask};
}

// Every bus access to the block passes here: the check stays inline, the message out of the way.
[[noreturn, gnu::cold, gnu::noinline]] static void throw_outside(const std::string &instance) {
    throw std::out_of_range(instance + ": offset outside the block");
}

inline std::size_t RegisterBank::index(std::uint32_t offset) const {
    const std::size_t i = offset / 4;
    if (i >= words_.size()) [[unlikely]] {
        throw_outside(instance_);
    }
    return i;
}

void RegisterBank::restore_reset_values() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i] = meta_[i].reset_value;
    }
}

std::uint32_t RegisterBank::read(std::uint32_t offset) {
    if (!clocked_) {
        return 0;
    }
    const std::size_t i = index(offset);
    if (held_) {
        return words_[i];
    }
    const Meta &meta = meta_[i];
    std::uint32_t value = 0;
    if (read_hooks_[i]) {
        value = read_hooks_[i](offset & ~3u);
    } else if (meta.readable || !meta.described) {
        value = words_[i];
    }
    if (meta.clear_on_read != 0) {
        words_[i] &= ~meta.clear_on_read;
    }
    return value;
}

void RegisterBank::write(std::uint32_t offset, std::uint32_t value) {
    if (!clocked_ || held_) {
        return;
    }
    const std::size_t i = index(offset);
    const Meta &meta = meta_[i];
    if (meta.described && !meta.writable) {
        return;
    }
    const std::uint32_t previous = words_[i];
    std::uint32_t next = apply_write_enable(meta.write_enable, previous, value);
    if (meta.clear_on_write1 != 0) {
        next = (next & ~meta.clear_on_write1) | (previous & meta.clear_on_write1 & ~value);
    }
    next = (next & ~meta.fixed_bits) | (previous & meta.fixed_bits);
    const Write access{static_cast<std::uint32_t>(i * 4), value, previous, next};
    if (pre_write_hooks_[i] && !pre_write_hooks_[i](access)) {
        return;
    }
    words_[i] = next;
    if (write_hooks_[i]) {
        write_hooks_[i](access);
    }
    // A write hook may have stored another value: the fields changed are those of the word now.
    for (const FieldHook &hook : field_hooks_[i]) {
        if (hook.field.get(previous) != hook.field.get(words_[i])) {
            hook.changed(hook.field.get(words_[i]));
        }
    }
    notify(static_cast<std::uint32_t>(i * 4));
}

void RegisterBank::reset() {
    in_reset_ = true;
    restore_reset_values();
    requested_irqs_ = 0;
    on_reset();
    in_reset_ = false;
    held_ = false;
    clocked_ = true;
    function_clocked_ = true;
    follow_controls();
    drive_irqs();
    notify(kEveryRegister);
}

std::uint32_t RegisterBank::peek(std::uint32_t offset) const {
    const std::size_t i = offset / 4;
    return i < words_.size() ? words_[i] : 0;
}

void RegisterBank::poke(std::uint32_t offset, std::uint32_t value) {
    words_[index(offset)] = value;
    notify(offset & ~3u);
}

unsigned RegisterBank::irq_line(unsigned n) const {
    if (n >= wiring_->irqs.size()) {
        throw std::out_of_range(instance_ + " has no interrupt line " + std::to_string(n));
    }
    return wiring_->irqs[n];
}

void RegisterBank::set_irq(bool level, unsigned n) {
    irq_line(n);  // checks n
    const std::uint32_t bit = 1u << n;
    requested_irqs_ = level ? (requested_irqs_ | bit) : (requested_irqs_ & ~bit);
    drive_irqs();
}

void RegisterBank::drive_irqs() {
    for (unsigned n = 0; n < wiring_->irqs.size() && n < 32; ++n) {
        chip_.set_irq_line(wiring_->irqs[n], running() && ((requested_irqs_ >> n) & 1u));
    }
}

void RegisterBank::on_read(std::uint32_t offset, ReadHook hook) {
    read_hooks_[index(offset)] = std::move(hook);
}

void RegisterBank::on_write(std::uint32_t offset, WriteHook hook) {
    write_hooks_[index(offset)] = std::move(hook);
}

void RegisterBank::on_read(std::uint32_t first, unsigned count, std::uint32_t stride,
                           ReadHook hook) {
    for (unsigned k = 0; k < count; ++k) {
        on_read(first + k * stride, hook);
    }
}

void RegisterBank::on_write(std::uint32_t first, unsigned count, std::uint32_t stride,
                            WriteHook hook) {
    for (unsigned k = 0; k < count; ++k) {
        on_write(first + k * stride, hook);
    }
}

void RegisterBank::on_pre_write(std::uint32_t offset, PreWriteHook hook) {
    pre_write_hooks_[index(offset)] = std::move(hook);
}

void RegisterBank::on_change(const Field &f, ChangeHook changed) {
    for (unsigned k = 0; k < f.count; ++k) {
        field_hooks_[index(f.at(k))].push_back(FieldHook{f, changed});
    }
}

std::uint32_t RegisterBank::clock_control(std::string_view role) const {
    for (const ClockControlRef &c : clock_controls_) {
        if (c.role == role) {
            return (c.control.bank->peek(c.control.offset) & c.control.mask) >> c.lsb;
        }
    }
    throw std::logic_error(instance_ + " has no clock control " + std::string(role));
}

Subscription RegisterBank::watch(std::uint32_t offset,
                                 std::function<void(std::uint32_t offset)> changed) {
    return watchers_.add([watched = offset, changed = std::move(changed)](std::uint32_t offset) {
        if (offset == kEveryRegister || watched == kEveryRegister || watched == offset) {
            changed(offset);
        }
    });
}

void RegisterBank::notify(std::uint32_t offset) {
    watchers_.call(offset);
}

// Follows the block's reset and clock fields after one of them may have changed.
void RegisterBank::follow_controls() {
    if (in_reset_) {
        return;
    }
    bool held = false;
    for (const Control &c : resets_) {
        held = held || (c.bank->peek(c.offset) & c.mask) == 0;
    }
    const auto all_on = [](const std::vector<Control> &enables) {
        bool on = true;
        for (const Control &c : enables) {
            on = on && (c.bank->peek(c.offset) & c.mask) != 0;
        }
        return on;
    };
    const bool was_running = running();
    const bool entering_reset = held && !held_;
    held_ = held;
    clocked_ = all_on(clocks_);
    function_clocked_ = all_on(functions_);
    if (entering_reset) {
        in_reset_ = true;
        restore_reset_values();
        requested_irqs_ = 0;
        on_reset();
        in_reset_ = false;
    }
    if (running() != was_running) {
        on_run_change(running());
    }
    drive_irqs();
}

}  // namespace nwsim
