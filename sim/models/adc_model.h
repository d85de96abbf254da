// The general-purpose ADC (block "ADC", interrupt line 17): 16 input channels, 12-bit codes, a
// 16-word result FIFO of channel + code pairs with a read-request threshold, flush and error flags.
// Each channel's analogue input is a source the test bench or nwsim sets: a voltage (converted
// against the selected reference), or a sequence of codes given out one per conversion, round and
// round. Conversions run only while the block is clocked and out of reset, powered up (`pd_adc`
// clear) and enabled (`adc_en`), one every conversion time of the ADC clock the divider gives.
// See docs/models.md, "ADC".
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class AdcModel : public RegisterBank {
  public:
    static constexpr unsigned kChannels = 16;
    static constexpr std::size_t kFifoWords = 16;
    static constexpr std::uint32_t kFullScale = 4095;
    static constexpr double kInternalReference = 2.48;  // gadc_vref_sel 0
    static constexpr double kSupplyReference = 3.3;     // gadc_vref_sel 1 (AVDD)
    // ADC clock before the divider (adc_clkdiv d gives 8 MHz / (d + 1)), and ADC clocks per
    // conversion (sampling and the twelve bit decisions).
    static constexpr double kAdcClockHz = 8'000'000.0;
    static constexpr unsigned kClocksPerConversion = 16;

    explicit AdcModel(Chip &chip);
    ~AdcModel() override;

    // Analogue sources, kept across resets (they are outside the chip). A channel never set reads
    // 0 V.
    void set_input_volts(unsigned channel, double volts);
    void set_input_codes(unsigned channel, std::vector<std::uint16_t> codes);
    // The code a voltage gives at the current reference: round(V / Vref x 4095), clamped.
    std::uint16_t code_for_volts(double volts) const;
    double reference_volts() const;

    bool converting() const { return event_.pending(); }
    // Core cycles of one conversion at the current divider.
    Cycles conversion_cycles();
    std::size_t fifo_words() const { return fifo_.size(); }

  private:
    struct Source {
        double volts = 0.0;
        std::vector<std::uint16_t> codes;
        std::size_t next = 0;
    };

    void on_reset() override;
    void on_run_change(bool running) override;
    void reconsider();
    void convert();
    std::uint16_t sample(unsigned channel);
    std::uint32_t pop();
    void flush();
    void fifo_error();
    void update_flags();
    std::uint32_t threshold() const;

    std::array<Source, kChannels> sources_{};
    std::deque<std::uint32_t> fifo_;
    std::optional<std::uint16_t> first_half_;
    bool error_ = false;
    Event event_;
};

}  // namespace nwsim
