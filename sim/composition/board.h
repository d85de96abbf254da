// The board: the one table that composes the virtual nw40xx chip. nwsim, the host-mode test
// fixture and the benchmarks all build their chip from it, so they run the same models.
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
};

// The models installed in place of plain registers, in the order they are built (and reset):
// the blocks a model follows (CPR, CPR-AO) come before it.
std::span<const BoardEntry> board();

}  // namespace nwsim
