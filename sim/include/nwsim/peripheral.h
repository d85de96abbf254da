// Interface of a peripheral model mapped on the simulated bus. Peripheral registers are 32 bits
// wide and the bus hands every access to the model as one 32-bit read or write at a block offset.
#pragma once

#include <cstdint>

namespace nwsim {

class Peripheral {
  public:
    virtual ~Peripheral() = default;
    virtual std::uint32_t read(std::uint32_t offset) = 0;
    virtual void write(std::uint32_t offset, std::uint32_t value) = 0;
    // Back to the power-on state.
    virtual void reset() = 0;
};

}  // namespace nwsim
