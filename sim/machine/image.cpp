#include "nwsim/machine/image.h"

#include <cstdio>

#include "nwsim/chip.h"
#include "nwsim/scs/exceptions.h"
#include "nwsim/serial_flash.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kMaxApplication = SerialFlash::kSize - kApplicationOffset;

bool plausible_stack(std::uint32_t sp) {
    return sp > kRamBase && sp <= kRamBase + kRamSize && (sp & 3) == 0;
}

bool plausible_entry(std::uint32_t pc, std::uint32_t flash_size) {
    const std::uint32_t address = pc & ~1u;
    const bool in_application =
        address >= kXipBase + kApplicationOffset && address < kXipBase + flash_size;
    const bool in_ram = address - kRamBase < kRamSize;
    return (pc & 1) != 0 && (in_application || in_ram);
}

std::uint32_t read_le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

}  // namespace

std::string hex32_text(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

const char *to_string(ImageFormat format) {
    switch (format) {
        case ImageFormat::Auto:
            return "auto";
        case ImageFormat::Xip:
            return "xip";
        case ImageFormat::Boot:
            return "boot";
        case ImageFormat::Bin:
            return "bin";
        case ImageFormat::Elf:
            return "elf";
    }
    return "?";
}

std::optional<ImageFormat> parse_image_format(const std::string &name) {
    for (ImageFormat f : {ImageFormat::Auto, ImageFormat::Xip, ImageFormat::Boot, ImageFormat::Bin,
                          ImageFormat::Elf}) {
        if (name == to_string(f)) {
            return f;
        }
    }
    return std::nullopt;
}

std::uint32_t Image::window_word(std::uint32_t offset) const {
    std::uint32_t word = 0;
    for (unsigned i = 0; i < 4; ++i) {
        const std::size_t at = offset + i;
        word = (word << 8) | (at < flash.size() ? flash[at] : SerialFlash::kErased);
    }
    return word;
}

void Image::add_boot_fields() {
    if (!has_vector_table()) {
        fields.emplace_back("vector table", "none at 0x11001000");
    } else {
        fields.emplace_back("initial SP", hex32_text(initial_sp()));
        fields.emplace_back("reset vector", hex32_text(reset_vector()));
    }
    const std::string problem = boot_problem();
    fields.emplace_back("bootable", problem.empty() ? "yes" : "no (" + problem + ")");
}

std::string Image::boot_problem() const {
    if (!has_vector_table()) {
        return "no application at flash offset 0x1000";
    }
    if (!plausible_stack(initial_sp())) {
        return "initial SP " + hex32_text(initial_sp()) + " is not a word-aligned RAM address";
    }
    if (!plausible_entry(reset_vector(), SerialFlash::kSize)) {
        return "reset vector " + hex32_text(reset_vector()) +
               " is not a Thumb address in the application or RAM";
    }
    // A cut-off file still starts with a good vector table; what gives it away is a table that
    // stops early or a handler beyond the last byte.
    const std::uint32_t end = static_cast<std::uint32_t>(flash.size());
    const std::uint32_t table_end = kApplicationOffset + kExceptionCount * 4;
    if (end < table_end) {
        return "truncated: the vector table needs " + std::to_string(kExceptionCount * 4) +
               " bytes, the application has " + std::to_string(end - kApplicationOffset);
    }
    for (unsigned n = kReset; n < kExceptionCount; ++n) {
        const std::uint32_t address = window_word(kApplicationOffset + n * 4) & ~1u;
        if (address >= kXipBase + end && address < kXipBase + SerialFlash::kSize) {
            return "truncated: vector " + std::to_string(n) + " (" + hex32_text(address) +
                   ") lies beyond the application's last byte at " + hex32_text(kXipBase + end - 1);
        }
    }
    return {};
}

std::vector<std::uint8_t> place_application(std::span<const std::uint8_t> application) {
    if (application.empty()) {
        throw ImageError("the application is empty");
    }
    if (application.size() > kMaxApplication) {
        throw ImageError("the application (" + std::to_string(application.size()) +
                         " bytes) does not fit the " + std::to_string(kMaxApplication) +
                         " bytes of flash after offset 0x1000");
    }
    const std::size_t padded = (application.size() + 3) & ~std::size_t{3};
    std::vector<std::uint8_t> flash(kApplicationOffset + padded, SerialFlash::kErased);
    for (std::size_t i = 0; i < padded; ++i) {
        const std::size_t source = i ^ 3;  // byte i of the stored word is byte 3 - i of the word
        flash[kApplicationOffset + i] =
            source < application.size() ? application[source] : SerialFlash::kErased;
    }
    return flash;
}

Image parse_xip_image(std::span<const std::uint8_t> file) {
    if (file.size() <= kApplicationOffset) {
        throw ImageError(
            "an XIP download image holds a 4096-byte initialisation area and an "
            "application after it; this file has " +
            std::to_string(file.size()) + " bytes");
    }
    if (file.size() % 4 != 0) {
        throw ImageError("an XIP download image is a whole number of words; this file has " +
                         std::to_string(file.size()) + " bytes");
    }
    if (file.size() > SerialFlash::kSize) {
        throw ImageError("the image (" + std::to_string(file.size()) +
                         " bytes) is larger than the 512 KiB flash");
    }
    Image image;
    image.format = ImageFormat::Xip;
    image.flash.assign(file.begin(), file.end());
    image.fields.emplace_back("kind", "XIP download image");
    image.fields.emplace_back("file size", std::to_string(file.size()));
    image.fields.emplace_back("initialisation area", "4096 bytes at flash offset 0x0");
    image.fields.emplace_back("application", std::to_string(file.size() - kApplicationOffset) +
                                                 " bytes at flash offset 0x1000 (0x11001000)");
    image.add_boot_fields();
    return image;
}

Image parse_boot_image(std::span<const std::uint8_t> file) {
    constexpr std::size_t kHeader = 256;
    if (file.size() < kHeader) {
        throw ImageError("a boot image starts with a 256-byte header; this file has " +
                         std::to_string(file.size()) + " bytes");
    }
    const bool plain =
        file[0] == 0x55 && file[8] == 'N' && file[9] == 'r' && file[10] == 'v' && file[11] == '1';
    const bool exchanged =
        file[1] == 0x55 && file[8] == 'r' && file[9] == 'N' && file[10] == '1' && file[11] == 'v';
    if (!plain && !exchanged) {
        throw ImageError(
            "no boot header: expected start byte 0x55 and magic \"Nrv1\", plain or "
            "with byte pairs exchanged");
    }
    if (exchanged && file.size() % 2 != 0) {
        throw ImageError("a boot image with exchanged byte pairs has an even size; this file has " +
                         std::to_string(file.size()) + " bytes");
    }
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    if (exchanged) {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::swap(bytes[i], bytes[i + 1]);
        }
    }
    const std::uint32_t length =
        std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
    if (length == 0) {
        throw ImageError("the boot header gives an image length of 0");
    }
    if (file.size() != kHeader + length) {
        throw ImageError("the boot header gives an image length of " + std::to_string(length) +
                         " bytes, so the file should have " + std::to_string(kHeader + length) +
                         " bytes; it has " + std::to_string(file.size()));
    }
    Image image;
    image.format = ImageFormat::Boot;
    image.flash = place_application(std::span(bytes).subspan(kHeader, length));
    char options[32];
    std::snprintf(options, sizeof options, "%02x %02x %02x %02x", bytes[4], bytes[5], bytes[6],
                  bytes[7]);
    image.fields.emplace_back("kind", "boot image");
    image.fields.emplace_back("file size", std::to_string(file.size()));
    image.fields.emplace_back("start byte", "0x55");
    image.fields.emplace_back("length", std::to_string(length) + " (" + hex32_text(length) + ")");
    image.fields.emplace_back("options", options);
    image.fields.emplace_back("magic", "Nrv1");
    image.fields.emplace_back("byte pairs exchanged", exchanged ? "yes" : "no");
    image.fields.emplace_back(
        "application",
        std::to_string(length) + " bytes placed at flash offset 0x1000 (0x11001000)");
    image.add_boot_fields();
    return image;
}

