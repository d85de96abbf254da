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
    // Called once every model of the board exists: a model that follows a block built after it
    // subscribes to that block here.
    virtual void connect() {}
    // Direct access for tests and neighbouring models: the word a register holds, and a store
    // with no side effect on the block (no access rules, no hooks). Blocks without stored
    // registers read 0 and take pokes as writes.
    virtual std::uint32_t peek(std::uint32_t offset) const {
        (void)offset;
        return 0;
    }
    virtual void poke(std::uint32_t offset, std::uint32_t value) { write(offset, value); }
};

}  // namespace nwsim
