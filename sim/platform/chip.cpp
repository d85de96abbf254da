#include "nwsim/chip.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

#include "nwsim/serial_flash.h"
#include "nwsim/register_table.h"

namespace nwsim {

Chip::Chip()
    : ram_(kRamSize, 0),
      xip_(kXipSize, 0xFF),
      pins_(std::make_unique<PinNet>(clock_)),
      program_flash_(std::make_unique<SerialFlash>(xip_.data(), clock_, clocks_)) {
    bus_.map_memory("RAM", kRamBase, kRamSize, ram_.data(), true, true);
    bus_.map_memory("XIP", kXipBase, kXipSize, xip_.data(), false, true);
    // Anything but the core writing memory (the core's own stores keep its code cache itself).
    bus_.set_memory_write_listener(
        [this](std::uint32_t address, std::uint32_t size) { memory_changed(address, size); });
    program_flash_->set_change_listener([this](std::uint32_t offset, std::uint32_t size) {
        memory_changed(kXipBase + offset, size);
    });
    // Plain registers for every block, then the board's models in their place.
    for (const BlockInfo &block : blocks()) {
        auto plain = std::make_unique<RegisterFile>(block.base, block.size);
        bus_.map_peripheral(block.name, block.base, block.size, *plain);
        models_.emplace(block.name, std::move(plain));
    }
    auto scs = std::make_unique<RegisterFile>(kScsBase, kScsSize);
    bus_.map_peripheral("SCS", kScsBase, kScsSize, *scs);
    models_.emplace("SCS", std::move(scs));
}

Chip::Chip(const Composition &composition) : Chip() {
    composition.compose(*this);
}

Chip::~Chip() {
    // The pads and models go first, while the chip they unhook from is whole.
    pads_.reset();
    models_.clear();
}

Peripheral &Chip::block(const std::string &instance) {
    auto it = models_.find(instance);
    if (it == models_.end()) {
        throw std::out_of_range("no block named " + instance);
    }
    return *it->second;
}

Peripheral *Chip::find_block(const std::string &instance) {
    auto it = models_.find(instance);
    return it == models_.end() ? nullptr : it->second.get();
}

namespace {

std::string type_name(const std::type_info &type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void throw_wrong_model(const std::string &instance, const std::type_info &expected,
                       const Peripheral *found) {
    if (found == nullptr) {
        throw std::logic_error("the chip has no block " + instance + " (wanted a " +
                               type_name(expected) + ")");
    }
    throw std::logic_error(instance + " is a " + type_name(typeid(*found)) + ", not a " +
                           type_name(expected));
}

RegisterBank &Chip::bank(const std::string &instance) {
    auto *bank = dynamic_cast<RegisterBank *>(&block(instance));
    if (bank == nullptr) {
        throw std::logic_error(instance + " has no model on the register bank");
    }
    return *bank;
}

Peripheral &Chip::install(const std::string &instance, std::unique_ptr<Peripheral> model) {
    if (auto it = holds_.find(instance); it != holds_.end() && it->second != 0) {
        throw std::logic_error("cannot replace " + instance +
                               ": other parts of the chip keep a reference to its model");
    }
    Peripheral &placed = place(instance, std::move(model));
    for (const std::string &name : model_order_) {
        models_.at(name)->connect();
    }
    return placed;
}

Subscription Chip::hold(const std::string &instance) {
    block(instance);  // the block must exist
    ++holds_[instance];
    // Counts down when the last copy of the subscription goes.
    return Subscription(nullptr, [this, instance](void *) { --holds_[instance]; });
}

Peripheral &Chip::place(const std::string &instance, std::unique_ptr<Peripheral> model) {
    auto it = models_.find(instance);
    if (it == models_.end()) {
        throw std::out_of_range("no block named " + instance);
    }
    for (const Region &region : bus_.regions()) {
        if (region.name == instance) {
            bus_.remap_peripheral(region.base, *model);
            break;
        }
    }
    // The old model goes after the new one is mapped: its subscriptions end with it.
    std::unique_ptr<Peripheral> old = std::move(it->second);
    it->second = std::move(model);
    return *it->second;
}

Pads &Chip::pads() {
    if (!pads_) {
        throw std::logic_error("the chip has no pads: it was built without a composition");
    }
    return *pads_;
}

Peripheral &Chip::build_model(const std::string &instance, std::unique_ptr<Peripheral> model) {
    // The builder connects the models once every one of them is in place.
    Peripheral &placed = place(instance, std::move(model));
    model_order_.emplace_back(instance);
    return placed;
}

void Chip::set_irq_line(unsigned irq, bool asserted) {
    const std::uint32_t bit = 1u << (irq & 31u);
    const std::uint32_t lines = asserted ? (irq_lines_ | bit) : (irq_lines_ & ~bit);
    if (lines == irq_lines_) {
        return;
    }
    irq_lines_ = lines;
    if (irq_listener_) {
        irq_listener_(irq & 31u, asserted);
    }
    irq_watchers_.call(irq & 31u, asserted);
}

Subscription Chip::watch_irq_lines(std::function<void(unsigned irq, bool asserted)> f) {
    return irq_watchers_.add(std::move(f));
}

void Chip::memory_changed(std::uint32_t address, std::uint32_t size) {
    memory_listeners_.call(address, size);
}

Subscription Chip::on_memory_change(
    std::function<void(std::uint32_t address, std::uint32_t size)> listener) {
    return memory_listeners_.add(std::move(listener));
}

void Chip::request_reset(ResetScope scope, const char *cause) {
    reset_listeners_.call(scope, cause);
}

Subscription Chip::on_reset_request(std::function<void(ResetScope, const char *)> listener) {
    return reset_listeners_.add(std::move(listener));
}

void Chip::set_flash_window_readable(bool readable) {
    if (readable == flash_window_readable_) {
        return;
    }
    flash_window_readable_ = readable;
    memory_changed(kXipBase, kXipSize);  // decoded instructions there must be fetched again
}

void Chip::reset() {
    clocks_.reset();
    // Build order: CPR and CPR-AO first, so the blocks they control see their reset state.
    for (const std::string &name : model_order_) {
        models_.at(name)->reset();
    }
    for (auto &[name, model] : models_) {
        if (std::find(model_order_.begin(), model_order_.end(), name) == model_order_.end()) {
            model->reset();
        }
    }
    core_.primask = false;
    core_.sleeps = 0;
}

}  // namespace nwsim