Image parse_bin_image(std::span<const std::uint8_t> file) {
    Image image;
    image.format = ImageFormat::Bin;
    image.flash = place_application(file);
    image.fields.emplace_back("kind", "raw application binary");
    image.fields.emplace_back("file size", std::to_string(file.size()));
    image.fields.emplace_back(
        "application",
        std::to_string(file.size()) + " bytes placed at flash offset 0x1000 (0x11001000)");
    image.add_boot_fields();
    return image;
}

std::optional<ImageFormat> detect_image_format(std::span<const std::uint8_t> file) {
    if (file.size() >= 4 && file[0] == 0x7F && file[1] == 'E' && file[2] == 'L' && file[3] == 'F') {
        return ImageFormat::Elf;
    }
    if (file.size() >= 12 && ((file[0] == 0x55 && file[8] == 'N' && file[11] == '1') ||
                              (file[1] == 0x55 && file[8] == 'r' && file[11] == 'v'))) {
        return ImageFormat::Boot;
    }
    const auto vector_table_at = [&](std::size_t at, bool reversed) {
        if (file.size() < at + 8) {
            return false;
        }
        std::uint32_t sp = read_le32(file, at), pc = read_le32(file, at + 4);
        if (reversed) {
            sp = __builtin_bswap32(sp);
            pc = __builtin_bswap32(pc);
        }
        // The whole flash window: a truncated image is still recognised, and the boot check
        // says what is missing.
        return plausible_stack(sp) && plausible_entry(pc, SerialFlash::kSize);
    };
    if (file.size() % 4 == 0 && vector_table_at(kApplicationOffset, true)) {
        return ImageFormat::Xip;
    }
    if (vector_table_at(0, false)) {
        return ImageFormat::Bin;
    }
    return std::nullopt;
}

Image parse_image(std::span<const std::uint8_t> file, ImageFormat format) {
    if (format == ImageFormat::Auto) {
        const std::optional<ImageFormat> detected = detect_image_format(file);
        if (!detected) {
            throw ImageError(
                "cannot tell the image format (not ELF, no boot header, no vector "
                "table at 0x1000 of an XIP image or at 0 of a raw binary); name it "
                "with --format");
        }
        format = *detected;
    }
    switch (format) {
        case ImageFormat::Xip:
            return parse_xip_image(file);
        case ImageFormat::Boot:
            return parse_boot_image(file);
        case ImageFormat::Bin:
            return parse_bin_image(file);
        case ImageFormat::Elf:
            return parse_elf_image(file);
        case ImageFormat::Auto:
            break;
    }
    throw ImageError("unknown image format");
}

}  // namespace nwsim
