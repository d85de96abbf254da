// ELF images: 32-bit little-endian ARM executables. Each PT_LOAD segment goes where its physical
// (load) address says: into the flash, in the byte order the execute-in-place window undoes, or
// into RAM.
#include <algorithm>
#include <cstdio>

#include "nwsim/chip.h"
#include "nwsim/machine/image.h"
#include "nwsim/serial_flash.h"

namespace nwsim {
namespace {

constexpr std::uint16_t kMachineArm = 40;
constexpr std::uint32_t kLoadSegment = 1;
constexpr std::size_t kElfHeaderSize = 52;
constexpr std::size_t kProgramHeaderSize = 32;

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::uint32_t u32(std::size_t at) const {
        return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
               std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
    }
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    }
};

std::string segment_text(std::uint32_t paddr, std::uint32_t vaddr, std::uint32_t filesz,
                         std::uint32_t memsz, const char *where) {
    char text[160];
    std::snprintf(text, sizeof text, "paddr 0x%08x vaddr 0x%08x file %u mem %u -> %s", paddr, vaddr,
                  filesz, memsz, where);
    return text;
}

}  // namespace

Image parse_elf_image(std::span<const std::uint8_t> file) {
    const Reader in{file};
    if (file.size() < kElfHeaderSize || file[0] != 0x7F || file[1] != 'E' || file[2] != 'L' ||
        file[3] != 'F') {
        throw ImageError("not an ELF file (no ELF header)");
    }
    if (file[4] != 1 || file[5] != 1) {
        throw ImageError("not a 32-bit little-endian ELF file");
    }
    if (in.u16(18) != kMachineArm) {
        throw ImageError("ELF machine " + std::to_string(in.u16(18)) + " is not ARM (40)");
    }
    const std::uint32_t phoff = in.u32(28);
    const std::uint16_t phentsize = in.u16(42);
    const std::uint16_t phnum = in.u16(44);
    if (phnum == 0) {
        throw ImageError("the ELF file has no program headers");
    }
    if (phentsize < kProgramHeaderSize) {
        throw ImageError("ELF program header size " + std::to_string(phentsize) + " is too small");
    }
    if (phoff > file.size() || std::uint64_t{phnum} * phentsize > file.size() - phoff) {
        throw ImageError("the ELF program headers lie outside the file");
    }

    Image image;
    image.format = ImageFormat::Elf;
    image.fields.emplace_back("kind", "ELF executable (ARM, 32-bit little-endian)");
    image.fields.emplace_back("file size", std::to_string(file.size()));
    image.fields.emplace_back("entry", hex32_text(in.u32(24)));
    std::vector<bool> written;
    unsigned loaded = 0;
    std::uint64_t flash_bytes = 0;  // what the segments put in flash: the initialisation area aside
    for (unsigned i = 0; i < phnum; ++i) {
        const std::size_t ph = phoff + std::size_t{i} * phentsize;
        if (in.u32(ph) != kLoadSegment) {
            continue;
        }
        const std::uint32_t offset = in.u32(ph + 4), vaddr = in.u32(ph + 8),
                            paddr = in.u32(ph + 12);
        const std::uint32_t filesz = in.u32(ph + 16), memsz = in.u32(ph + 20);
        if (filesz > memsz) {
            throw ImageError("ELF segment " + std::to_string(i) +
                             " has a file size above its memory size");
        }
        if (offset > file.size() || filesz > file.size() - offset) {
            throw ImageError("ELF segment " + std::to_string(i) + " lies outside the file");
        }
        if (memsz == 0) {
            continue;
        }
        const std::uint64_t end = std::uint64_t{paddr} + memsz;
        const auto data = file.subspan(offset, filesz);
        const char *where = nullptr;
        if (paddr >= kXipBase && end <= std::uint64_t{kXipBase} + SerialFlash::kSize) {
            // The window shows flash[a ^ 3] at window offset a.
            const std::uint32_t first = paddr - kXipBase;
            const std::size_t needed = ((first + filesz + 3) & ~3u);
            if (image.flash.size() < needed) {
                image.flash.resize(needed, SerialFlash::kErased);
                written.resize(needed, false);
            }
            for (std::uint32_t k = 0; k < filesz; ++k) {
                const std::size_t at = (first + k) ^ 3u;
                if (written[at]) {
                    throw ImageError("ELF segments overlap at " + hex32_text(paddr + k));
                }
                written[at] = true;
                image.flash[at] = data[k];
            }
            flash_bytes += filesz;
            where = "flash";
        } else if (paddr >= kRamBase && end <= std::uint64_t{kRamBase} + kRamSize) {
            RamSegment segment{paddr, std::vector<std::uint8_t>(data.begin(), data.end())};
            segment.bytes.resize(memsz, 0);
            image.ram.push_back(std::move(segment));
            where = "RAM";
        } else {
            throw ImageError("ELF segment " + std::to_string(i) + " at " + hex32_text(paddr) +
                             " (" + std::to_string(memsz) + " bytes) lies outside RAM (" +
                             hex32_text(kRamBase) + ", 64 KiB) and the flash window (" +
                             hex32_text(kXipBase) + ", 512 KiB)");
        }
        image.fields.emplace_back("segment", segment_text(paddr, vaddr, filesz, memsz, where));
        ++loaded;
    }
    if (loaded == 0) {
        throw ImageError("the ELF file has no loadable segment");
    }
    image.fields.emplace_back("flash used", std::to_string(flash_bytes) + " bytes");
    image.functions = read_function_symbols(file);
    image.add_boot_fields();
    return image;
}

}  // namespace nwsim
