// Address decoding of the virtual chip's bus: memory regions, every block of the memory map by its
// base and decoding span, and bus errors everywhere else.
#include <gtest/gtest.h>

#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"
#include "nwsim/register_table.h"

namespace {

using nwsim::BusStatus;

// Tests that touch the bus build their own Chip, so no register or memory contents pass from one
// to the next. They call the bus's read and write directly and judge the returned status, plus the
// value a read leaves in its out-parameter. The block table is both walked as the source of
// addresses and compared with literals written out here, as is the interrupt wiring. The remaining
// tests cover refused accesses, byte order, the access trace and a block whose model is swapped.
TEST(Bus, EveryBlockOfTheMemoryMapDecodesItsWholeSpan) {
    nwsim::Chip chip;
    for (const nwsim::BlockInfo &block : nwsim::blocks()) {
        SCOPED_TRACE(block.name);
        std::uint32_t value = 0;
        // The last word of the span is used because a span decoded too short would still pass at
        // the base. For WDT that is 0x40004000 + 0x20 - 4 = 0x4000401C. Only the statuses are
        // checked, not the value read back.
        EXPECT_EQ(chip.bus().write(block.base + block.size - 4, 4, 0x5A5A), BusStatus::Ok);
        EXPECT_EQ(chip.bus().read(block.base + block.size - 4, 4, value), BusStatus::Ok);
        // An Ok status alone would also come from a neighbouring region that covered this address,
        // so the region's name is compared too.
        const nwsim::Region *region = chip.bus().region_at(block.base);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->name, block.name);
    }
}

// These literals are independent of the table that blocks() returns. The test above takes its
// addresses from that table and so cannot notice a wrong base or size in it.
TEST(Bus, BlockBasesAndSpansOfTheMemoryMap) {
    struct {
        const char *name;
        std::uint32_t base, size;
    } const expected[] = {
        {"CPR", 0x40000000, 0x400},     {"GPIO", 0x40001000, 0x400},
        {"RTC", 0x40002000, 0x100},     {"CPRAO", 0x40002400, 0x200},
        {"WDT", 0x40004000, 0x20},      {"I2C", 0x40006000, 0x100},
        {"UART2", 0x40011400, 0x100},   {"SPI2", 0x40014800, 0x80},
        {"QDEC", 0x40016000, 0x40},     {"PWM5", 0x40017840, 0x40},
        {"PWM_COMN", 0x40017C00, 0x40}, {"PWM_TIMER", 0x40017D00, 0x100},
        {"ADC", 0x40018000, 0x40},      {"DMA", 0x50001000, 0x800},
        {"FMC", 0x51000000, 0x200},     {"FMC_CACHE", 0x52000000, 0x20},
        {"RF", 0x53021000, 0x100},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.name);
        const nwsim::BlockInfo *block = nwsim::find_block(e.base);
        // A failed lookup has to end the test here, since the next lines dereference the pointer.
        ASSERT_NE(block, nullptr);
        EXPECT_STREQ(block->name, e.name);
        EXPECT_EQ(block->base, e.base);
        EXPECT_EQ(block->size, e.size);
    }
}

// Each device interrupt line is driven by the one block of the memory map that raises it; the
// lines of blocks this chip does not have (KBS, AES, USB, ...) are driven by none.
TEST(Bus, InterruptLinesAreWiredToTheBlocksThatRaiseThem) {
    const char *const expected[32] = {
        "BLE_COMN", "DMA",   "CPR",      "GPIO",     "RTC",      "TIMER0", "TIMER1", "TIMER2",
        "TIMER3",   "WDT",   "I2C",      "UART0",    "UART1",    "SPI0",   "SPI1",   nullptr,
        "QDEC",     "ADC",   "PWM_COMN", nullptr,    nullptr,    nullptr,  "RF",     "SPI2",
        nullptr,    "UART2", nullptr,    "AOTIMER0", "AOTIMER1", nullptr,  "FMC",    nullptr,
    };
    std::vector<std::string> wired(32);
    for (const nwsim::BlockWiring &wiring : nwsim::block_wiring()) {
        ASSERT_NE(nwsim::find_block(wiring.base), nullptr) << wiring.instance;
        for (const unsigned line : wiring.irqs) {
            ASSERT_LT(line, 32u) << wiring.instance;
            // Names are appended rather than overwritten, so a line claimed by two blocks becomes
            // something like "UART0 UART1" and fails against the single expected name.
            if (!wired[line].empty()) {
                wired[line] += ' ';
            }
            wired[line] += wiring.instance;
        }
    }
    for (unsigned line = 0; line < 32; ++line) {
        SCOPED_TRACE(testing::Message() << "line " << line << " " << nwsim::interrupt_name(line));
        // A null entry is turned into "" first, because comparing a std::string with a null
        // pointer is undefined behaviour.
        EXPECT_EQ(wired[line], expected[line] ? expected[line] : "");
    }
}

TEST(Bus, AddressesOutsideEveryRegionAreBusErrors) {
    nwsim::Chip chip;
    std::uint32_t value = 0;
    // Several of these are the first address past a span: 0x40000400 follows CPR (0x400 long),
    // 0x40002100 follows RTC (0x100), 0x40004020 follows WDT (0x20), and 0x10010000 follows the
    // last RAM byte at 0x1000FFFF.
    for (std::uint32_t address : {0x00000000u, 0x40000400u, 0x40002100u, 0x40004020u, 0x4001F000u,
                                  0x10010000u, 0x11080000u, 0xFFFFFFFCu}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(chip.bus().read(address, 4, value), BusStatus::Unmapped);
        EXPECT_EQ(chip.bus().write(address, 4, 0), BusStatus::Unmapped);
    }
}

