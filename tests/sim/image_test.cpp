// Image loaders (good and broken files), format detection, and the flash window's byte order as
// the core sees it after loading.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "nwsim/machine/image.h"
#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSp = 0x10010000;
constexpr std::uint32_t kReset = 0x11001009;

void put32(Bytes &bytes, std::size_t at, std::uint32_t value) {
    if (bytes.size() < at + 4) {
        bytes.resize(at + 4, 0);
    }
    for (unsigned i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A raw application as linked: SP, reset vector, then 0x11 0x22 ... 0x77 (7 bytes, not a whole
// word).
Bytes application() {
    Bytes app;
    put32(app, 0, kSp);
    put32(app, 4, kReset);
    for (std::uint8_t b = 0x11; b <= 0x77; b += 0x11) {
        app.push_back(b);
    }
    return app;
}

// The XIP tool's output for `app`: 4 KiB of initialisation bytes, then every word reversed.
Bytes xip_image(const Bytes &app) {
    Bytes image(0x1000, 0xA5);
    Bytes padded = app;
    padded.resize((app.size() + 3) & ~std::size_t{3}, 0xFF);
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        for (int k = 3; k >= 0; --k) {
            image.push_back(padded[i + static_cast<std::size_t>(k)]);
        }
    }
    return image;
}

// The boot tool's output for `app`: header, image padded to 256 bytes, optionally pair-exchanged.
Bytes boot_image(const Bytes &app, bool exchange) {
    const std::size_t length = (app.size() + 255) & ~std::size_t{255};
    Bytes image(256 + length, 0xFF);
    const std::uint8_t header[12] = {0x55,
                                     static_cast<std::uint8_t>(length >> 16),
                                     static_cast<std::uint8_t>(length >> 8),
                                     static_cast<std::uint8_t>(length),
                                     1,
                                     2,
                                     3,
                                     4,
                                     'N',
                                     'r',
                                     'v',
                                     '1'};
    std::copy(std::begin(header), std::end(header), image.begin());
    std::copy(app.begin(), app.end(), image.begin() + 256);
    if (exchange) {
        for (std::size_t i = 0; i + 1 < image.size(); i += 2) {
            std::swap(image[i], image[i + 1]);
        }
    }
    return image;
}

// A minimal ELF executable with one PT_LOAD segment of `data` at physical address `paddr`.
Bytes elf_image(std::uint32_t paddr, const Bytes &data, std::uint16_t machine = 40) {
    Bytes elf(52 + 32, 0);
    elf[0] = 0x7F;
    elf[1] = 'E';
    elf[2] = 'L';
    elf[3] = 'F';
    elf[4] = 1;  // 32-bit
    elf[5] = 1;  // little-endian
    elf[6] = 1;
    elf[16] = 2;  // executable
    elf[18] = static_cast<std::uint8_t>(machine);
    elf[19] = static_cast<std::uint8_t>(machine >> 8);
    put32(elf, 24, kReset);
    put32(elf, 28, 52);     // program headers
    elf[42] = 32;           // phentsize
    elf[44] = 1;            // phnum
    put32(elf, 52, 1);      // PT_LOAD
    put32(elf, 56, 84);     // offset
    put32(elf, 60, paddr);  // vaddr
    put32(elf, 64, paddr);  // paddr
    put32(elf, 68, static_cast<std::uint32_t>(data.size()));
    put32(elf, 72, static_cast<std::uint32_t>(data.size()));
    elf.insert(elf.end(), data.begin(), data.end());
    return elf;
}

std::string field(const Image &image, const std::string &name) {
    for (const auto &[key, value] : image.fields) {
        if (key == name) {
            return value;
        }
    }
    return "(missing)";
}

TEST(ImageLoaders, EveryFormatPlacesTheApplicationAsTheXipToolDoes) {
    const Bytes app = application();
    const Bytes expected = parse_bin_image(app).flash;
    ASSERT_EQ(expected.size(), 0x1000u + 16);
    // Word 2 of the application is 0x44332211, stored reversed; the padding byte takes part.
    EXPECT_EQ(Bytes(expected.begin() + 0x1008, expected.end()),
              (Bytes{0x44, 0x33, 0x22, 0x11, 0xFF, 0x77, 0x66, 0x55}));

    struct Case {
        const char *name;
        Bytes file;
        ImageFormat format;
    };
    const Case cases[] = {
        {"bin", app, ImageFormat::Bin},
        {"xip", xip_image(app), ImageFormat::Xip},
        {"boot", boot_image(app, false), ImageFormat::Boot},
        {"boot, pairs exchanged", boot_image(app, true), ImageFormat::Boot},
        {"elf", elf_image(0x11001000, app), ImageFormat::Elf},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(detect_image_format(c.file), c.format);
        const Image image = parse_image(c.file, ImageFormat::Auto);
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.initial_sp(), kSp);
        EXPECT_EQ(image.reset_vector(), kReset);
        if (c.format == ImageFormat::Xip) {
            EXPECT_EQ(image.flash.size(), c.file.size());
            EXPECT_EQ(image.flash[0], 0xA5) << "initialisation area kept";
        } else {
            // The boot image pads to 256 bytes; the ELF segment ends with the application.
            const std::size_t n = std::min(expected.size(), image.flash.size());
            EXPECT_EQ(
                Bytes(image.flash.begin() + 0x1000, image.flash.begin() + static_cast<long>(n) - 1),
                Bytes(expected.begin() + 0x1000, expected.begin() + static_cast<long>(n) - 1));
        }
    }
}

TEST(ImageLoaders, BootHeaderFieldsAreReported) {
    const Image plain = parse_boot_image(boot_image(application(), false));
    EXPECT_EQ(field(plain, "options"), "01 02 03 04");
    EXPECT_EQ(field(plain, "length"), "256 (0x00000100)");
    EXPECT_EQ(field(plain, "byte pairs exchanged"), "no");
    EXPECT_EQ(field(parse_boot_image(boot_image(application(), true)), "byte pairs exchanged"),
              "yes");
}

TEST(ImageLoaders, ElfSegmentInRamIsPreloaded) {
    Bytes code(16, 0);
    put32(code, 0, 0xDEADBEEF);
    const Bytes file = elf_image(0x10000200, code);
    const Image image = parse_elf_image(file);
    ASSERT_EQ(image.ram.size(), 1u);
    EXPECT_EQ(image.ram[0].address, 0x10000200u);
    EXPECT_NE(field(image, "bootable").find("no"), std::string::npos);
}

struct BrokenCase {
    const char *name;
    Bytes file;
    ImageFormat format;
    const char *message;  // part of the error
};

std::ostream &operator<<(std::ostream &out, const BrokenCase &c) {
    return out << c.name;
}

class BrokenImage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenImage, IsRejectedWithAClearError) {
    const BrokenCase &c = GetParam();
    try {
        parse_image(c.file, c.format);
        FAIL() << "accepted";
    } catch (const ImageError &e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

Bytes with_byte(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

const BrokenCase kBroken[] = {
    {"empty bin", {}, ImageFormat::Bin, "empty"},
    {"bin larger than the flash", Bytes(512 * 1024, 0), ImageFormat::Bin, "does not fit"},
    {"xip without an application", Bytes(0x1000, 0xFF), ImageFormat::Xip, "4096-byte"},
    {"xip not a whole number of words", truncated(xip_image(application()), 0x1006),
     ImageFormat::Xip, "whole number"},
    {"boot without magic", with_byte(boot_image(application(), false), 9, 'X'), ImageFormat::Boot,
     "no boot header"},
    {"boot shorter than its length field", truncated(boot_image(application(), false), 300),
     ImageFormat::Boot, "should have 512 bytes"},
    {"boot with length 0", with_byte(with_byte(boot_image(application(), false), 2, 0), 1, 0),
     ImageFormat::Boot, "length of 0"},
    {"boot header only", truncated(boot_image(application(), false), 100), ImageFormat::Boot,
     "256-byte header"},
    {"elf header cut short", truncated(elf_image(0x11001000, application()), 40), ImageFormat::Elf,
     "no ELF header"},
    {"elf for another machine", elf_image(0x11001000, application(), 3), ImageFormat::Elf,
     "not ARM"},
    {"elf segment outside the file", truncated(elf_image(0x11001000, application()), 90),
     ImageFormat::Elf, "outside the file"},
    {"elf segment outside memory", elf_image(0x20000000, application()), ImageFormat::Elf,
     "lies outside RAM"},
    {"elf segment across the end of the window", elf_image(0x1107FFF8, application()),
     ImageFormat::Elf, "lies outside RAM"},
    {"unknown content", Bytes(64, 0x42), ImageFormat::Auto, "cannot tell the image format"},
};

INSTANTIATE_TEST_SUITE_P(Loaders, BrokenImage, ::testing::ValuesIn(kBroken));

// An application with the chip's whole 48-word vector table: every handler at 0x110010c1 but the
// UART0 handler (vector 27), which is the last code of the application.
Bytes application_with_vectors() {
    Bytes app(0x104, 0x00);
    put32(app, 0, kSp);
    for (std::size_t n = 1; n < 48; ++n) {
        put32(app, 4 * n, 0x110010C1);
    }
    put32(app, 4 * 27, 0x11001101);
    return app;
}

TEST(ImageLoaders, BootCheckSeesATruncatedApplication) {
    const Bytes app = application_with_vectors();
    struct Case {
        const char *name;
        Bytes file;
        const char *bootable;
    };
    const Case cases[] = {
        {"xip", xip_image(app), "yes"},
        {"bin", app, "yes"},
        {"elf", elf_image(0x11001000, app), "yes"},
        {"xip cut before the UART0 handler", truncated(xip_image(app), 0x1100),
         "no (truncated: vector 27 (0x11001100) lies beyond the application's last byte at "
         "0x110010ff)"},
        {"bin cut in the vector table", truncated(app, 0x80),
         "no (truncated: the vector table needs 192 bytes, the application has 128)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = parse_image(c.file, ImageFormat::Auto);
        EXPECT_EQ(field(image, "bootable"), c.bootable);
    }
    // A cut through the reset handler is still an XIP image, and says why it cannot boot.
    const Bytes cut = truncated(xip_image(app), 0x1000 + 0xC0);
    ASSERT_EQ(detect_image_format(cut), ImageFormat::Xip);
    EXPECT_NE(field(parse_xip_image(cut), "bootable").find("vector 1 "), std::string::npos);
    // The flash an ELF image uses is its application; the initialisation area is not in it.
    EXPECT_EQ(field(parse_elf_image(elf_image(0x11001000, app)), "flash used"), "260 bytes");
}

TEST(FlashWindow, CoreReadsTheApplicationAsLinkedFromTheReversedFlash) {
    Machine machine;
    machine.load(parse_bin_image(application()));
    machine.reset();
    core::Cpu &cpu = machine.cpu();
    EXPECT_EQ(cpu.reg(13), kSp);
    EXPECT_EQ(cpu.pc(), kReset & ~1u);

    // Flash holds 44 33 22 11 at 0x1008; the window reads the little-endian word 0x44332211.
    EXPECT_EQ(machine.flash().byte(0x1008), 0x44);
    std::uint32_t word = 0, half = 0, byte = 0;
    ASSERT_TRUE(cpu.read_memory(0x11001008, 4, word));
    ASSERT_TRUE(cpu.read_memory(0x1100100A, 2, half));
    ASSERT_TRUE(cpu.read_memory(0x11001009, 1, byte));
    EXPECT_EQ(word, 0x44332211u);
    EXPECT_EQ(half, 0x4433u);
    EXPECT_EQ(byte, 0x22u);
    std::uint32_t through_bus = 0;
    ASSERT_EQ(machine.chip().bus().read(0x11001008, 4, through_bus), BusStatus::Ok);
    EXPECT_EQ(through_bus, 0x44332211u);
    EXPECT_FALSE(cpu.write_memory(0x11001008, 4, 0)) << "the window is read-only";
}

TEST(FlashWindow, VectorsComeFromTheRemappedTableOnceRemapIsSet) {
    Machine machine;
    EXPECT_EQ(machine.vector_table_base(), 0x11001000u);
    ASSERT_EQ(machine.chip().bus().write(kRemapCtrl, 4, 0x10000001), BusStatus::Ok);
    EXPECT_EQ(machine.vector_table_base(), 0x10000000u);
    ASSERT_EQ(machine.chip().bus().write(kRemapCtrl, 4, 0x10000000), BusStatus::Ok);
    EXPECT_EQ(machine.vector_table_base(), 0x11001000u) << "remap bit clear";
}

}  // namespace
}  // namespace nwsim
