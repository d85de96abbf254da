#include "nwsim/bus.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "nwsim/clock.h"

namespace nwsim {

const char *to_string(BusStatus status) {
    switch (status) {
        case BusStatus::Ok:
            return "ok";
        case BusStatus::Unmapped:
            return "no block decodes the address";
        case BusStatus::ReadOnly:
            return "region is read-only";
        case BusStatus::NarrowAccess:
            return "peripheral registers take 32-bit accesses only";
    }
    return "?";
}

void Bus::check_no_overlap(std::uint32_t base, std::uint32_t size, const std::string &name) const {
    const std::uint64_t end = std::uint64_t{base} + size;
    for (const Region &r : regions_) {
        const std::uint64_t r_end = std::uint64_t{r.base} + r.size;
        if (base < r_end && r.base < end) {
            throw std::logic_error("bus region " + name + " overlaps " + r.name);
        }
    }
}

void Bus::map_memory(std::string name, std::uint32_t base, std::uint32_t size, std::uint8_t *memory,
                     bool writable, bool executable) {
    check_no_overlap(base, size, name);
    regions_.push_back(Region{std::move(name), base, size, memory, nullptr, writable, executable});
    std::sort(regions_.begin(), regions_.end(),
              [](const Region &a, const Region &b) { return a.base < b.base; });
    last_ = nullptr;
}

void Bus::map_peripheral(std::string name, std::uint32_t base, std::uint32_t size,
                         Peripheral &peripheral) {
    check_no_overlap(base, size, name);
    regions_.push_back(Region{std::move(name), base, size, nullptr, &peripheral, true, false});
    std::sort(regions_.begin(), regions_.end(),
              [](const Region &a, const Region &b) { return a.base < b.base; });
    last_ = nullptr;
}

void Bus::remap_peripheral(std::uint32_t base, Peripheral &peripheral) {
    for (Region &r : regions_) {
        if (r.base == base && r.peripheral != nullptr) {
            r.peripheral = &peripheral;
            return;
        }
    }
    throw std::logic_error("no peripheral region to replace at the given base");
}

Region *Bus::find(std::uint32_t address) {
    if (last_ != nullptr && last_->contains(address)) {
        return last_;
    }
    auto it = std::upper_bound(regions_.begin(), regions_.end(), address,
                               [](std::uint32_t a, const Region &r) { return a < r.base; });
    if (it == regions_.begin()) {
        return nullptr;
    }
    --it;
    if (!it->contains(address)) {
        return nullptr;
    }
    last_ = &*it;
    return last_;
}

const Region *Bus::region_at(std::uint32_t address) const {
    return const_cast<Bus *>(this)->find(address);
}

BusStatus Bus::read(std::uint32_t address, unsigned size, std::uint32_t &value) {
    Region *region = find(address);
    if (region == nullptr || !region->contains(address, size)) {
        return BusStatus::Unmapped;
    }
    const std::uint32_t offset = address - region->base;
    if (region->memory != nullptr) {
        value = 0;
        std::memcpy(&value, region->memory + offset, size);  // host is little-endian, as the chip
        if (trace_.enabled() && trace_.includes_memory()) {
            trace_.record(BusAccess{false, address, value, clock_.now()});
        }
        return BusStatus::Ok;
    }
    if (size != 4) {
        return BusStatus::NarrowAccess;
    }
    value = region->peripheral->read(offset);
    if (trace_.enabled()) {
        trace_.record(BusAccess{false, address, value, clock_.now()});
    }
    return BusStatus::Ok;
}

BusStatus Bus::write(std::uint32_t address, unsigned size, std::uint32_t value) {
    Region *region = find(address);
    if (region == nullptr || !region->contains(address, size)) {
        return BusStatus::Unmapped;
    }
    const std::uint32_t offset = address - region->base;
    if (!region->writable) {
        return BusStatus::ReadOnly;
    }
    if (region->memory != nullptr) {
        std::memcpy(region->memory + offset, &value, size);
        if (trace_.enabled() && trace_.includes_memory()) {
            trace_.record(BusAccess{true, address, value, clock_.now()});
        }
        if (memory_written_) {
            memory_written_(address, size);
        }
        return BusStatus::Ok;
    }
    if (size != 4) {
        return BusStatus::NarrowAccess;
    }
    // Recorded before the model runs, so that accesses the model causes come after it.
    if (trace_.enabled()) {
        trace_.record(BusAccess{true, address, value, clock_.now()});
    }
    region->peripheral->write(offset, value);
    return BusStatus::Ok;
}

}  // namespace nwsim
