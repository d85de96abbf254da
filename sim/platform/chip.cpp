#include "nwsim/chip.h"

#include <algorithm>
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
    bus_.on_memory_write(
        [this](std::uint32_t address, std::uint32_t size) { memory_changed(address, size); });
    program_flash_->on_change([this](std::uint32_t offset, std::uint32_t size) {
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

Chip::~Chip() = default;

Peripheral &Chip::block(const std::string &instance) {
    auto it = models_.find(instance);
    if (it == models_.end()) {
        throw std::out_of_range("no block named " + instance);
    }
    return *it->second;
}

RegisterBank &Chip::bank(const std::string &instance) {
    auto *bank = dynamic_cast<RegisterBank *>(&block(instance));
    if (bank == nullptr) {
        throw std::logic_error(instance + " has no model on the register bank");
    }
    return *bank;
}

Peripheral &Chip::install(const std::string &instance, std::unique_ptr<Peripheral> model) {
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
    Peripheral &installed = install(instance, std::move(model));
    model_order_.emplace_back(instance);
    return installed;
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
