// Random streams of defined ARMv6-M instructions for lockstep comparison with another core:
// data processing, shifts, moves, high-register operations (SP as a source), extends, loads and
// stores into a scratch RAM area, PC-relative loads and addresses, stack and SP arithmetic,
// compares, forward branches, and calls returning through BX LR or POP {PC} and computed jumps
// (ADD PC). Destinations are r0-r5 and
// r8-r12; r6 and r7 hold scratch-area pointers, so every access stays inside scratch RAM.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace nwsim::lockstep {

inline constexpr std::uint32_t kCodeBase = 0x10001000;
inline constexpr std::uint32_t kScratchBase = 0x10008000;  // r6; r7 = kScratchBase + 0x100
inline constexpr std::uint32_t kScratchSize = 0x200;
inline constexpr std::uint32_t kStackTop = 0x1000C000;

// `groups` instruction groups (an instruction, or a short sequence that must run as a whole, such
// as loading an offset register before a register-offset access).
std::vector<std::uint16_t> random_program(std::mt19937 &rng, unsigned groups);

}  // namespace nwsim::lockstep
