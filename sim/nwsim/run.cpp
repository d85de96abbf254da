#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "board_setup.h"
#include "commands.h"
#include "flash_file.h"
#include "models/power_model.h"
#include "pacing.h"
#include "nwsim/machine/machine.h"
#include "runner.h"
#include "server.h"
#include "terminal_input.h"

namespace nwsim::cli {

namespace {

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

// --realtime without a terminal: slices of 10 ms of virtual time, each waiting for the wall clock.
RunOutcome run_paced(Machine &machine, Cycles limit, std::uint64_t hfclk, Pacer &pacer) {
    const Cycles slice = std::max<Cycles>(1, hfclk / 100);
    for (;;) {
        const Cycles now = machine.cpu().cycles();
        const Cycles slice_end = limit - now > slice ? now + slice : limit;
        const RunOutcome outcome = machine.run(slice_end);
        if (outcome != RunOutcome::TimeLimit || slice_end >= limit) {
            return outcome;
        }
        pacer.wait_for(slice_end);
    }
}

// --script: the scenario drives the run; standard input is not used.
int run_script(Machine &machine, const Options &options, Cycles limit) {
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
    ScenarioRunner runner(
        machine,
        [](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fflush(stdout);
        },
        options.hfclk);
    const ScenarioResult result = runner.run(*script, limit);
    std::fflush(stdout);
    if (result.passed) {
        return kExitOk;
    }
    std::fprintf(stderr, "nwsim: %s:%u: %s\nnwsim: %s\n", options.script->c_str(),
                 result.failed->line, result.failed->source.c_str(), result.reason.c_str());
    return kExitScriptFailed;
}

int run_with_debugger(Machine &machine, const Options &options, Cycles limit, bool terminal) {
    gdb::ServerOptions server;
    server.port = *options.gdb_port;
    server.wait_for_debugger = options.gdb_wait;
    server.limit = limit;
    server.slice = std::max<Cycles>(1, options.hfclk / 100);
    server.input_fd = terminal ? STDIN_FILENO : -1;
    std::optional<Pacer> pacer;
    if (options.realtime) {
        pacer.emplace(*options.realtime, options.hfclk, machine.cpu().cycles());
        server.pace = [&pacer](Cycles now) { pacer->wait_for(now); };
    }
    const gdb::ServerResult result = gdb::serve(machine, server);
    std::fflush(stdout);
    switch (result.end) {
        case gdb::ServerResult::End::Program:
            return exit_status(machine, options, result.outcome);
        case gdb::ServerResult::End::Killed:
            std::fprintf(stderr, "nwsim: the debugger ended the run\n");
            return kExitDebuggerEnded;
        case gdb::ServerResult::End::Lost:
            std::fprintf(stderr, "nwsim: the debugger's connection was lost\n");
            return kExitDebuggerEnded;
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
            std::fprintf(stderr, "nwsim: cannot write trace file '%s'\n", options.trace->c_str());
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
    console.set_output([](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    });
    console.set_error_output(
        [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
    if (options.until) {
        console.watch_for(*options.until, [&machine] { machine->cpu().request_stop(); });
    }
    // Input from a file or a pipe is read whole and put on the line at once, so that runs are
    // deterministic; a terminal's input is passed on while the program runs.
    const bool terminal = isatty(STDIN_FILENO);
    if (!terminal && !options.script) {
        std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
        machine->type_into_console(input);
    }
    machine->factory_record() = options.factory;
    machine->load(image);
    if (options.flash_file) {
        if (!load_flash_file(*machine, *options.flash_file, error)) {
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

    const Cycles limit = options.max_ms ? cycles_in(*options.max_ms, options.hfclk) : kNever;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    if (options.script) {
        status = run_script(*machine, options, limit);
    } else if (options.gdb_port) {
        status = run_with_debugger(*machine, options, limit, terminal);
    } else {
        std::optional<Pacer> pacer;
        if (options.realtime) {
            pacer.emplace(*options.realtime, options.hfclk, machine->cpu().cycles());
        }
        const RunOutcome outcome =
            terminal
                ? run_with_terminal_input(*machine, limit, options.hfclk, pacer ? &*pacer : nullptr)
            : pacer ? run_paced(*machine, limit, options.hfclk, *pacer)
                    : machine->run(limit);
        std::fflush(stdout);
        status = exit_status(*machine, options, outcome);
    }
    const double host_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);
    views.vcd.reset();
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
        std::fprintf(stderr, "nwsim: cannot write trace file '%s' (the trace is incomplete)\n",
                     options.trace->c_str());
        return kExitBadInput;
    }
    return status;
}

}  // namespace nwsim::cli
