// A block of plain registers: every word of the block stores what is written and reads it back,
// starting from the reset values of the register description. Registers with a write-enable upper
// half change only the enabled bits. This is the behaviour of every block that has no model of its
// own, and the base the clock/reset controller models build on.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "nwsim/peripheral.h"
#include "nwsim/register_table.h"

namespace nwsim {

// The word a register holds after `written` is stored to it under write-enable rule `rule`.
std::uint32_t apply_write_enable(WriteEnable rule, std::uint32_t old_value, std::uint32_t written);

class RegisterFile : public Peripheral {
  public:
    // Takes the registers of the description that fall in [base, base + size).
    RegisterFile(std::uint32_t base, std::uint32_t size);

    std::uint32_t read(std::uint32_t offset) override;
    void write(std::uint32_t offset, std::uint32_t value) override;
    void reset() override;

    // Direct access for models and tests; no write-enable rule, no side effects.
    std::uint32_t peek(std::uint32_t offset) const override;
    void poke(std::uint32_t offset, std::uint32_t value) override { words_[offset & ~3u] = value; }

    std::uint32_t base() const { return base_; }

  private:
    struct Meta {
        std::uint32_t reset_value;
        WriteEnable write_enable;
    };
    std::uint32_t base_;
    std::unordered_map<std::uint32_t, Meta> described_;  // by offset
    std::unordered_map<std::uint32_t, std::uint32_t> words_;
};

}  // namespace nwsim
