// The PWM block's three input-capture channels (block "PWM_COMN", interrupt line 18). Each has a
// free-running 16-bit counter on the PWM clock (`common_cnt_enable`, divided by `clk_div_val`)
// and latches it in CAP_TIM_VAL on the selected edge of its input: pins 3, 8 and 9 (capture
// inputs 0-2) or the brake inputs on pins 4, 5 and 6, with a prescaler (every 1st, 2nd or 3rd
// edge) and an optional debounce. The count is computed from virtual time when needed: nothing
// runs per counter tick. See docs/models.md, "PWM capture".
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "nwsim/clock.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class PwmCaptureModel : public RegisterBank {
  public:
    static constexpr unsigned kChannels = 3;

    explicit PwmCaptureModel(Chip &chip);
    ~PwmCaptureModel() override;

    // The capture counter of channel `ch` now.
    std::uint16_t counter(unsigned ch);
    // Core cycles of one counter tick; 0 without a PWM clock.
    Cycles tick_cycles(unsigned ch);

  private:
    struct Channel {
        bool counting = false;
        Cycles start = 0;          // when it last started counting, from `frozen`
        Cycles tick = 1;           // core cycles per count since then
        std::uint16_t frozen = 0;  // the count when it last started or stopped
        bool level = false;        // last accepted input level
        unsigned edges = 0;        // edges seen toward the prescaler
        Event debounce;
    };

    void on_reset() override;
    void on_run_change(bool running) override;
    void on_clock_change() override;
    std::uint32_t control(unsigned ch) const;
    unsigned input_pin(unsigned ch) const;
    void follow_counter(unsigned ch);
    void input_changed(unsigned ch, bool level);
    void accept(unsigned ch, bool level);
    void update_irq();

    std::array<Channel, kChannels> channels_{};
    Subscription pin_watch_;
};

}  // namespace nwsim
