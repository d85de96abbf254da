/*
 * Translates between register addresses and names. register_name() tries the chip's register table
 * first, then the core registers listed here, and last falls back to a block name with an offset.
 * register_address() goes the other way through the same two lists.
 */
#include <algorithm>
#include <cstdio>

#include "nwsim/register_table.h"

namespace nwsim {
namespace {

// Registers of the Cortex-M0 system control space, named for traces.
struct CoreRegister {
    std::uint32_t address;
    const char *name;
};
constexpr CoreRegister kCoreRegisters[] = {
    {0xE000E010, "SYST_CSR"},   {0xE000E014, "SYST_RVR"},  {0xE000E018, "SYST_CVR"},
    {0xE000E01C, "SYST_CALIB"}, {0xE000E100, "NVIC_ISER"}, {0xE000E180, "NVIC_ICER"},
    {0xE000E200, "NVIC_ISPR"},  {0xE000E280, "NVIC_ICPR"}, {0xE000E400, "NVIC_IPR0"},
    {0xE000E404, "NVIC_IPR1"},  {0xE000E408, "NVIC_IPR2"}, {0xE000E40C, "NVIC_IPR3"},
    {0xE000E410, "NVIC_IPR4"},  {0xE000E414, "NVIC_IPR5"}, {0xE000E418, "NVIC_IPR6"},
    {0xE000E41C, "NVIC_IPR7"},  {0xE000ED00, "SCB_CPUID"}, {0xE000ED04, "SCB_ICSR"},
    {0xE000ED0C, "SCB_AIRCR"},  {0xE000ED10, "SCB_SCR"},   {0xE000ED14, "SCB_CCR"},
    {0xE000ED1C, "SCB_SHPR2"},  {0xE000ED20, "SCB_SHPR3"}, {0xE000ED24, "SCB_SHCSR"},
};

}  // namespace

const RegisterInfo *find_register(std::uint32_t address, bool write) {
    const auto regs = registers();
    // The binary search relies on registers() being sorted by address; it lands on the first of
    // possibly several entries that share one address.
    auto it =
        std::lower_bound(regs.begin(), regs.end(), address,
                         [](const RegisterInfo &r, std::uint32_t a) { return r.address < a; });
    const RegisterInfo *any = nullptr;
    for (; it != regs.end() && it->address == address; ++it) {
        const RegisterAccess unwanted =
            write ? RegisterAccess::ReadOnly : RegisterAccess::WriteOnly;
        if (it->access != unwanted) {
            return &*it;
        }
        // Remembers the first entry of the wrong direction, so a write to an address that has just
        // a read-only entry still finds that entry instead of nothing.
        if (any == nullptr) {
            any = &*it;
        }
    }
    return any;
}

const BlockInfo *find_block(std::uint32_t address) {
    for (const BlockInfo &block : blocks()) {
        // The unsigned difference wraps for addresses below the block, so they fail this test too.
        if (address - block.base < block.size) {
            return &block;
        }
    }
    return nullptr;
}

std::optional<std::uint32_t> register_address(std::string_view name) {
    for (const RegisterInfo &reg : registers()) {
        if (name == reg.name) {
            return reg.address;
        }
    }
    for (const CoreRegister &core : kCoreRegisters) {
        if (name == core.name) {
            return core.address;
        }
    }
    return std::nullopt;
}

std::string register_name(std::uint32_t address, bool write) {
    if (const RegisterInfo *reg = find_register(address, write)) {
        return reg->name;
    }
    for (const CoreRegister &core : kCoreRegisters) {
        if (core.address == address) {
            return core.name;
        }
    }
    if (const BlockInfo *block = find_block(address)) {
        char text[64];
        // An address 0x24 bytes into a block gives the block's name followed by "+0x024"; longer
        // text is cut to fit the buffer.
        std::snprintf(text, sizeof text, "%s+0x%03X", block->name, address - block->base);
        return text;
    }
    return "";
}

}  // namespace nwsim
