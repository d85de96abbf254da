// Command line of the nwsim program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devices/factory_record.h"
#include "nwsim/machine/image.h"
#include "serial_option.h"

namespace nwsim::cli {

// Exit statuses of nwsim.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;  // bad command line or image
inline constexpr int kExitLockup = 3;
inline constexpr int kExitSleepForever = 4;
inline constexpr int kExitScriptFailed = 5;   // a scenario step failed
inline constexpr int kExitDebuggerEnded = 6;  // the debugger killed the run or went away
inline constexpr int kExitFaultLoop = 7;      // a loop on itself in the HardFault or NMI handler
inline constexpr int kExitTimeLimit = 124;

struct Options {
    enum class Command { Run, Info, Help, Version } command = Command::Help;
    std::string image;
    ImageFormat format = ImageFormat::Auto;
    std::optional<std::uint64_t> max_ms;
    std::optional<std::string> until;
    std::uint64_t hfclk = 32000000;
    std::optional<std::string> trace;
    bool stats = false;
    bool interpret = false;          // --interpret: no translation of hot code to host code
    std::optional<double> realtime;  // --realtime[=FACTOR]: virtual time paced by the wall clock
    // The board around the chip.
    std::vector<std::string> devices;  // --device NAME[:OPTIONS]@WHERE, in order
    std::vector<std::string> pins;     // --pin N=LEVEL, in order
    std::vector<std::string> adc;      // --adc CH=VOLTS or CH=codes:N,N,..., in order
    std::vector<SerialSpec>
        serials;  // --serial TX,RX[:BAUD]=BACKEND, in order (default 18,19=stdio)
    std::optional<std::string> vcd;  // --vcd FILE
    bool crystal_lfclk = false;      // --lfclk xtal
    std::optional<double> rc_offset_hz;
    std::optional<std::uint16_t> gdb_port;
    bool gdb_wait = false;
    std::optional<std::string> script;
    // The program flash.
    std::optional<std::string> flash_file;  // --flash FILE
    bool flash_reload = false;              // --flash-reload
    FactoryRecord factory;                  // --factory KEY=VALUE,...
    bool factory_given = false;
};

// Parses argv[1..]; on error returns nullopt and sets `error`.
std::optional<Options> parse_options(const std::vector<std::string> &args, std::string &error);

// The whole help text, with the devices --device knows.
const char *usage();
// The help text without the device list.
const char *usage_text();

}  // namespace nwsim::cli
