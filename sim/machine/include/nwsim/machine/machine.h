// The nw40xx machine: the chip (clock, bus, RAM, peripheral blocks), the system control space, the
// Cortex-M0 core and the serial NOR flash behind the execute-in-place window.
//
// The console is a serial terminal on the board (UartConsole: by default on pins 18 and 19 at
// 115200 baud, where the examples route UART0): what the chip sends on the listen pin goes to
// console() (with semihosting output), and type_into_console() sends bytes on the other pin.
//
// Boot is that of the chip's boot ROM: SP and PC from the application's vector table at 0x11001000.
// Exceptions take their vectors from 0x11001000 until CPR_REMAP_CTRL (0x4000013C) has its remap bit
// (0) set; from then on from remap_base (bits 31:12), which the start-up code points at RAM.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "composition/chip_builder.h"
#include "nwsim/chip.h"
#include "nwsim/core/cpu.h"
#include "nwsim/core/semihosting.h"
#include "nwsim/machine/console.h"
#include "devices/board_device.h"
#include "devices/factory_record.h"
#include "devices/uart_console.h"
#include "nwsim/machine/image.h"
#include "nwsim/serial_flash.h"
#include "nwsim/scs/system_control.h"

namespace nwsim {

inline constexpr std::uint32_t kBootVectorTable = kXipBase + kApplicationOffset;
inline constexpr std::uint32_t kRemapCtrl = 0x4000013C;

enum class RunOutcome : std::uint8_t {
    TextSeen,      // the watched console text appeared
    Exited,        // semihosting exit; see exit_status()
    TimeLimit,     // virtual-time limit reached
    Lockup,        // unrecoverable fault; see cpu().dump() and cpu().lockup_reason()
    SleepForever,  // asleep with nothing that could wake the core
    Halted,        // a breakpoint, a watchpoint or cpu().halt() (debugger, scenario script)
};

class Machine {
  public:
    Machine();
    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;

    Chip &chip() { return chip_; }
    SystemControl &scs() { return *scs_; }
    core::Cpu &cpu() { return *cpu_; }
    SerialFlash &flash() { return chip_.program_flash(); }
    Console &console() { return console_; }

    // Erases the flash and clears RAM, writes the factory record (both copies), then the image's
    // flash contents and RAM segments (an image reaching the record's place overwrites it).
    void load(const Image &image);
    // The record load() writes; a valid one with the default values unless changed.
    FactoryRecord &factory_record() { return factory_record_; }
    // Power-on reset: every model and the core; the core boots from 0x11001000.
    void reset();

    // Bytes for the console to send; they wait until a UART of the chip listens on its pin.
    void type_into_console(std::string_view bytes);
    // Moves the console to other pins or another baud rate (typed bytes not sent yet are lost).
    void set_console(UartConsole::Pins pins);
    UartConsole &console_device() { return *console_device_; }
    // A device on the board, kept for the machine's lifetime.
    BoardDevice &add_device(std::unique_ptr<BoardDevice> device) {
        devices_.push_back(std::move(device));
        return *devices_.back();
    }
    // Writes what the devices keep across runs (end of a run); false and `error` at the first
    // that fails.
    bool save_devices(std::string &error);

    // For the flash controller's model: while false, the core's reads and fetches in the flash
    // window are bus errors, so code that must run from RAM is caught when it does not.
    void set_flash_window_readable(bool readable) { chip_.set_flash_window_readable(readable); }

    // Base of the vector table in use, from CPR_REMAP_CTRL.
    std::uint32_t vector_table_base();

    // Runs until `cycle_limit` (absolute, in core cycles) or another outcome.
    RunOutcome run(Cycles cycle_limit = kNever);
    int exit_status() const { return cpu_->exit_status(); }
    // Resets since the machine was made, other than reset() calls: in all and by cause
    // ("watchdog", "system reset request").
    std::uint64_t resets() const { return resets_; }
    const std::map<std::string, std::uint64_t> &resets_by_cause() const { return reset_causes_; }

  private:
    Chip chip_{ChipBuilder::board()};
    Subscription scs_hold_;  // the core runs on the system control model
    SystemControl *scs_;
    Console console_;
    core::Semihosting semihosting_;
    std::unique_ptr<core::Cpu> cpu_;
    std::unique_ptr<UartConsole> console_device_;
    std::vector<std::unique_ptr<BoardDevice>> devices_;
    // Performs a reset a block or the core asked for, and counts it.
    void perform_requested_reset();

    Subscription reset_subscription_;
    std::optional<ResetScope> requested_scope_;
    std::string requested_cause_;
    std::uint64_t resets_ = 0;
    FactoryRecord factory_record_;
    std::map<std::string, std::uint64_t> reset_causes_;
};

}  // namespace nwsim
