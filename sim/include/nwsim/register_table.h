// The chip's register map as the simulator sees it: every block and every register of the register
// description, with reset values and write-enable behaviour. The data is generated from
// chip/nw40xx.svd (sim/generated/register_table.cpp); do not edit it by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nwsim {

enum class RegisterAccess : std::uint8_t { ReadWrite, ReadOnly, WriteOnly };

// How the upper half-word of a written word gates the lower half.
enum class WriteEnable : std::uint8_t {
    None,       // the whole word is stored
    UpperHalf,  // bit n + 16 enables the write of bit n (n = 0..15)
    PerNibble,  // bit 16 + k enables the write of bits 4k + 3 : 4k (k = 0..3)
};

struct FieldInfo {
    const char *name;  // as the description names it, e.g. "dlab"
    std::uint8_t lsb;
    std::uint8_t width;
};

struct RegisterInfo {
    const char *name;  // C register name; array elements as NAME(i); instances as UART2.NAME
    std::uint32_t address;
    std::uint32_t reset_value;
    RegisterAccess access;
    WriteEnable write_enable;
    const char *block;  // instance name of the block, e.g. "UART1"
    std::uint32_t
        clear_on_write1;          // bits a written 1 clears (status bits acknowledged by writing 1)
    std::uint32_t clear_on_read;  // bits a read clears
    // Bits a bus write leaves as they are: read-only fields, and the bits outside every field of a
    // register the description lists under reservedBitsFixed.
    std::uint32_t fixed_bits;
    bool read_effect;           // a read changes the block (clears bits, takes a FIFO entry, ...)
    std::uint16_t first_field;  // where fields() finds this register's fields
    std::uint8_t field_count;
};

struct BlockInfo {
    const char *name;   // instance name, e.g. "UART1"
    const char *group;  // header block, e.g. "UART"
    std::uint32_t base;
    std::uint32_t size;  // decoding mask + 1
};

// Sorted by address; registers that share an address (e.g. receive and transmit buffer) appear in
// description order.
std::span<const RegisterInfo> registers();
std::span<const BlockInfo> blocks();
// The fields of `reg`, most significant first; empty when the description gives none.
std::span<const FieldInfo> fields(const RegisterInfo &reg);

// The register at `address`, preferring one whose access allows the direction; nullptr if none.
const RegisterInfo *find_register(std::uint32_t address, bool write);
// A readable name for trace lines: the register name, else "<BLOCK>+0xOFF", else "".
std::string register_name(std::uint32_t address, bool write);
const BlockInfo *find_block(std::uint32_t address);
// The address of a register named as register_name() names it (chip registers such as
// "CPR_REMAP_CTRL" or "GPIO_EXT_PORT(0)", system control space registers such as "SYST_RVR").
std::optional<std::uint32_t> register_address(std::string_view name);

}  // namespace nwsim
