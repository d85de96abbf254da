// The trace comparison that driver tests rely on: it must fail on any difference and say where.
#include <gtest/gtest.h>

#include "nw_reg_access.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

class TraceComparison : public nwtest::ChipFixture {};

TEST_F(TraceComparison, MismatchNamesTheFirstDifferingAccess) {
    nw_write32(0x40000104, 0x00010000);
    nw_write32(0x40000104, 0x00010001);
    // Accesses are numbered from 0. The first writes agree and the second differ in bit 0, hence
    // "access 1" in the message.
    const auto result = TraceIs(
        chip, {{W, "CPR_RSTCTL_SUBRST_SW", 0x00010000}, {W, "CPR_RSTCTL_SUBRST_SW", 0x00010000}});
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("differs at access 1"), std::string::npos) << message;
    // The marked line must show the recorded value 0x00010001, not the expected 0x00010000. The
    // column padding is part of the match.
    EXPECT_NE(message.find("> W CPR_RSTCTL_SUBRST_SW         0x00010001"), std::string::npos)
        << message;
}

TEST_F(TraceComparison, DirectionLengthAndUnnamedAddressesCount) {
    (void)nw_read32(0x40000104);
    // The trace holds one read, so these three fail in turn on direction, on a missing entry and
    // on an extra one.
    EXPECT_FALSE(TraceIs(chip, {{W, "CPR_RSTCTL_SUBRST_SW", 0}}));
    EXPECT_FALSE(TraceIs(chip, {}));
    EXPECT_FALSE(TraceIs(chip, {{R, "CPR_RSTCTL_SUBRST_SW", 0}, {R, "CPR_RSTCTL_SUBRST_SW", 0}}));
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_RSTCTL_SUBRST_SW", 0}}));

    // The read above would otherwise stay in the trace and make the one-entry comparison fail on
    // length.
    clear_trace();
    nw_write32(0x400003F0, 7);  // inside CPR, no register described there
    EXPECT_TRUE(TraceIs(chip, {{W, "0x400003F0", 7}}));
}

}  // namespace
