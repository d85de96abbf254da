// One channel of the PWM block (blocks "PWM0" to "PWM5", which share the block's soft reset, bus
// clock and the PWM clock in CPR_PWM_CLK_CTL). A channel counts cycles of PWM clocks and drives its
// output signal PWMn, and for channels 0-3 the complementary signal PWMn_INV with dead time; the
// pins the multiplexer routes to these signals follow. Edges are computed from the cycle settings
// and scheduled one by one on the chip's clock: nothing runs per PWM clock.
//
// Channel 0's block also holds the common enable (`pwm_en_all`) that channels with `en_sel` follow,
// and the brake control for the three brake inputs on pins 4, 5 and 6 (input k acts on channels 2k
// and 2k + 1). See docs/models.md, "PWM channels".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class PwmChannelModel : public RegisterBank {
  public:
    static constexpr unsigned kChannels = 6;
    static constexpr unsigned kBrakeInputs = 3;

    PwmChannelModel(Chip &chip, unsigned index);
    ~PwmChannelModel() override;

    unsigned index() const { return index_; }
    // The levels the channel puts on PWMn and PWMn_INV (low while stopped or braked).
    bool output() const { return driven_main_; }
    bool inverse_output() const { return driven_inv_; }
    // Counting cycles: enabled, clocked, out of reset, with a defined mode and cycle length.
    bool counting() const { return cycle_event_.pending() || edge_event_.pending(); }
    // Core cycles in one PWM clock at the current CPR setting; 0 while the PWM clock is off.
    Cycles pwm_clock_cycles(std::uint64_t pwm_clocks);

    // Channel 0 only: whether brake input k currently holds its channel pair at the safe level.
    bool brake_holding(unsigned input) const { return braked_[input]; }

  private:
    struct Settings {
        unsigned mode = 0;
        std::uint32_t top = 0;    // ocpy_ratio_config
        std::uint32_t ratio = 0;  // ocpy_ratio
        std::uint32_t prescale = 1;
        bool complementary = false;
        std::uint32_t dead_time = 0;  // PWM clocks
    };
    struct Edge {
        std::uint64_t at;  // PWM clocks from the cycle start
        bool inverse;
        bool level;
    };

    void on_reset() override;
    void on_run_change(bool running) override;
    void on_clock_change() override;

    Settings registers() const;
    bool enabled();
    void reconsider();
    void start_cycle();
    void plan_cycle();
    void next_edge();
    void stop_counting();
    void cancel_events();
    void set_levels(bool main, bool inv);
    void drive();
    void brake_changed();
    // Channel 0: brake inputs and the brake control register.
    void update_brakes(bool clear_written);
    PwmChannelModel *channel0();

    unsigned index_;
    PinNet &pins_;
    PinNet::Signal main_signal_;
    std::optional<PinNet::Signal> inv_signal_;
    std::vector<Subscription> subscriptions_;
    Subscription pin_watch_;

    Settings active_;
    Settings pending_;
    bool has_pending_ = false;
    std::vector<Edge> plan_;
    std::size_t next_ = 0;
    Cycles cycle_start_ = 0;
    std::uint64_t cycle_clocks_ = 0;
    Event edge_event_;
    Event cycle_event_;
    bool main_ = false;
    bool inv_ = false;
    bool driven_main_ = false;
    bool driven_inv_ = false;

    // Channel 0 only.
    std::array<bool, kBrakeInputs> braked_{};
};

}  // namespace nwsim
