#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "board_setup.h"
#include "commands.h"
#include "flash_file.h"
#include "interruption.h"
#include "models/power_model.h"
#include "pacing.h"
#include "run_loop.h"
#include "nwsim/machine/machine.h"
#include "runner.h"
#include "serial_ports.h"
#include "server.h"
#include "terminal_input.h"

namespace nwsim::cli {

namespace {

// Whether the firmware's output on standard output ended a line; nwsim's own messages start on a
// new line when both streams go to the same place (a terminal, one file).
bool g_output_ends_line = true;

void write_output(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (!text.empty()) {
        g_output_ends_line = text.back() == '\n';
    }
}

bool same_destination(int a, int b) {
    struct stat first {};
    struct stat second {};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void begin_message() {
    if (!g_output_ends_line && same_destination(STDOUT_FILENO, STDERR_FILENO)) {
        std::fputc('\n', stderr);
    }
    g_output_ends_line = true;
}

int interrupted_end() {
    const int signal = interruption();
    begin_message();
    std::fprintf(stderr, "nwsim: ended by %s\n", signal == SIGINT ? "Ctrl-C (SIGINT)" : "SIGTERM");
    return interrupted_status(signal);
}

void print_stats(Machine &machine, const Options &options, double host_seconds) {
    const auto &cpu = machine.cpu();
    const double virtual_ms =
        static_cast<double>(cpu.cycles()) * 1000.0 / static_cast<double>(options.hfclk);
    const double mips =
        host_seconds > 0 ? static_cast<double>(cpu.instructions()) / host_seconds / 1e6 : 0.0;
    const double asleep_ms = static_cast<double>(machine.chip().core().slept_cycles) * 1000.0 /
                             static_cast<double>(options.hfclk);
    std::fprintf(stderr,
                 "instructions: %llu\ncycles: %llu\nvirtual time: %.3f ms\ntime asleep: %.3f ms\n"
                 "host time: %.3f s\nspeed: %.1f million instructions per second\n",
                 static_cast<unsigned long long>(cpu.instructions()),
                 static_cast<unsigned long long>(cpu.cycles()), virtual_ms, asleep_ms, host_seconds,
                 mips);
    if (const auto *power = dynamic_cast<PowerModel *>(&machine.chip().block("CPRAO"))) {
        std::fputs(power->supplies().c_str(), stderr);
    }
    // "resets: 2 (watchdog 1, system reset request 1)"
    std::string causes;
    for (const auto &[cause, count] : machine.resets_by_cause()) {
        causes += (causes.empty() ? " (" : ", ") + cause + " " + std::to_string(count);
    }
    std::fprintf(stderr, "resets: %llu%s\n", static_cast<unsigned long long>(machine.resets()),
                 causes.empty() ? "" : (causes + ")").c_str());
}

// Cycles of `ms` milliseconds at `hfclk` Hz; a limit beyond what the cycle count holds is none.
Cycles cycles_in(std::uint64_t ms, std::uint64_t hfclk) {
    const std::uint64_t per_ms = hfclk / 1000;
    const std::uint64_t rest = hfclk % 1000;
    if (per_ms != 0 && ms > (kNever - 1) / (per_ms + 1)) {
        return kNever;
    }
    return ms * per_ms + ms * rest / 1000;
}

int exit_status(Machine &machine, const Options &options, RunOutcome outcome) {
    if (outcome != RunOutcome::TextSeen && outcome != RunOutcome::Exited) {
        begin_message();
    }
    switch (outcome) {
        case RunOutcome::TextSeen:
            return kExitOk;
        case RunOutcome::Exited:
            return machine.exit_status() & 0xFF;
        case RunOutcome::TimeLimit:
            std::fprintf(stderr, "nwsim: time limit of %llu ms reached\n",
                         static_cast<unsigned long long>(options.max_ms.value_or(0)));
            return kExitTimeLimit;
        case RunOutcome::Lockup:
            std::fprintf(stderr, "nwsim: lockup: %s\n%s", machine.cpu().lockup_reason().c_str(),
                         machine.cpu().dump().c_str());
            return kExitLockup;
        case RunOutcome::SleepForever:
            std::fprintf(stderr, "nwsim: the core sleeps and nothing can wake it (pc 0x%08x)\n",
                         machine.cpu().pc());
            return kExitSleepForever;
        case RunOutcome::Halted:
            break;  // only a debugger or a script halts the core, and they resume it
    }
    return kExitLockup;
}

// --script: the scenario drives the run and is the host of every serial port; standard input is
// not used.
int run_script(Machine &machine, SerialPorts &serial, const Options &options, Cycles limit) {
    std::string error;
    const auto file = read_file(*options.script, error);
    if (!file) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    ScriptError script_error;
    const auto script = parse_script(
        std::string_view(reinterpret_cast<const char *>(file->data()), file->size()), script_error);
    if (!script) {
        std::fprintf(stderr, "nwsim: %s:%u: %s\nnwsim: %s\n", options.script->c_str(),
                     script_error.line, script_error.source.c_str(), script_error.message.c_str());
        return kExitBadInput;
    }
    ScenarioRunner runner(machine, serial.console_output(), options.hfclk);
    serial.hand_to(runner);
    const ScenarioResult result = runner.run(*script, limit);
    std::fflush(stdout);
    if (result.passed) {
        return kExitOk;
    }
    begin_message();
    std::fprintf(stderr, "nwsim: %s:%u: %s\nnwsim: %s\n", options.script->c_str(),
                 result.failed->line, result.failed->source.c_str(), result.reason.c_str());
    return kExitScriptFailed;
}

int run_with_debugger(Machine &machine, const Options &options, Cycles limit,
                      const HostPorts &ports) {
    gdb::ServerOptions server;
    server.port = *options.gdb_port;
    server.wait_for_debugger = options.gdb_wait;
    server.limit = limit;
    server.slice = std::max<Cycles>(1, options.hfclk / 100);
    server.watch_host = [&ports](std::vector<pollfd> &fds) { ports.watch(fds); };
    server.serve_host = [&ports](const pollfd *fds) { ports.serve(fds); };
    std::optional<Pacer> pacer;
    if (options.realtime) {
        pacer.emplace(*options.realtime, options.hfclk, machine.cpu().cycles());
        server.pace = [&pacer](Cycles now) { pacer->wait_for(now); };
    }
    server.stop_requested = [] { return interruption() != 0; };
    const gdb::ServerResult result = gdb::serve(machine, server);
    std::fflush(stdout);
    if (result.end != gdb::ServerResult::End::Program) {
        begin_message();
    }
    switch (result.end) {
        case gdb::ServerResult::End::Program:
            return exit_status(machine, options, result.outcome);
        case gdb::ServerResult::End::Killed:
            std::fprintf(stderr, "nwsim: the debugger ended the run\n");
            return kExitDebuggerEnded;
        case gdb::ServerResult::End::Lost:
            std::fprintf(stderr, "nwsim: the debugger's connection was lost\n");
            return kExitDebuggerEnded;
        case gdb::ServerResult::End::Stopped:
            return interrupted_end();
        case gdb::ServerResult::End::Error:
            break;
    }
    std::fprintf(stderr, "nwsim: %s\n", result.error.c_str());
    return kExitBadInput;
}

}  // namespace

int run(const Options &options) {
    std::string error;
    const auto file = read_file(options.image, error);
    if (!file) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    Image image;
    try {
        image = parse_image(*file, options.format);
    } catch (const ImageError &e) {
        std::fprintf(stderr, "nwsim: %s: %s\n", options.image.c_str(), e.what());
        return kExitBadInput;
    }
    if (!image.has_vector_table()) {
        std::fprintf(stderr, "nwsim: %s: no application at 0x11001000 to boot\n",
                     options.image.c_str());
        return kExitBadInput;
    }
    // A cut-off file boots as the chip would boot it (into erased flash); say so first.
    if (const std::string problem = image.boot_problem(); problem.starts_with("truncated")) {
        std::fprintf(stderr, "nwsim: warning: %s: %s\n", options.image.c_str(), problem.c_str());
    }
    std::ofstream trace;
    if (options.trace) {
        trace.open(*options.trace);
        if (!trace) {
            std::fprintf(stderr, "nwsim: cannot write trace file '%s': %s\n",
                         options.trace->c_str(), std::strerror(errno));
            return kExitBadInput;
        }
    }

    auto machine = std::make_unique<Machine>();
    if (options.interpret) {
        machine->cpu().set_translate_after(0);
    }
    if (!set_up_board(*machine, options, error)) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    Console &console = machine->console();
    SerialPorts serial;
    if (!serial.open(*machine, options.serials, write_output, error)) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    console.set_error_output(
        [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
    if (options.until) {
        console.watch_for(*options.until, [&machine] { machine->cpu().request_stop(); });
    }
    // Standard input from a file is read whole and put on the line at once, so that runs are
    // deterministic; a pipe, a socket or a terminal is read as it comes while the program runs,
    // so a host program can converse with the firmware.
    HostPorts ports;
    serial.add_inputs(ports);
    std::optional<StreamInput> streamed_input;
    if (UartConsole *terminal = serial.stdio_terminal(); terminal != nullptr && !options.script) {
        struct stat input {};
        if (fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode)) {
            std::string text((std::istreambuf_iterator<char>(std::cin)),
                             std::istreambuf_iterator<char>());
            terminal->type(text);
        } else {
            streamed_input.emplace(STDIN_FILENO,
                                   [terminal](std::string_view bytes) { terminal->type(bytes); });
            ports.add(*streamed_input);
        }
    }
    machine->factory_record() = options.factory;
    machine->load(image);
    if (options.flash_file) {
        const FlashFileUse use{options.image, options.flash_reload, options.factory_given};
        if (!load_flash_file(*machine, *options.flash_file, image, use, stderr, error)) {
            std::fprintf(stderr, "nwsim: %s\n", error.c_str());
            return kExitBadInput;
        }
    }
    machine->reset();
    BoardViews views;
    if (!open_views(*machine, options, views, error)) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (options.trace) {
        machine->cpu().set_trace(&trace);
        if (!image.functions.empty()) {
            machine->cpu().set_trace_symbols(
                [&image](std::uint32_t pc) { return image.function_at(pc); });
        }
    }

    if (!serial.announce_and_wait(stderr)) {
        return interrupted_end();
    }
    const Cycles limit = options.max_ms ? cycles_in(*options.max_ms, options.hfclk) : kNever;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    if (options.script) {
        status = run_script(*machine, serial, options, limit);
    } else if (options.gdb_port) {
        catch_interruptions();
        status = run_with_debugger(*machine, options, limit, ports);
    } else {
        std::optional<Pacer> pacer;
        if (options.realtime) {
            pacer.emplace(*options.realtime, options.hfclk, machine->cpu().cycles());
        }
        const TerminalMode terminal_mode;
        catch_interruptions();
        const LoopResult result =
            run_loop(*machine, limit, options.hfclk, pacer ? &*pacer : nullptr, ports);
        std::fflush(stdout);
        switch (result.end) {
            case LoopResult::End::Program:
                status = exit_status(*machine, options, result.outcome);
                break;
            case LoopResult::End::FaultLoop:
                begin_message();
                std::fprintf(stderr,
                             "nwsim: the program loops for ever in its %s handler (pc 0x%08x)\n",
                             machine->cpu().ipsr() == 2 ? "NMI" : "HardFault", machine->cpu().pc());
                status = kExitFaultLoop;
                break;
            case LoopResult::End::Interrupted:
                status = interrupted_end();
                break;
        }
    }
    const double host_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);
    if (!close_views(options, views, error)) {
        begin_message();
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        status = kExitBadInput;
    }
    if (!serial.finish(error)) {
        begin_message();
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        status = kExitBadInput;
    }
    report_board(*machine, stderr);
    if (options.stats) {
        print_stats(*machine, options, host_seconds);
    }
    if (options.flash_file && !save_flash_file(*machine, *options.flash_file, error)) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (!machine->save_devices(error)) {
        std::fprintf(stderr, "nwsim: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (options.trace && !trace.flush()) {
        std::fprintf(stderr, "nwsim: cannot write trace file '%s': %s (the trace is incomplete)\n",
                     options.trace->c_str(), std::strerror(errno));
        return kExitBadInput;
    }
    return status;
}

}  // namespace nwsim::cli
