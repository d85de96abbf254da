#include "models/adc_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "nw_reg_adc.h"
#include "nwsim/chip.h"
#include "nwsim/register_fields.h"
#include "nwsim/clocks.h"

namespace nwsim {

AdcModel::AdcModel(Chip &chip) : RegisterBank(chip, "ADC") {
    on_write(ADC_MAIN_CTL_OFFSET, [this](const Write &) { reconsider(); });
    on_write(ADC_RF_CTL_OFFSET, [this](const Write &w) {
        if (((w.previous ^ w.value) & ADC_CLKDIV_MASK) != 0 && converting()) {
            event_.cancel();  // the next conversion at the new rate
        }
        reconsider();
    });
    on_write(ADC_FIFO_CTL_OFFSET, [this](const Write &w) {
        if ((w.value & FIFO_FLUSH_BIT) != 0) {
            flush();
        }
        update_flags();
    });
    // A cleared read request stays clear until the next word arrives at or above the threshold,
    // so a handler may clear the flags before it drains the FIFO without a lost request.
    on_write(ADC_INT_OFFSET, [this](const Write &w) {
        if ((w.written & FIFO_ERROR_INT_BIT) != 0) {
            error_ = false;
        }
        update_flags();
    });
    on_write(ADC_INT_EN_OFFSET, [this](const Write &) { update_flags(); });
    on_read(ADC_FIFO_OFFSET, [this](std::uint32_t) {
        const std::uint32_t word = pop();
        update_flags();
        return word;
    });
}

AdcModel::~AdcModel() = default;

void AdcModel::set_input_volts(unsigned channel, double volts) {
    Source &source = sources_.at(channel);
    source.volts = volts;
    source.codes.clear();
    source.next = 0;
}

void AdcModel::set_input_codes(unsigned channel, std::vector<std::uint16_t> codes) {
    for (std::uint16_t &code : codes) {
        code = std::min<std::uint16_t>(code, kFullScale);
    }
    Source &source = sources_.at(channel);
    source.codes = std::move(codes);
    source.next = 0;
}

double AdcModel::reference_volts() const {
    return (peek(ADC_RF_CTL_OFFSET) & GADC_VREF_SEL_BIT) != 0 ? kSupplyReference
                                                              : kInternalReference;
}

std::uint16_t AdcModel::code_for_volts(double volts) const {
    const double code = std::round(volts / reference_volts() * kFullScale);
    return static_cast<std::uint16_t>(std::clamp(code, 0.0, double{kFullScale}));
}

Cycles AdcModel::conversion_cycles() {
    const std::uint32_t divider = field(reg::ADC_RF_CTL::adc_clkdiv) + 1;
    const double hfclk = static_cast<double>(chip().clocks().hfclk);
    const auto cycles =
        static_cast<Cycles>(std::llround(hfclk * divider * kClocksPerConversion / kAdcClockHz));
    return std::max<Cycles>(cycles, 1);
}

std::uint32_t AdcModel::threshold() const {
    const std::uint32_t t = field(reg::ADC_FIFO_CTL::read_req_thresh);
    return std::max<std::uint32_t>(t, 1);
}

// Converts while clocked, out of reset, powered up and enabled; the first result comes one
// conversion time after the start.
void AdcModel::reconsider() {
    const bool go = running() && (peek(ADC_MAIN_CTL_OFFSET) & ADC_EN_BIT) != 0 &&
                    (peek(ADC_RF_CTL_OFFSET) & PD_ADC_BIT) == 0;
    if (!go) {
        event_.cancel();
        return;
    }
    if (!event_.pending()) {
        event_ = time().schedule_in(conversion_cycles(), [this] { convert(); });
    }
}

std::uint16_t AdcModel::sample(unsigned channel) {
    Source &source = sources_[channel];
    if (source.codes.empty()) {
        return code_for_volts(source.volts);
    }
    const std::uint16_t code = source.codes[source.next];
    source.next = (source.next + 1) % source.codes.size();
    return code;
}

// One conversion of the selected channel. Two conversions make a FIFO word, the first in the
// upper half; a word that finds the FIFO full is lost and raises the error flag.
void AdcModel::convert() {
    const unsigned channel = field(reg::ADC_CHAN_CTL::select_chan);
    const std::uint16_t half = static_cast<std::uint16_t>((channel << 12) | sample(channel));
    if (!first_half_) {
        first_half_ = half;
    } else {
        const std::uint32_t word = (std::uint32_t{*first_half_} << 16) | half;
        first_half_.reset();
        std::uint32_t events = 0;
        if (fifo_.size() < kFifoWords) {
            fifo_.push_back(word);
            if (fifo_.size() >= threshold()) {
                events |= READ_REQ_INT_BIT;
            }
        } else {
            error_ = true;
            events |= FIFO_ERROR_INT_BIT;
        }
        set_bits(ADC_INT_OFFSET, events);
        update_flags();
    }
    reconsider();
}

// Reading an empty FIFO gives 0 and raises the error flag.
std::uint32_t AdcModel::pop() {
    if (fifo_.empty()) {
        error_ = true;
        set_bits(ADC_INT_OFFSET, FIFO_ERROR_INT_BIT);
        return 0;
    }
    const std::uint32_t word = fifo_.front();
    fifo_.pop_front();
    return word;
}

void AdcModel::flush() {
    fifo_.clear();
    first_half_.reset();
}

// ADC_INT_RAW: the read request while the FIFO holds its threshold of words, the error until
// cleared in ADC_INT. ADC_INT latches the events (a word arriving at or above the threshold, a word
// lost to a full FIFO or a read of an empty one) until 1 is written; the line is
// ADC_INT & ADC_INT_EN.
void AdcModel::update_flags() {
    std::uint32_t raw = 0;
    if (fifo_.size() >= threshold()) {
        raw |= READ_REQ_RAW_BIT;
    }
    if (error_) {
        raw |= FIFO_ERROR_RAW_BIT;
    }
    if (raw != peek(ADC_INT_RAW_OFFSET)) {
        store(ADC_INT_RAW_OFFSET, raw);
    }
    set_irq((peek(ADC_INT_OFFSET) & peek(ADC_INT_EN_OFFSET)) != 0);
}

void AdcModel::on_reset() {
    event_.cancel();
    flush();
    error_ = false;
    for (Source &source : sources_) {
        source.next = 0;
    }
    set_irq(false);
}

void AdcModel::on_run_change(bool running) {
    (void)running;
    reconsider();
}

}  // namespace nwsim
