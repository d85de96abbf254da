/*
 * Joins the chip, core, console and board devices into one machine and drives it. Blocks and the
 * core ask for resets through the chip; the handler set in the constructor only records the
 * request and stops the core, and run() performs it between two runs of the core. load() does not
 * touch the core, so a reset() has to follow it for the new image to boot.
 */
#include "nwsim/machine/machine.h"

#include <algorithm>

namespace nwsim {

Machine::Machine()
    : scs_hold_(chip_.hold("SCS")),
      scs_(&model<SystemControl>(chip_, "SCS")),
      semihosting_([this](int stream, std::string_view text) {
          if (stream == 2) {
              console_.write_error(text);
          } else {
              console_.write_semihosting(text);
          }
      }),
      cpu_(std::make_unique<core::Cpu>(chip_, *scs_)) {
    cpu_->set_semihosting(&semihosting_);
    cpu_->set_vector_table([this] { return vector_table_base(); });
    set_console(UartConsole::Pins{});
    scs_->set_reset_handler(
        [this] { chip_.request_reset(ResetScope::System, "system reset request"); });
    reset_subscription_ = chip_.on_reset_request([this](ResetScope scope, const char *cause) {
        // Two requests before the core stops: the wider one is performed, under its cause.
        if (!requested_scope_ || scope == ResetScope::System) {
            requested_scope_ = scope;
            requested_cause_ = cause;
        }
        // The reset itself waits for run(), so no model is reset in the middle of the call that
        // asked for it.
        cpu_->request_stop();
    });
    reset();
}

void Machine::load(const Image &image) {
    flash().erase_all();
    write_factory_record(flash(), factory_record_);
    flash().write(0, image.flash);
    std::fill(chip_.ram(), chip_.ram() + kRamSize, 0);
    for (const RamSegment &segment : image.ram) {
        std::copy(segment.bytes.begin(), segment.bytes.end(),
                  chip_.ram() + (segment.address - kRamBase));
    }
    // RAM was filled through a raw pointer, so the chip has to be told that its contents changed.
    chip_.memory_changed(kRamBase, kRamSize);
}

bool Machine::save_devices(std::string &error) {
    for (const auto &device : devices_) {
        if (!device->save(error)) {
            return false;
        }
    }
    return true;
}

void Machine::reset() {
    chip_.reset();
    // Also clears the request perform_requested_reset() is serving; left set, the next stop would
    // reset again.
    requested_scope_.reset();
    cpu_->reset(kBootVectorTable);
}

// RAM keeps its contents; virtual time goes on.
void Machine::perform_requested_reset() {
    const ResetScope scope = *requested_scope_;
    ++resets_;
    ++reset_causes_[requested_cause_];
    if (scope == ResetScope::System) {
        reset();
        return;
    }
    // The narrower reset does not call chip_.reset(), so a remap in CPR_REMAP_CTRL stays: the core
    // boots from flash, while later exceptions still use the remapped table.
    requested_scope_.reset();
    scs_->reset();
    chip_.core().primask = false;
    cpu_->reset(kBootVectorTable);
}

void Machine::type_into_console(std::string_view bytes) {
    console_device_->type(bytes);
}

void Machine::set_console(UartConsole::Pins pins) {
    // Destroys the old console first; the assignment alone would build the new one while the old
    // still existed.
    console_device_.reset();
    console_device_ = std::make_unique<UartConsole>(chip_, pins, [this](std::uint8_t byte) {
        const char c = static_cast<char>(byte);
        console_.write(std::string_view(&c, 1));
    });
}

std::uint32_t Machine::vector_table_base() {
    // Read from the CPR model directly: a vector fetch is no bus access of the program's, so it
    // stays out of the trace.
    const Region *cpr = chip_.bus().region_at(kRemapCtrl);
    const std::uint32_t remap = cpr != nullptr && cpr->peripheral != nullptr
                                    ? cpr->peripheral->read(kRemapCtrl - cpr->base)
                                    : 0;
    // For example, 0x20001001 gives a table at 0x20001000, while 0x20001000 has bit 0 clear and
    // gives 0x11001000.
    return (remap & 1) ? remap & 0xFFFFF000 : kBootVectorTable;
}

// The limit is absolute and virtual time goes on across resets, so looping with the same limit
// does not lengthen the run.
RunOutcome Machine::run(Cycles cycle_limit) {
    for (;;) {
        switch (cpu_->run(cycle_limit)) {
            case core::StopReason::Deadline:
                return RunOutcome::TimeLimit;
            case core::StopReason::Exited:
                return RunOutcome::Exited;
            case core::StopReason::Lockup:
                return RunOutcome::Lockup;
            case core::StopReason::SleepForever:
                return RunOutcome::SleepForever;
            case core::StopReason::Halted:
                return console_.watched_text_seen() ? RunOutcome::TextSeen : RunOutcome::Halted;
            case core::StopReason::Stopped:
                // Tested before the reset, so text printed just ahead of a reset request still
                // ends the run.
                if (console_.watched_text_seen()) {
                    return RunOutcome::TextSeen;
                }
                if (requested_scope_) {
                    perform_requested_reset();
                }
                break;
        }
    }
}

}  // namespace nwsim
