// A Value Change Dump of the chip's signals while it runs, for a waveform viewer (GTKWave): every
// pin (gpio0 ... gpio47), every device interrupt line (irq0_BLE ... irq31_CAN) and the internal
// signals the models expose (PWM timers), with the time in picoseconds of virtual time. Starts
// with every signal's current level at the current time; each change is written as it happens.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class VcdWriter {
  public:
    VcdWriter(Chip &chip, std::ostream &out);
    ~VcdWriter();
    VcdWriter(const VcdWriter &) = delete;
    VcdWriter &operator=(const VcdWriter &) = delete;

  private:
    void change(const std::string &id, bool level);
    std::uint64_t picoseconds(Cycles cycles) const;

    Chip &chip_;
    std::ostream &out_;
    std::uint64_t last_time_ = 0;
    bool time_written_ = false;
    std::vector<std::string> pin_ids_;
    std::vector<std::string> irq_ids_;
    std::vector<std::string> probe_ids_;
    Subscription pins_;
    Subscription irqs_;
    Subscription probes_;
};

}  // namespace nwsim
