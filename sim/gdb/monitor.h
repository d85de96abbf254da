// What nwsim's GDB server shows of the chip beyond the core: the peripheral registers by their
// description names ("monitor regs") and the memory map GDB reads to know flash from RAM.
#pragma once

#include <string>
#include <string_view>

#include "nwsim/machine/machine.h"

namespace nwsim::gdb {

// "monitor regs BLOCK": every register of the block with its value, one "NAME = 0x........" line
// each; "monitor regs BLOCK.REG": that register and its fields. Registers are read as the core
// reads them, except those a read would change (a FIFO, read-to-clear status, and any register at
// the same address as one of those) and write-only ones: they are named, not read.
std::string show_registers(Machine &machine, std::string_view what);

// GDB's memory-map document of the bus: the flash window as flash (4 KiB sectors), RAM and the
// register blocks as RAM-like regions.
std::string memory_map_xml(Machine &machine);

}  // namespace nwsim::gdb
