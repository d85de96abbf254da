#include "nwsim/clocks.h"

#include <algorithm>
#include <cmath>

namespace nwsim {

void ChipClocks::set_lf_source(LowFrequencySource source) {
    if (source != lf_source_) {
        lf_source_ = source;
        notify();
    }
}

void ChipClocks::set_rc_code(std::uint32_t code) {
    code &= kRcCodeMask;
    if (code != rc_code_) {
        rc_code_ = code;
        if (lf_source_ == LowFrequencySource::Rc) {
            notify();
        }
    }
}

void ChipClocks::set_rc_offset_hz(double offset) {
    rc_offset_hz_ = offset;
    if (lf_source_ == LowFrequencySource::Rc) {
        notify();
    }
}

double ChipClocks::rc_hz(std::uint32_t code, double offset_hz) {
    const double steps =
        static_cast<double>(code & kRcCodeMask) - static_cast<double>(kRcNominalCode);
    const double hz = kRcNominalHz + steps * kRcHzPerCode + offset_hz;
    return std::max(hz, 1.0);
}

double ChipClocks::lfclk_hz() const {
    return lf_source_ == LowFrequencySource::Crystal ? kCrystalHz : rc_hz(rc_code_, rc_offset_hz_);
}

Cycles ChipClocks::lf_periods_to_cycles(std::uint64_t periods) const {
    if (periods == 0) {
        return 0;
    }
    const double cycles =
        std::round(static_cast<double>(periods) * static_cast<double>(hfclk) / lfclk_hz());
    return std::max<Cycles>(1, static_cast<Cycles>(cycles));
}

std::uint64_t ChipClocks::cycles_to_lf_periods(Cycles cycles) const {
    return static_cast<std::uint64_t>(static_cast<double>(cycles) * lfclk_hz() /
                                      static_cast<double>(hfclk));
}

Subscription ChipClocks::on_lf_change(std::function<void()> changed) {
    return listeners_.add(std::move(changed));
}

void ChipClocks::reset() {
    set_rc_code(kRcResetCode);
}

void ChipClocks::notify() {
    listeners_.call();
}

}  // namespace nwsim
