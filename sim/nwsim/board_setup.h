// nwsim's board around the chip: the clock settings, the devices, pin stimuli and analogue inputs
// of the command line, the waveform dump, and the report of pin contentions after the run.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "nwsim/machine/machine.h"
#include "nwsim/machine/vcd_writer.h"
#include "options.h"

namespace nwsim::cli {

struct BoardViews {
    std::ofstream vcd_file;
    std::unique_ptr<VcdWriter> vcd;
};

// Clocks, devices, stimuli and analogue inputs, before the image boots; false and a one-line
// `error` on failure.
bool set_up_board(Machine &machine, const Options &options, std::string &error);
// Opens the waveform dump (after reset, so it starts with the chip's power-on levels).
bool open_views(Machine &machine, const Options &options, BoardViews &views, std::string &error);
// Ends the waveform dump; false and `error` (with the system's reason) when it could not be
// written whole.
bool close_views(const Options &options, BoardViews &views, std::string &error);
// Writes what the run left to report about the board (contentions) to `out`.
void report_board(Machine &machine, std::FILE *out);

}  // namespace nwsim::cli
