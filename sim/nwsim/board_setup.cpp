/*
 * Applies the command line to the machine, then opens, closes and reports what the user sees of
 * the board. set_up_board() sets the clocks first, then adds devices, pin stimuli and analogue
 * inputs, each group in command-line order. open_views() and close_views() bracket the run and
 * share the stream and writer in BoardViews. report_board() reads the contentions the pins have
 * recorded.
 */
#include "board_setup.h"

#include <cerrno>
#include <cstring>

#include "adc_option.h"
#include "devices/pin_stimulus.h"
#include "models/adc_model.h"
#include "nwsim/machine/board_devices.h"

namespace nwsim::cli {

bool set_up_board(Machine &machine, const Options &options, std::string &error) {
    ChipClocks &clocks = machine.chip().clocks();
    clocks.hfclk = options.hfclk;
    clocks.set_lf_source(options.crystal_lfclk ? LowFrequencySource::Crystal
                                               : LowFrequencySource::Rc);
    if (options.rc_offset_hz) {
        clocks.set_rc_offset_hz(*options.rc_offset_hz);
    }
    for (const std::string &text : options.devices) {
        const auto request = parse_device_request(text, error);
        // Both calls take `error`, so whichever fails leaves the message. What was attached before
        // the failure stays on the machine.
        if (!request || !attach_device(machine, *request, error)) {
            return false;
        }
    }
    for (const std::string &text : options.pins) {
        const auto spec = parse_pin_stimulus(text, error);
        if (!spec) {
            return false;
        }
        machine.add_device(std::make_unique<PinStimulus>(machine.chip(), *spec));
    }
    for (const std::string &text : options.adc) {
        const auto source = parse_adc_source(text, error);
        if (!source) {
            return false;
        }
        AdcModel &adc = model<AdcModel>(machine.chip(), "ADC");
        // An empty list means the option gave a voltage, since the parser refuses codes: without a
        // number.
        if (source->codes.empty()) {
            adc.set_input_volts(source->channel, source->volts);
        } else {
            adc.set_input_codes(source->channel, source->codes);
        }
    }
    return true;
}

bool open_views(Machine &machine, const Options &options, BoardViews &views, std::string &error) {
    if (!options.vcd) {
        return true;
    }
    views.vcd_file.open(*options.vcd);
    if (!views.vcd_file) {
        error = "cannot write waveform file '" + *options.vcd + "': " + std::strerror(errno);
        return false;
    }
    // The writer is handed the stream inside `views`, so `views` has to stay in place until
    // close_views().
    views.vcd = std::make_unique<VcdWriter>(machine.chip(), views.vcd_file);
    return true;
}

bool close_views(const Options &options, BoardViews &views, std::string &error) {
    // The writer goes first, so that anything it still writes on destruction is in the stream
    // before the flush.
    views.vcd.reset();
    // A stream keeps its error state, so a write that failed during the run is reported here too.
    if (options.vcd && !views.vcd_file.flush()) {
        error = "cannot write waveform file '" + *options.vcd + "': " + std::strerror(errno) +
                " (the dump is incomplete)";
        return false;
    }
    return true;
}

void report_board(Machine &machine, std::FILE *out) {
    const auto &contentions = machine.chip().pins().contentions();
    constexpr std::size_t kShown = 10;
    const double hz = static_cast<double>(machine.chip().clocks().hfclk);
    for (std::size_t i = 0; i < contentions.size() && i < kShown; ++i) {
        const PinNet::Contention &c = contentions[i];
        // Cycles x 1000 / hz gives milliseconds: 48000 cycles at 48 MHz print as 1.000000 ms.
        std::fprintf(out, "nwsim: pin %u: contention at %.6f ms: high %s, low %s\n", c.pin,
                     static_cast<double>(c.when) * 1000.0 / hz, c.high.c_str(), c.low.c_str());
    }
    // The test also keeps the unsigned subtraction from wrapping; 13 contentions give ten lines
    // and "3 more".
    if (contentions.size() > kShown) {
        std::fprintf(out, "nwsim: %zu more pin contentions\n", contentions.size() - kShown);
    }
}

}  // namespace nwsim::cli
