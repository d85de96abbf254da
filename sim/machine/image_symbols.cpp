// Function names from an ELF file's symbol table (SHT_SYMTAB and the string table it links to),
// for naming program counters. Anything out of bounds ends the reading with what was found so far.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "nwsim/machine/image.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kSymbolTable = 2;  // SHT_SYMTAB
constexpr std::uint8_t kFunction = 2;      // STT_FUNC
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kSymbolSize = 16;

std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool inside(std::span<const std::uint8_t> file, std::uint64_t offset, std::uint64_t size) {
    return offset <= file.size() && size <= file.size() - offset;
}

std::string demangled(const char *name) {
    if (std::strncmp(name, "_Z", 2) != 0) {
        return name;
    }
    int status = 0;
    const std::unique_ptr<char, void (*)(void *)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

}  // namespace

std::vector<FunctionSymbol> read_function_symbols(std::span<const std::uint8_t> file) {
    std::vector<FunctionSymbol> functions;
    const std::uint32_t shoff = u32(file, 32);
    const std::uint16_t shentsize = u16(file, 46);
    const std::uint16_t shnum = u16(file, 48);
    if (shentsize < kSectionHeaderSize || !inside(file, shoff, std::uint64_t{shnum} * shentsize)) {
        return functions;
    }
    for (unsigned i = 0; i < shnum; ++i) {
        const std::size_t sh = shoff + std::size_t{i} * shentsize;
        const std::uint32_t link = u32(file, sh + 24);
        if (u32(file, sh + 4) != kSymbolTable || link >= shnum) {
            continue;
        }
        const std::uint32_t offset = u32(file, sh + 16), size = u32(file, sh + 20);
        const std::size_t strings_header = shoff + std::size_t{link} * shentsize;
        const std::uint32_t strings = u32(file, strings_header + 16);
        const std::uint32_t strings_size = u32(file, strings_header + 20);
        if (!inside(file, offset, size) || !inside(file, strings, strings_size) ||
            strings_size == 0 || file[strings + strings_size - 1] != 0) {
            continue;
        }
        for (std::size_t at = offset; at + kSymbolSize <= std::size_t{offset} + size;
             at += kSymbolSize) {
            const std::uint32_t name = u32(file, at);
            if ((file[at + 12] & 0xF) != kFunction || name >= strings_size ||
                file[strings + name] == 0) {
                continue;
            }
            functions.push_back({u32(file, at + 4) & ~1u, u32(file, at + 8),
                                 demangled(reinterpret_cast<const char *>(&file[strings + name]))});
        }
    }
    std::sort(
        functions.begin(), functions.end(),
        [](const FunctionSymbol &a, const FunctionSymbol &b) { return a.address < b.address; });
    return functions;
}

std::string Image::function_at(std::uint32_t pc) const {
    auto it = std::upper_bound(
        functions.begin(), functions.end(), pc,
        [](std::uint32_t value, const FunctionSymbol &f) { return value < f.address; });
    if (it == functions.begin()) {
        return "";
    }
    --it;
    // A symbol without a size (hand-written assembly) covers up to the next one.
    const bool within = it->size != 0
                            ? pc - it->address < it->size
                            : std::next(it) == functions.end() || pc < std::next(it)->address;
    if (!within) {
        return "";
    }
    return pc == it->address ? it->name : it->name + "+" + std::to_string(pc - it->address);
}

}  // namespace nwsim
