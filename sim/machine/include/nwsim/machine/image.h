// Firmware images the virtual chip boots, and what each one puts where.
//
//   xip   download image of norvelle_xip_tool: 4 KiB initialisation area, then the application with
//         every word byte-reversed; written to flash from offset 0 as it is.
//   boot  boot image of norvboot_tool: 256-byte header (0x55, 24-bit length, four option bytes,
//         "Nrv1"), then the application; the byte-pair exchange is detected from the header and
//         undone. The application is placed as the XIP tool would place it.
//   bin   raw application binary, linked at 0x11001000: placed at flash offset 0x1000 with every
//         word byte-reversed, as the XIP tool does (initialisation area erased).
//   elf   ELF file: PT_LOAD segments by physical address; flash-window addresses go to the flash in
//         XIP order, RAM addresses are preloaded into RAM.
// A malformed file raises ImageError with a message that says what is wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nwsim {

enum class ImageFormat : std::uint8_t { Auto, Xip, Boot, Bin, Elf };

const char *to_string(ImageFormat format);
std::optional<ImageFormat> parse_image_format(const std::string &name);

class ImageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint32_t kApplicationOffset = 0x1000;  // flash offset of the vector table

struct RamSegment {
    std::uint32_t address;
    std::vector<std::uint8_t> bytes;
};

// A function an ELF file's symbol table names: where its code lies (Thumb bit cleared).
struct FunctionSymbol {
    std::uint32_t address;
    std::uint32_t size;
    std::string name;  // C++ names demangled: "clock_init()"
};

struct Image {
    ImageFormat format = ImageFormat::Auto;
    std::vector<std::uint8_t> flash;  // from flash offset 0, in flash byte order; 0xFF where unused
    std::vector<RamSegment> ram;
    // The functions of an ELF file with a symbol table, by address; empty for other formats.
    std::vector<FunctionSymbol> functions;
    // What `nwsim info` shows about the file, in order (name, value).
    std::vector<std::pair<std::string, std::string>> fields;

    // The application's first two vector-table words as the core reads them at 0x11001000.
    bool has_vector_table() const { return flash.size() >= kApplicationOffset + 8; }
    std::uint32_t initial_sp() const { return window_word(kApplicationOffset); }
    std::uint32_t reset_vector() const { return window_word(kApplicationOffset + 4); }
    // Empty when the image looks bootable, else the reason it does not.
    std::string boot_problem() const;

    // Appends the vector-table and bootability fields.
    void add_boot_fields();

    // "name+offset" of the function whose code holds `pc` ("name" at its start); empty if none.
    std::string function_at(std::uint32_t pc) const;

    // Word at flash offset `offset` as read through the execute-in-place window.
    std::uint32_t window_word(std::uint32_t offset) const;
};

// Parses `file` as `format`; Auto chooses from the content.
Image parse_image(std::span<const std::uint8_t> file, ImageFormat format);

// The format `file` looks like, or nullopt.
std::optional<ImageFormat> detect_image_format(std::span<const std::uint8_t> file);

// Places a raw application as the XIP tool does: at flash offset 0x1000, words byte-reversed, the
// last word padded with 0xFF. Used by the bin and boot loaders.
std::vector<std::uint8_t> place_application(std::span<const std::uint8_t> application);

// Parsers of the individual formats (used by parse_image).
Image parse_xip_image(std::span<const std::uint8_t> file);
Image parse_boot_image(std::span<const std::uint8_t> file);
Image parse_bin_image(std::span<const std::uint8_t> file);
Image parse_elf_image(std::span<const std::uint8_t> file);
// The function symbols of an ELF file (already checked as 32-bit little-endian ARM), sorted by
// address; a missing or damaged symbol table gives none.
std::vector<FunctionSymbol> read_function_symbols(std::span<const std::uint8_t> file);

std::string hex32_text(std::uint32_t value);

}  // namespace nwsim
