// SystemInit on the virtual chip: the watchdog reset pulse, the copy of the 48 vector words from
// the execute-in-place window to RAM with interrupts masked, and the remap to RAM.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "nw4xxx.h"
#include "system_norv.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

constexpr std::uint32_t kTable = 0x11001000;
constexpr std::uint32_t kCopy = 0x10000000;
constexpr std::uint32_t kWindowOffset = kTable - 0x11000000;

class SystemInitTest : public nwtest::ChipFixture {
  protected:
    // A recognisable table in the window, one more word after it, and a sentinel in RAM where a
    // 49th word would land.
    void SetUp() override {
        for (std::uint32_t i = 0; i <= VECTOR_NUM; ++i) {
            const std::uint32_t word = 0xA5000000u + i * 0x00010001u;
            std::memcpy(chip.xip() + kWindowOffset + 4 * i, &word, 4);
        }
        poke(kCopy + 4 * VECTOR_NUM, 0x5E171E1u);
        poke(0x40000100, 0x0000000Bu);  // CPR_RSTCTL_CTLAPB_SW: other blocks' resets released
    }
};

TEST_F(SystemInitTest, PulsesTheWatchdogResetCopiesTheVectorsAndRemapsToRam) {
    __disable_irq();
    chip.bus().trace().include_memory(true);
    SystemInit();

    // Register traffic with the memory copy taken out; where the copy sits among it.
    nwsim::Trace registers;
    std::vector<nwsim::BusAccess> ram_writes;
    std::size_t registers_before_copy = 0;
    std::size_t registers_after_copy = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        const bool ram = a.address >= kCopy && a.address < kCopy + 0x10000;
        const bool window = a.address >= 0x11000000 && a.address < 0x11080000;
        if (ram) {
            ram_writes.push_back(a);
        } else if (!window) {
            registers.record(a);
            (ram_writes.empty() ? registers_before_copy : registers_after_copy)++;
        }
    }
    EXPECT_TRUE(TraceIs(registers, {{R, "CPR_RSTCTL_CTLAPB_SW", 0x0000000B},
                                    {W, "CPR_RSTCTL_CTLAPB_SW", 0x0004000B},
                                    {R, "CPR_RSTCTL_CTLAPB_SW", 0x0000000B},
                                    {W, "CPR_RSTCTL_CTLAPB_SW", 0x0004000F},
                                    {W, "CPR_REMAP_CTRL", 0x10000001}}));

    ASSERT_EQ(ram_writes.size(), VECTOR_NUM);
    for (std::uint32_t i = 0; i < VECTOR_NUM; ++i) {
        EXPECT_TRUE(ram_writes[i].write);
        EXPECT_EQ(ram_writes[i].address, kCopy + 4 * i);
        EXPECT_EQ(peek(kCopy + 4 * i), 0xA5000000u + i * 0x00010001u) << "word " << i;
    }
    EXPECT_EQ(peek(kCopy + 4 * VECTOR_NUM), 0x5E171E1u) << "a 49th word was copied";
    EXPECT_EQ(registers_before_copy, 4u) << "the copy must follow the watchdog reset pulse";
    EXPECT_EQ(registers_after_copy, 1u) << "the remap must follow the copy";

    EXPECT_EQ(__get_PRIMASK(), 0u) << "interrupts are unmasked unconditionally at the end";
}

// Interrupts enabled on entry: PRIMASK is set before the first word of the copy is read and stays
// set until the remap is written, and is clear again at the end.
TEST_F(SystemInitTest, MasksInterruptsForTheCopyEvenWhenTheyWereEnabled) {
    __enable_irq();
    chip.bus().trace().include_memory(true);
    // Samples PRIMASK at every cycle, keyed by the number of accesses made so far: the host
    // back-end advances time before each access, so the last sample for n is PRIMASK at access n.
    std::vector<bool> primask_at;
    std::function<void()> sample = [&] {
        const std::size_t made = chip.bus().trace().accesses().size();
        primask_at.resize(made + 1);
        primask_at[made] = __get_PRIMASK() != 0;
        chip.time().post_in(1, sample);
    };
    chip.time().post_in(0, sample);
    SystemInit();

    const auto &accesses = chip.bus().trace().accesses();
    ASSERT_LE(accesses.size(), primask_at.size());
    int masked_copy_accesses = 0;
    bool remap_seen = false;
    for (std::size_t i = 0; i < accesses.size(); ++i) {
        const nwsim::BusAccess &a = accesses[i];
        const bool copy = a.address >= kCopy && a.address < kCopy + 4 * VECTOR_NUM;
        const bool table = a.address >= kTable && a.address < kTable + 4 * VECTOR_NUM;
        if (copy || table) {
            EXPECT_TRUE(primask_at[i]) << "unmasked " << nwsim::format_access(a);
            masked_copy_accesses += primask_at[i];
        }
        if (a.write && a.address == 0x4000013C) {
            EXPECT_TRUE(primask_at[i]) << "the remap is written with interrupts masked";
            remap_seen = true;
        }
    }
    EXPECT_EQ(masked_copy_accesses, 2 * static_cast<int>(VECTOR_NUM));
    EXPECT_TRUE(remap_seen);
    EXPECT_EQ(__get_PRIMASK(), 0u);
}

}  // namespace
