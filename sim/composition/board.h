// The board: the one table of the virtual nw40xx chip's models. nwsim, the host-mode test fixture
// and the benchmarks build their chip from all of it (ChipBuilder::board()), so they run the same
// models; a test may build only the blocks it needs (ChipBuilder().with("UART0")).
#pragma once

#include <functional>
#include <memory>
#include <span>

namespace nwsim {

class Chip;
class Peripheral;

struct BoardEntry {
    const char *instance;  // block instance of the memory map, or "SCS"
    std::function<std::unique_ptr<Peripheral>(Chip &)> make;
    const char *follows = nullptr;  // a block of the table it needs built before it, if any
};

// The models installed in place of plain registers, in the order they are built (and reset):
// the blocks a model follows (CPR, CPR-AO) come before it.
std::span<const BoardEntry> board();

}  // namespace nwsim
