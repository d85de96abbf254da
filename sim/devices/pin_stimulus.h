// A signal source on the board driving pins (nwsim's --pin N=0|1|pullup|pulldown|wave:HZ[:DUTY]):
// a fixed level, an external resistor, or a square wave of a frequency and duty cycle (percent of
// the period high, 50 by default) timed on the virtual clock, starting high at time 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devices/board_device.h"
#include "nwsim/clock.h"
#include "nwsim/pin_net.h"

namespace nwsim {

class Chip;

struct PinStimulusSpec {
    unsigned pin = 0;
    enum class Kind { Low, High, PullUp, PullDown, Wave } kind = Kind::Low;
    double hz = 0;
    double duty = 50;
};

// Parses "N=0", "N=1", "N=pullup", "N=pulldown", "N=wave:HZ[:DUTY]"; nullopt and `error` if bad.
std::optional<PinStimulusSpec> parse_pin_stimulus(const std::string &text, std::string &error);

class PinStimulus : public BoardDevice {
  public:
    PinStimulus(Chip &chip, const PinStimulusSpec &spec);
    ~PinStimulus() override;

  private:
    void edge(bool level);

    Chip &chip_;
    PinStimulusSpec spec_;
    PinNet::Source source_;
    Cycles high_ = 0;  // cycles high and low in one period
    Cycles low_ = 0;
    Event event_;
};

}  // namespace nwsim
