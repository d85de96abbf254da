#include "monitor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "nwsim/register_table.h"

namespace nwsim::gdb {
namespace {

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// The register's name within its block: "UART_TCR" for "UART0.UART_TCR".
std::string_view short_name(const RegisterInfo &reg) {
    const std::string_view name = reg.name;
    const std::string_view block = reg.block;
    if (name.size() > block.size() && name.starts_with(block) && name[block.size()] == '.') {
        return name.substr(block.size() + 1);
    }
    return name;
}

// Whether a debugger read of `reg` would change the block, directly or through a register
// that shares its address.
bool read_changes_block(const RegisterInfo &reg) {
    for (const RegisterInfo &other : registers()) {
        if (other.address == reg.address && other.read_effect) {
            return true;
        }
    }
    return false;
}

// "NAME = 0x00000003", or why the value is not shown; the value when it was read.
std::optional<std::uint32_t> show_one(Machine &machine, const RegisterInfo &reg, std::string &out) {
    out += short_name(reg);
    if (reg.access == RegisterAccess::WriteOnly) {
        out += ": write-only\n";
        return std::nullopt;
    }
    if (read_changes_block(reg)) {
        out += ": not read (a read would change the block)\n";
        return std::nullopt;
    }
    std::uint32_t value = 0;
    if (!machine.cpu().read_memory(reg.address, 4, value)) {
        out += ": bus error\n";
        return std::nullopt;
    }
    char text[32];
    std::snprintf(text, sizeof text, " = 0x%08X\n", value);
    out += text;
    return value;
}

std::string block_names() {
    std::string names;
    for (const BlockInfo &block : blocks()) {
        if (!names.empty()) {
            names += ' ';
        }
        names += block.name;
    }
    return names;
}

}  // namespace

std::string show_registers(Machine &machine, std::string_view what) {
    const auto dot = what.find('.');
    const std::string_view block_name = what.substr(0, dot);
    const std::string_view register_name =
        dot == std::string_view::npos ? std::string_view() : what.substr(dot + 1);
    const auto block = std::find_if(blocks().begin(), blocks().end(), [&](const BlockInfo &b) {
        return same_name(b.name, block_name);
    });
    if (block_name.empty() || block == blocks().end()) {
        return "no block named '" + std::string(block_name) + "'; the blocks: " + block_names() +
               "\n";
    }
    std::string out;
    bool found = false;
    for (const RegisterInfo &reg : registers()) {
        if (std::string_view(reg.block) != block->name ||
            (dot != std::string_view::npos && !same_name(short_name(reg), register_name))) {
            continue;
        }
        found = true;
        const auto value = show_one(machine, reg, out);
        if (dot == std::string_view::npos || !value) {
            continue;
        }
        for (const FieldInfo &field : fields(reg)) {
            const std::uint32_t mask = field.width >= 32 ? 0xFFFFFFFFu : (1u << field.width) - 1u;
            char text[96];
            if (field.width == 1) {
                std::snprintf(text, sizeof text, "  %s [%u] = %u\n", field.name, field.lsb,
                              (*value >> field.lsb) & 1u);
            } else {
                std::snprintf(text, sizeof text, "  %s [%u:%u] = 0x%X\n", field.name,
                              field.lsb + field.width - 1u, field.lsb,
                              (*value >> field.lsb) & mask);
            }
            out += text;
        }
    }
    if (!found) {
        return std::string(block->name) + " has no register named '" + std::string(register_name) +
               "'\n";
    }
    return out;
}

std::string memory_map_xml(Machine &machine) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE memory-map PUBLIC \"+//IDN gnu.org//DTD GDB Memory Map V1.0//EN\" "
        "\"http://sourceware.org/gdb/gdb-memory-map.dtd\">\n"
        "<memory-map>\n";
    for (const Region &region : machine.chip().bus().regions()) {
        char line[160];
        if (region.base == kXipBase) {
            std::snprintf(line, sizeof line,
                          "  <memory type=\"flash\" start=\"0x%08x\" length=\"0x%x\">"
                          "<property name=\"blocksize\">0x1000</property></memory>\n",
                          region.base, region.size);
        } else {
            std::snprintf(line, sizeof line,
                          "  <memory type=\"ram\" start=\"0x%08x\" length=\"0x%x\"/>\n",
                          region.base, region.size);
        }
        xml += line;
    }
    return xml + "</memory-map>\n";
}

}  // namespace nwsim::gdb
