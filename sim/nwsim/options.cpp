#include "options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <string>

#include "adc_option.h"
#include "devices/pin_stimulus.h"
#include "nwsim/machine/board_devices.h"

namespace nwsim::cli {
namespace {

bool takes_value(const std::string &arg) {
    static const std::set<std::string> kValued = {
        "--format", "--max-ms", "--until",   "--hfclk", "--trace",     "--device",
        "--pin",    "--adc",    "--vcd",     "--lfclk", "--rc-offset", "--gdb",
        "--script", "--flash",  "--factory", "--serial"};
    return kValued.contains(arg);
}

bool repeatable(const std::string &option) {
    return option == "--device" || option == "--pin" || option == "--adc" || option == "--serial";
}

bool parse_number(const std::string &text, std::uint64_t &value) {
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char *usage() {
    static const std::string text = [] {
        std::string devices;
        for (const DeviceType &type : device_types()) {
            devices += "  " + std::string(type.form) + "\n      " + type.help + "\n";
        }
        return std::string(usage_text()) + "\ndevices (--device):\n" + devices;
    }();
    return text.c_str();
}

const char *usage_text() {
    return "usage: nwsim run [options] IMAGE\n"
           "       nwsim info IMAGE\n"
           "       nwsim --help | --version\n"
           "\n"
           "Runs a firmware image on the virtual nw40xx chip (Cortex-M0, 64 KiB RAM at "
           "0x10000000,\n"
           "512 KiB serial flash behind the execute-in-place window at 0x11000000).\n"
           "\n"
           "run options (--opt=value is --opt value; an option given twice is refused, but for\n"
           "--device, --pin, --adc and --serial, which add one each):\n"
           "  --format auto|xip|boot|bin|elf  image format (default auto: chosen from the "
           "content)\n"
           "  --max-ms N       stop after N milliseconds of virtual time (exit status 124)\n"
           "  --until TEXT     end successfully once the first serial port's output contains "
           "TEXT\n"
           "  --hfclk HZ       core clock in Hz (default 32000000)\n"
           "  --trace FILE     write executed instructions (with the function and offset when the\n"
           "                   image is an ELF file with symbols) and their memory and register\n"
           "                   accesses\n"
           "  --stats          print instructions, cycles, virtual and host time, the time\n"
           "                   asleep, MIPS and the supplies' settings to stderr\n"
           "  --realtime[=FACTOR]  keep virtual time from running ahead of the wall clock,\n"
           "                   FACTOR times as fast (default 1; 0.5 half speed, 10 ten times\n"
           "                   faster); without it the run goes as fast as it can\n"
           "  --interpret      run every instruction in the interpreter (hot loops are otherwise\n"
           "                   translated to host code; counts and timing are the same)\n"
           "  --serial TX,RX[:BAUD]=BACKEND  a serial terminal (8N1, default 115200 baud) on pin\n"
           "                   TX (the chip transmits) and pin RX (the chip receives); BACKEND:\n"
           "                   stdio, pty (a pseudo-terminal), tcp:PORT (a server on\n"
           "                   127.0.0.1:PORT, 0 for any free port), file:PATH (output only) or\n"
           "                   null; the run waits for the host of a pty or tcp port unless\n"
           "                   ',nowait' follows (tcp:PORT,nowait); default 18,19=stdio\n"
           "  --device NAME[:OPTIONS]@WHERE  attach a device to pins or a bus (listed below)\n"
           "  --pin N=0|1|pullup|pulldown|wave:HZ[:DUTY]  drive pin N from the board: a level,\n"
           "                   a resistor, or a square wave (DUTY percent high, default 50)\n"
           "  --adc CH=VOLTS|codes:N,N,...  analogue input of ADC channel CH (0-15): a voltage\n"
           "                   (e.g. 12=1.65), or codes 0-4095 one per conversion, round and "
           "round\n"
           "  --vcd FILE       write every pin, interrupt line and internal signal that changes "
           "as\n"
           "                   a Value Change Dump (GTKWave)\n"
           "  --lfclk rc|xtal  low-frequency clock: the 32 kHz RC oscillator (default) or the\n"
           "                   32.768 kHz crystal\n"
           "  --rc-offset HZ   the RC oscillator's deviation at every code (default -1000)\n"
           "  --gdb PORT       serve the GDB remote protocol on 127.0.0.1:PORT; a program that\n"
           "                   cannot go on by itself (asleep for ever, locked up) waits for a\n"
           "                   debugger instead of ending the run\n"
           "  --gdb-wait       with --gdb: halt at reset until the debugger connects\n"
           "  --script FILE    run the scenario script FILE alongside the firmware (see "
           "docs/nwsim.md)\n"
           "  --flash FILE     keep the 512 KiB flash in FILE across runs: loaded from it when it\n"
           "                   exists (the image is then not written; a line on stderr says when\n"
           "                   the file holds another program), created from the image\n"
           "                   otherwise, written back after the run\n"
           "  --flash-reload   with --flash: write the image and the factory record into FILE\n"
           "  --factory adc=HEX,uid=HEX12,record=valid|corrupt-main|erased\n"
           "                   the factory record in the flash (default adc=0A5C,\n"
           "                   uid=4E5740000001, record=valid; corrupt-main: only the security-\n"
           "                   register copy checks; erased: no record)\n"
           "\n"
           "Serial ports: without --serial, a terminal at 115200 baud on pins 18 (chip transmit)\n"
           "and 19 (chip receive), where the examples route UART0, on stdio. The first port is\n"
           "the console: --until watches it (and semihosting output, on stdout). A --script is\n"
           "the host of every port (each on stdio, file:PATH or null): its send and expect mean\n"
           "the console, send@TX,RX and expect@TX,RX the port on those pins.\n"
           "A stdio port's output goes to stdout; stdin is sent on its RX pin once a UART\n"
           "listens there (a file is read whole at the start, a pipe or a terminal as it comes).\n"
           "nwsim prints 'nwsim: serial TX,RX on PATH' (or 127.0.0.1:PORT) for a pty or tcp port.\n"
           "Pin contentions are reported on stderr at the end of the run.\n"
           "\n"
           "exit status:\n"
           "  0    --until text seen, or the program exited through semihosting with status 0\n"
           "  N    the program's semihosting exit status (SYS_EXIT: 0 for ApplicationExit, else "
           "1;\n"
           "       SYS_EXIT_EXTENDED: its subcode)\n"
           "  2    bad command line or image\n"
           "  3    lockup (a fault in the HardFault handler); registers are dumped to stderr\n"
           "  4    the core sleeps and nothing can wake it (not even input still to come)\n"
           "  5    a step of the --script failed (the line and the reason go to stderr)\n"
           "  6    the debugger killed the run, or its connection was lost\n"
           "  7    the program loops for ever in its HardFault or NMI handler\n"
           "  124  the --max-ms limit was reached\n"
           "  130  Ctrl-C (SIGINT), 143 SIGTERM: the run ended with its --stats\n";
}

std::optional<Options> parse_options(const std::vector<std::string> &args, std::string &error) {
    Options options;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const std::string &command = args[0];
    if (command == "--version") {
        options.command = Options::Command::Version;
        return options;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        options.command = Options::Command::Help;
        return options;
    }
    if (command == "run") {
        options.command = Options::Command::Run;
    } else if (command == "info") {
        options.command = Options::Command::Info;
    } else {
        error = "unknown command '" + command + "'";
        return std::nullopt;
    }
    // --opt=value is --opt value.
    std::vector<std::string> split{args[0]};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::size_t eq = args[i].find('=');
        const std::string name = args[i].substr(0, eq);
        if (args[i].starts_with("--") && eq != std::string::npos && name != "--realtime" &&
            takes_value(name)) {
            split.push_back(name);
            split.push_back(args[i].substr(eq + 1));
        } else {
            split.push_back(args[i]);
        }
    }
    const std::vector<std::string> &args_ = split;
    std::set<std::string> given;
    for (std::size_t i = 1; i < args_.size(); ++i) {
        const std::string &arg = args_[i];
        if (arg == "--help" || arg == "-h") {
            options.command = Options::Command::Help;
            return options;
        }
        const std::string name = arg.substr(0, arg.find('='));
        if ((takes_value(name) || name == "--realtime") && !repeatable(name) &&
            !given.insert(name).second) {
            error = name +
                    " given twice (it takes one value; only --device, --pin, --adc "
                    "and --serial repeat)";
            return std::nullopt;
        }
        if (takes_value(arg) && options.command == Options::Command::Info) {
            error = "'nwsim info' takes no option " + arg;
            return std::nullopt;
        }
        if (takes_value(arg) && i + 1 >= args_.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--format") {
            const auto format = parse_image_format(args_[++i]);
            if (!format) {
                error = "unknown format '" + args_[i] + "' (auto, xip, boot, bin or elf)";
                return std::nullopt;
            }
            options.format = *format;
        } else if (arg == "--max-ms") {
            std::uint64_t ms = 0;
            if (!parse_number(args_[++i], ms)) {
                error = "--max-ms takes a whole number of milliseconds, not '" + args_[i] + "'";
                return std::nullopt;
            }
            options.max_ms = ms;
        } else if (arg == "--until") {
            options.until = args_[++i];
            if (options.until->empty()) {
                error = "--until needs a text to wait for";
                return std::nullopt;
            }
        } else if (arg == "--hfclk") {
            std::uint64_t hz = 0;
            if (!parse_number(args_[++i], hz) || hz == 0 || hz > 1000000000) {
                error = "--hfclk takes a clock frequency in Hz (1 to 1000000000), not '" +
                        args_[i] + "'";
                return std::nullopt;
            }
            options.hfclk = hz;
        } else if (arg == "--trace") {
            options.trace = args_[++i];
        } else if (arg == "--device") {
            if (!parse_device_request(args_[++i], error)) {
                return std::nullopt;
            }
            options.devices.push_back(args_[i]);
        } else if (arg == "--pin") {
            if (!parse_pin_stimulus(args_[++i], error)) {
                return std::nullopt;
            }
            options.pins.push_back(args_[i]);
        } else if (arg == "--adc") {
            if (!parse_adc_source(args_[++i], error)) {
                return std::nullopt;
            }
            options.adc.push_back(args_[i]);
        } else if (arg == "--serial") {
            const auto spec = parse_serial_spec(args_[++i], error);
            if (!spec) {
                return std::nullopt;
            }
            options.serials.push_back(*spec);
        } else if (arg == "--vcd") {
            options.vcd = args_[++i];
        } else if (arg == "--lfclk") {
            const std::string &source = args_[++i];
            if (source != "rc" && source != "xtal") {
                error = "--lfclk takes rc or xtal, not '" + source + "'";
                return std::nullopt;
            }
            options.crystal_lfclk = source == "xtal";
        } else if (arg == "--rc-offset") {
            double hz = 0;
            const std::string &text = args_[++i];
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), hz);
            if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() ||
                !(hz >= -8000 && hz <= 8000)) {
                error = "--rc-offset takes a frequency in Hz between -8000 and 8000, not '" + text +
                        "'";
                return std::nullopt;
            }
            options.rc_offset_hz = hz;
        } else if (arg == "--gdb") {
            std::uint64_t port = 0;
            if (!parse_number(args_[++i], port) || port == 0 || port > 65535) {
                error = "--gdb takes a TCP port (1 to 65535), not '" + args_[i] + "'";
                return std::nullopt;
            }
            options.gdb_port = static_cast<std::uint16_t>(port);
        } else if (arg == "--script") {
            options.script = args_[++i];
        } else if (arg == "--flash") {
            options.flash_file = args_[++i];
        } else if (arg == "--factory") {
            if (!parse_factory_record(args_[++i], options.factory, error)) {
                return std::nullopt;
            }
            options.factory_given = true;
        } else if (arg == "--gdb-wait" && options.command == Options::Command::Run) {
            options.gdb_wait = true;
        } else if (arg == "--flash-reload" && options.command == Options::Command::Run) {
            options.flash_reload = true;
        } else if (arg == "--stats" && options.command == Options::Command::Run) {
            options.stats = true;
        } else if (arg == "--interpret" && options.command == Options::Command::Run) {
            options.interpret = true;
        } else if ((arg == "--realtime" || arg.starts_with("--realtime=")) &&
                   options.command == Options::Command::Run) {
            const std::string factor = arg == "--realtime" ? "1" : arg.substr(11);
            char *end = nullptr;
            const double value = std::strtod(factor.c_str(), &end);
            if (factor.empty() || *end != '\0' || !(value > 0) || value > 1e6) {
                error =
                    "--realtime takes a speed factor above 0 and up to 1000000 (1 real time, "
                    "0.5 half speed, 10 ten times faster), not '" +
                    factor + "'";
                return std::nullopt;
            }
            options.realtime = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (options.image.empty()) {
            options.image = arg;
        } else {
            error = "more than one image given ('" + options.image + "' and '" + arg + "')";
            return std::nullopt;
        }
    }
    if (options.image.empty()) {
        error = "no image given";
        return std::nullopt;
    }
    for (const std::string &pin : options.pins) {
        const auto spec = parse_pin_stimulus(pin, error);
        if (spec && spec->hz > static_cast<double>(options.hfclk) / 2) {
            error = "--pin " + pin + ": a wave of up to " + std::to_string(options.hfclk / 2) +
                    " Hz (half the core clock of " + std::to_string(options.hfclk) + " Hz)";
            return std::nullopt;
        }
    }
    if (options.serials.empty()) {
        options.serials.emplace_back();  // the console: pins 18 and 19 on stdio
        options.serials.back().text = "18,19=stdio";
    }
    if (!check_serial_pins(options.serials, options.pins, options.devices, error)) {
        return std::nullopt;
    }
    const auto on_stdio = [](const SerialSpec &port) {
        return port.backend == SerialSpec::Backend::Stdio;
    };
    if (std::count_if(options.serials.begin(), options.serials.end(), on_stdio) > 1) {
        error = "--serial: two ports on stdio (one can have standard input and output)";
        return std::nullopt;
    }
    // The scenario's send and expect are every port's host: a port's backend keeps its output
    // (standard output, a file or nowhere) but no host program may join in.
    for (const SerialSpec &port : options.serials) {
        const auto backend = port.backend;
        if (options.script && backend != SerialSpec::Backend::Stdio &&
            backend != SerialSpec::Backend::File && backend != SerialSpec::Backend::Null) {
            error = "--script is the host of every serial port: --serial " + port.text +
                    " must be on stdio, file:PATH or null";
            return std::nullopt;
        }
    }
    if (options.flash_reload && !options.flash_file) {
        error = "--flash-reload needs --flash FILE";
        return std::nullopt;
    }
    if (options.gdb_wait && !options.gdb_port) {
        error = "--gdb-wait needs --gdb PORT";
        return std::nullopt;
    }
    if (options.script && options.realtime) {
        error = "--script and --realtime cannot be used together (a scenario's times are virtual)";
        return std::nullopt;
    }
    if (options.script && (options.gdb_port || options.until)) {
        error = options.gdb_port ? "--script and --gdb cannot be used together"
                                 : "--script and --until cannot be used together (use expect)";
        return std::nullopt;
    }
    return options;
}

}  // namespace nwsim::cli
