// The block of the register description that starts at a base address, for models that build on
// its plain registers.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "nwsim/register_table.h"

namespace nwsim {

inline const BlockInfo &described_block(std::uint32_t base) {
    const BlockInfo *block = find_block(base);
    if (block == nullptr || block->base != base) {
        throw std::logic_error("the register description has no block at this base");
    }
    return *block;
}

}  // namespace nwsim
