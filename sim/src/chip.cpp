#include "nwsim/chip.h"

#include <stdexcept>

#include "models/install_models.h"
#include "nwsim/register_table.h"

namespace nwsim {

Chip::Chip() : ram_(kRamSize, 0), xip_(kXipSize, 0xFF) {
    bus_.map_memory("RAM", kRamBase, kRamSize, ram_.data(), true, true);
    bus_.map_memory("XIP", kXipBase, kXipSize, xip_.data(), false, true);
    for (const BlockInfo &block : blocks()) {
        auto model = std::make_unique<RegisterFile>(block.base, block.size);
        bus_.map_peripheral(block.name, block.base, block.size, *model);
        models_.emplace(block.name, std::move(model));
    }
    auto scs = std::make_unique<RegisterFile>(kScsBase, kScsSize);
    bus_.map_peripheral("SCS", kScsBase, kScsSize, *scs);
    models_.emplace("SCS", std::move(scs));
    install_peripheral_models(*this);
}

Peripheral &Chip::block(const std::string &instance) {
    auto it = models_.find(instance);
    if (it == models_.end()) {
        throw std::out_of_range("no block named " + instance);
    }
    return *it->second;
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
    it->second = std::move(model);
    return *it->second;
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
}

void Chip::reset() {
    for (auto &[name, model] : models_) {
        model->reset();
    }
    core_.primask = false;
    core_.sleeps = 0;
}

}  // namespace nwsim
