// nwsim's --pin stimuli: what the option accepts, and a square wave's edges in virtual time.
#include <gtest/gtest.h>

#include <vector>

#include "devices/pin_stimulus.h"
#include "composition/chip_builder.h"
#include "nwsim/chip.h"

namespace {

// Rows with ok set are compared field by field; for refused rows only the failure and its message
// count, so their kind, hz and duty are placeholders. Pin 47 is accepted and 48 refused, which
// fixes the upper bound.
TEST(PinStimulus, OptionTextsAreParsedOrRefused) {
    using Kind = nwsim::PinStimulusSpec::Kind;
    struct {
        const char *text;
        bool ok;
        Kind kind;
        // Fixed levels and pulls expect hz 0 and duty 50, the same duty a wave gets when its text
        // gives none.
        double hz, duty;
    } const cases[] = {
        {"3=0", true, Kind::Low, 0, 50},
        {"47=1", true, Kind::High, 0, 50},
        {"8=pullup", true, Kind::PullUp, 0, 50},
        {"8=pulldown", true, Kind::PullDown, 0, 50},
        {"9=wave:1000", true, Kind::Wave, 1000, 50},
        {"9=wave:2.5:25", true, Kind::Wave, 2.5, 25},
        {"48=1", false, Kind::Low, 0, 0},
        {"3=2", false, Kind::Low, 0, 0},
        {"=1", false, Kind::Low, 0, 0},
        {"3", false, Kind::Low, 0, 0},
        {"9=wave:0", false, Kind::Low, 0, 0},
        {"9=wave:1000:100", false, Kind::Low, 0, 0},
        {"9=wave:1e3x", false, Kind::Low, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto spec = nwsim::parse_pin_stimulus(c.text, error);
        // Must be an ASSERT: the checks below dereference spec, which is empty for a refused text.
        ASSERT_EQ(spec.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(spec->kind, c.kind);
            EXPECT_EQ(spec->hz, c.hz);
            EXPECT_EQ(spec->duty, c.duty);
        } else {
            EXPECT_NE(error.find("--pin"), std::string::npos);
        }
    }
}

TEST(PinStimulus, AWaveTogglesThePinAtItsFrequencyAndDuty) {
    // No models, the pads only. 32 MHz: a 1 kHz wave is 32000 cycles, 25 % high is 8000.
    nwsim::Chip chip{nwsim::ChipBuilder()};
    std::string error;
    nwsim::PinStimulus wave(chip, *nwsim::parse_pin_stimulus("9=wave:1000:25", error));
    std::vector<std::pair<nwsim::Cycles, bool>> edges;
    // Watching starts after the wave has already driven the pin high, so that first rise is not
    // among the edges.
    auto watch = chip.pins().watch([&](unsigned pin, bool level) {
        if (pin == 9) {
            edges.emplace_back(chip.time().now(), level);
        }
    });
    EXPECT_TRUE(chip.pins().level(9));
    // Two full periods; the rise due exactly at 64000 still runs within this advance.
    chip.time().advance(64000);
    using E = std::pair<nwsim::Cycles, bool>;
    // Falls come 8000 cycles after each rise: 0 + 8000, then 32000 + 8000 = 40000.
    EXPECT_EQ(edges, (std::vector<E>{{8000, false}, {32000, true}, {40000, false}, {64000, true}}));
}

}  // namespace
