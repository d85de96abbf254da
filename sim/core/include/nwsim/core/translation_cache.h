// Translated code: hot straight-line runs of decoded Thumb instructions turned into host code
// (x86-64), kept per code memory and dropped when the memory under them changes.
//
// A block starts at a branch target that has been jumped to often enough, runs the data
// processing, RAM and flash-window accesses and the conditional branch of one straight-line run,
// and loops on itself while the cycle budget lasts when its branch goes back to its start. It
// leaves before anything it does not translate (peripheral accesses, unaligned accesses, stores
// into decoded code, exceptions, system instructions), handing the executor the address of that
// instruction so that the interpreter runs it. A block is entered only when the budget covers a
// whole pass, so it stops exactly where the interpreter would; instruction and cycle counts are
// charged per pass and per exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nwsim::core {

// What translated code reads and hands back. Flags as the executor keeps them.
struct TranslatedState {
    std::int64_t nz = 0;
    std::uint32_t c = 0;
    std::uint32_t v = 0;
    std::int64_t budget = 0;  // cycles left; a pass runs only while more than its cost is left
    std::uint64_t count = 0;  // instructions executed, added to
    std::uint8_t *ram = nullptr;
    const std::uint8_t *ram_code_pages = nullptr;  // per page of RAM: holds decoded code
    const std::uint8_t *xip = nullptr;
    const bool *xip_readable = nullptr;
    std::uint32_t exit_pc = 0;     // where the interpreter goes on
    std::uint32_t left_early = 0;  // 1: left before an instruction it does not translate
};

using TranslatedCode = void (*)(std::uint32_t *registers, TranslatedState *state);

// Executable memory for translated code: written while not executable, then made executable.
class CodeMemory {
  public:
    CodeMemory();
    ~CodeMemory();
    CodeMemory(const CodeMemory &) = delete;
    CodeMemory &operator=(const CodeMemory &) = delete;

    bool usable() const { return base_ != nullptr; }
    // Copies `code` in and returns where it runs; nullptr when full (see clear()).
    void *add(const std::vector<std::uint8_t> &code);
    void clear() { used_ = 0; }

  private:
    std::uint8_t *base_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

// Per half-word of a code memory: how often it was jumped to, or its block, or never translated.
class TranslationTable {
  public:
    static constexpr std::uint32_t kBlock = 0x80000000u;  // | block number
    static constexpr std::uint32_t kNever = 0xFFFFFFFFu;

    void resize(std::size_t halfwords) { entries_.assign(halfwords, 0); }
    std::uint32_t *data() { return entries_.data(); }
    std::uint32_t &operator[](std::size_t i) { return entries_[i]; }
    // Back to counting, for every half-word in [from, to).
    void reset(std::size_t from, std::size_t to);

  private:
    std::vector<std::uint32_t> entries_;
};

struct TranslatedBlock {
    TranslatedCode code = nullptr;  // nullptr once dropped
    std::int64_t pass_cycles = 0;   // most cycles one pass can take
    TranslationTable *table = nullptr;
    std::uint32_t begin = 0;  // byte offsets in its memory: [begin, end)
    std::uint32_t end = 0;
    std::uint32_t entries = 0;
    std::uint32_t early_exits = 0;
};

}  // namespace nwsim::core
