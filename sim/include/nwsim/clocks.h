// The chip's two clock domains, which are settings of the board rather than registers:
//
//   - the high-frequency clock (16, 32, 48, 64, 96 or 128 MHz on the chip): the core runs on it,
//     one core cycle is one period, and the peripheral clocks are derived from it;
//   - the low-frequency clock: the 32.768 kHz crystal, or the 32 kHz RC oscillator. The RC's
//     frequency follows its 14-bit adjustment code (set by the RC calibrator in the RTC block):
//
//         f_rc(code) = 32000 Hz + (code - 8192) x 1.56 Hz + offset
//
//     1.56 Hz per code step, about 19.2 to 44.8 kHz over the code range. `offset` is the chip's own
//     deviation: by default -1000 Hz, so that at the power-on code 0x1FFF the RC runs at about
//     31 kHz and calibration has work to do.
//
// Models schedule on either domain by converting low-frequency periods to core cycles; a change of
// the low-frequency rate is announced to subscribers so counting models can reschedule.
// Whether a block is clocked at all is its wiring in CPR / CPR-AO (RegisterBank).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "nwsim/listeners.h"

namespace nwsim {

using Cycles = std::uint64_t;

enum class LowFrequencySource : std::uint8_t { Rc, Crystal };

class ChipClocks {
  public:
    static constexpr double kCrystalHz = 32768.0;
    static constexpr double kRcNominalHz = 32000.0;
    static constexpr double kRcHzPerCode = 1.56;
    static constexpr std::uint32_t kRcNominalCode = 8192;
    static constexpr std::uint32_t kRcCodeMask = 0x3FFF;
    static constexpr std::uint32_t kRcResetCode = 0x1FFF;
    static constexpr double kDefaultRcOffsetHz = -1000.0;

    // High-frequency clock in Hz; one core cycle is one period of it.
    std::uint64_t hfclk = 32'000'000;

    LowFrequencySource lf_source() const { return lf_source_; }
    void set_lf_source(LowFrequencySource source);
    std::uint32_t rc_code() const { return rc_code_; }
    // The RC's adjustment code (bits above 13 are ignored).
    void set_rc_code(std::uint32_t code);
    double rc_offset_hz() const { return rc_offset_hz_; }
    void set_rc_offset_hz(double offset);

    static double rc_hz(std::uint32_t code, double offset_hz);
    // Frequency of the low-frequency clock now.
    double lfclk_hz() const;

    // Core cycles that `periods` low-frequency periods take at the current rates (at least 1 for
    // a non-zero count), and the whole low-frequency periods in `cycles`.
    Cycles lf_periods_to_cycles(std::uint64_t periods) const;
    std::uint64_t cycles_to_lf_periods(Cycles cycles) const;

    // Called after the low-frequency rate changes, for as long as the token is kept.
    [[nodiscard]] Subscription on_lf_change(std::function<void()> changed);

    // Back to the board's power-on state: the RC at its reset code (source and offset are the
    // board's and stay).
    void reset();

  private:
    void notify();

    LowFrequencySource lf_source_ = LowFrequencySource::Rc;
    std::uint32_t rc_code_ = kRcResetCode;
    double rc_offset_hz_ = kDefaultRcOffsetHz;
    Listeners<std::function<void()>> listeners_;
};

}  // namespace nwsim