TEST(Bus, RamTakesEveryWidthLittleEndian) {
    nwsim::Chip chip;
    auto &bus = chip.bus();
    ASSERT_EQ(bus.write(0x10000000, 4, 0x11223344), BusStatus::Ok);
    // The word lies in memory as 44 33 22 11, so this byte replaces 33. The word then reads
    // 0x1122AA44, and the half-word at offset 2 (bytes 22 11) still reads 0x1122.
    ASSERT_EQ(bus.write(0x10000001, 1, 0xAA), BusStatus::Ok);
    // This fills the last two bytes of RAM with EF then BE, which is why the byte read at
    // 0x1000FFFF gives 0xBE.
    ASSERT_EQ(bus.write(0x1000FFFE, 2, 0xBEEF), BusStatus::Ok);
    std::uint32_t value = 0;
    ASSERT_EQ(bus.read(0x10000000, 4, value), BusStatus::Ok);
    EXPECT_EQ(value, 0x1122AA44u);
    ASSERT_EQ(bus.read(0x10000002, 2, value), BusStatus::Ok);
    EXPECT_EQ(value, 0x1122u);
    ASSERT_EQ(bus.read(0x1000FFFF, 1, value), BusStatus::Ok);
    EXPECT_EQ(value, 0xBEu);
}

TEST(Bus, FlashWindowIsReadOnlyAndPeripheralsAreWordOnly) {
    nwsim::Chip chip;
    std::uint32_t value = 0;
    EXPECT_EQ(chip.bus().write(0x11001000, 4, 0), BusStatus::ReadOnly);
    EXPECT_EQ(chip.bus().read(0x11001000, 4, value), BusStatus::Ok);
    // Both addresses here are word-aligned, so the width alone causes the refusal.
    EXPECT_EQ(chip.bus().write(0x40010000, 1, 0x41), BusStatus::NarrowAccess);
    EXPECT_EQ(chip.bus().read(0x40010000, 2, value), BusStatus::NarrowAccess);
}

// An access whose first byte decodes but whose last does not is a bus error as a whole: nothing
// is read or stored, and no byte past the region is touched.
TEST(Bus, AccessesRunningPastTheEndOfARegionAreBusErrors) {
    struct {
        const char *where;
        std::uint32_t address;
        unsigned size;
        bool writable;
    } const cases[] = {
        {"RAM, word at the last half-word", 0x1000FFFE, 4, true},
        {"RAM, half-word at the last byte", 0x1000FFFF, 2, true},
        {"XIP window, word at the last half-word", 0x1107FFFE, 4, false},
        {"WDT, word at the last half-word", 0x4000401E, 4, true},
    };
    nwsim::Chip chip;
    auto &bus = chip.bus();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        // Rounding down gives the last whole word inside the region, for example 0x1000FFFE
        // becomes 0x1000FFFC. That word can be read legally before and after to show whether the
        // refused write changed it.
        const std::uint32_t last_word = c.address & ~3u;
        std::uint32_t before = 0;
        ASSERT_EQ(bus.read(last_word, 4, before), BusStatus::Ok);
        std::uint32_t value = 0x12345678;
        EXPECT_EQ(bus.read(c.address, c.size, value), BusStatus::Unmapped);
        EXPECT_EQ(value, 0x12345678u) << "a failed read leaves the destination alone";
        // The XIP window is skipped because it is read-only, so a write there would not isolate
        // the range check.
        if (c.writable) {
            EXPECT_EQ(bus.write(c.address, c.size, 0xA5A5A5A5), BusStatus::Unmapped);
            std::uint32_t after = 0;
            ASSERT_EQ(bus.read(last_word, 4, after), BusStatus::Ok);
            EXPECT_EQ(after, before) << "a failed write stores nothing";
        }
    }
}

TEST(Bus, TraceRecordsRegisterAccessesNotMemory) {
    nwsim::Chip chip;
    // Tracing is switched on before the accesses. The exact comparison of the whole text also
    // proves that the RAM write left no line.
    chip.bus().trace().enable();
    std::uint32_t value = 0;
    chip.bus().write(0x10000000, 4, 1);
    chip.bus().write(0x4000013C, 4, 0x10000001);
    chip.bus().read(0x4000013C, 4, value);
    EXPECT_EQ(chip.bus().trace().to_string(),
              "W CPR_REMAP_CTRL (0x4000013C) = 0x10000001\n"
              "R CPR_REMAP_CTRL (0x4000013C) = 0x10000001\n");
}

TEST(Bus, InstalledModelReplacesThePlainRegisters) {
    struct Constant : nwsim::Peripheral {
        // Returning the offset in the low bits shows what the bus passes on: address 0x40011014
        // arrives as offset 0x14, relative to the block's base, and reads 0xC0DE0014.
        std::uint32_t read(std::uint32_t offset) override { return 0xC0DE0000 | offset; }
        void write(std::uint32_t, std::uint32_t) override {}
        void reset() override {}
    };
    nwsim::Chip chip;
    chip.install("UART1", std::make_unique<Constant>());
    std::uint32_t value = 0;
    ASSERT_EQ(chip.bus().read(0x40011014, 4, value), BusStatus::Ok);
    EXPECT_EQ(value, 0xC0DE0014u);
    ASSERT_EQ(chip.bus().read(0x40010014, 4, value), BusStatus::Ok);
    EXPECT_EQ(value, 0u) << "UART0 keeps its own registers";
}

}  // namespace
