// Translated code: hot runs of decoded Thumb instructions turned into host code (x86-64), kept per
// code memory and dropped when the memory under them changes.
//
// A block starts at a branch target that has been jumped to often enough and runs what compiled C
// is made of: data processing with every flag user, shifts by immediates and by registers, loads
// and stores of every size, PUSH/POP (with PC), LDM/STM, B, BL, BX and BLX, and the conditional
// branches. It loops on itself while the cycle budget lasts when its branch goes back to its start,
// and its other branch exits go straight on into the block translated at their target (looked up in
// the memory's table, so dropped blocks are never reached) when the budget covers a whole pass of
// it; returns (BX LR, POP {PC}) take the same way with the target from the register. Peripheral,
// unaligned and decoded-code accesses and writes of PRIMASK are calls into the core made at the
// instruction's virtual time; when one needs the executor (an interrupt, an event brought forward,
// a fault, code dropped) the block leaves at that instruction's boundary. It leaves before anything
// it does not translate (exceptions, other system instructions), handing the executor the address
// of that instruction so that the interpreter runs it. A block is entered only when the budget
// covers a whole pass, so it stops exactly where the interpreter would; instruction and cycle
// counts are charged per pass and per exit.
#pragma once

#include <cstddef>
#include <climits>
#include <cstdint>
#include <vector>

namespace nwsim::core {

struct TranslatedBlock;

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
    // Where a block's exits look their successors up: the per-half-word tables of RAM and the
    // flash window, and the blocks they number.
    const std::uint32_t *ram_entries = nullptr;
    const std::uint32_t *xip_entries = nullptr;
    const TranslatedBlock *blocks = nullptr;
    std::uint8_t *link_site = nullptr;  // set by an unlinked exit on its way out (LinkSite)
    std::uint32_t exit_pc = 0;          // where the interpreter goes on
    // Left before an instruction it does not translate: 1 + the number of the block that left;
    // 0 for every other way out.
    std::uint32_t left_early = 0;
    // Set by an access a block made through the core's memory paths (a peripheral, an unaligned
    // address, decoded code) or by a change of PRIMASK: kGoOn while nothing needs the executor;
    // kLeaveAfter: time jumped, an event or interrupt came due, a stop was asked or code was
    // dropped, so the block left after the instruction; kFault: the access faulted and the block
    // left before it.
    enum AccessExit : std::uint32_t { kGoOn = 0, kLeaveAfter = 1, kFault = 2 };
    std::uint32_t access_exit = kGoOn;
    // The executor's end of the budget (cycles = end - budget), set before each block runs; after
    // an access exit, the end the block's budget counts from.
    std::uint64_t end = 0;
    bool *primask = nullptr;
};

// An exit of a block to a fixed address in its own memory: `cmp budget, imm32` then `jg rel32`.
// Unlinked, the immediate is kUnlinked (every budget passes) and the jump goes to a stub that
// leaves, naming the site; once the address has a block, the executor links the site: the
// immediate becomes that block's pass cycles and the jump goes to its body. Dropping a block
// unlinks every site linked to it. Offsets from the start of the site:
struct LinkSite {
    static constexpr std::int32_t kUnlinked = INT32_MIN;
    static constexpr std::size_t kImmediate = 3;
    static constexpr std::size_t kJump = 9;  // the jump's displacement
    static constexpr std::size_t kEnd = 13;
    std::uint8_t *site;
    std::int32_t request;  // the displacement to the stub that asks for the link
};

using TranslatedCode = void (*)(std::uint32_t *registers, TranslatedState *state);

// Executable memory for translated code: written through a second, writable view of the same
// memory (or, where there is none, while not executable).
class CodeMemory {
  public:
    CodeMemory();
    ~CodeMemory();
    CodeMemory(const CodeMemory &) = delete;
    CodeMemory &operator=(const CodeMemory &) = delete;

    bool usable() const { return base_ != nullptr; }
    bool empty() const { return used_ == 0; }
    // Where the next add() puts its code.
    std::uintptr_t next() const { return reinterpret_cast<std::uintptr_t>(base_ + used_); }
    // Copies `code` in and returns where it runs; nullptr when full (see clear()).
    void *add(const std::vector<std::uint8_t> &code);
    void clear() { used_ = 0; }
    // Points a link site (LinkSite) at `jump` (a displacement) with `immediate`.
    void patch(std::uint8_t *site, std::int32_t immediate, std::int32_t jump);

  private:
    bool write(std::size_t offset, const void *bytes, std::size_t length);

    std::uint8_t *base_ = nullptr;        // where the code runs
    std::uint8_t *write_base_ = nullptr;  // where it is written; nullptr: base_, unprotected
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

// Per half-word of a code memory: how often it was jumped to, or its block, or never translated.
class TranslationTable {
  public:
    static constexpr std::uint32_t kBlock = 0x80000000u;  // | block number
    static constexpr std::uint32_t kNever = 0xFFFFFFFFu;

    void resize(std::size_t halfwords) {
        entries_.assign(halfwords, 0);
        drops_.assign(halfwords, 0);
        waits_.assign(halfwords, 0);
    }
    std::uint32_t *data() { return entries_.data(); }
    std::uint32_t &operator[](std::size_t i) { return entries_[i]; }
    // Back to counting, for every half-word in [from, to).
    void reset(std::size_t from, std::size_t to);
    // How often a block starting here was dropped because its code changed (at most 255): code
    // that keeps changing is left to the interpreter.
    std::uint8_t &drops(std::size_t i) { return drops_[i]; }
    // For a run starting here that was found too short to be worth translating yet: 1 + the
    // rounds of jumps it still waits (0: not looked at).
    std::uint8_t &waits(std::size_t i) { return waits_[i]; }

  private:
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint8_t> drops_;
    std::vector<std::uint8_t> waits_;
};

// The code every block leaves through, written once at the start of the code memory: the way out
// (with left_early cleared or as the exit set it) and the look-up of the block at a computed
// address (BX LR, POP {PC}, another memory), which goes out when there is none.
struct SharedExits {
    const std::uint8_t *look_up = nullptr;  // nullptr: not written since the memory was cleared
    const std::uint8_t *leave_quietly = nullptr;
    const std::uint8_t *leave = nullptr;
};

struct TranslatedBlock {
    TranslatedCode code = nullptr;  // nullptr once dropped
    const void *body = nullptr;     // past the entry's loading of the state: where exits chain to
    std::int64_t pass_cycles = 0;   // most cycles one pass can take
    TranslationTable *table = nullptr;
    std::uint32_t begin = 0;  // byte offsets in its memory: [begin, end)
    std::uint32_t end = 0;
    std::uint32_t entries = 0;
    std::uint32_t early_exits = 0;
};

}  // namespace nwsim::core
