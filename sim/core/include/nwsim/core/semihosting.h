// ARM semihosting on BKPT 0xAB, as test programs use it to print and to end without any peripheral:
// operation in R0, parameter (or parameter block address) in R1, result in R0.
//   SYS_WRITEC (0x03)  character at [R1]
//   SYS_WRITE0 (0x04)  NUL-terminated string at R1
//   SYS_WRITE  (0x05)  block {handle, data, length}; handles 1 and 2 are stdout and stderr; R0 =
//   bytes
//                      not written (0, or the whole length for any other handle)
//   SYS_EXIT   (0x18)  R1 = reason: ADP_Stopped_ApplicationExit (0x20026) exits with 0, others with
//   1 SYS_EXIT_EXTENDED (0x20)  block {reason, subcode}: exits with the subcode
// Any other operation returns -1 in R0.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "nwsim/core/cpu.h"

namespace nwsim::core {

class Semihosting final : public SemihostingHandler {
  public:
    static constexpr std::uint32_t kWriteC = 0x03;
    static constexpr std::uint32_t kWrite0 = 0x04;
    static constexpr std::uint32_t kWrite = 0x05;
    static constexpr std::uint32_t kExit = 0x18;
    static constexpr std::uint32_t kExitExtended = 0x20;
    static constexpr std::uint32_t kApplicationExit = 0x20026;

    // `output(stream, text)`: stream 1 is standard output, 2 standard error.
    using Output = std::function<void(int stream, std::string_view text)>;
    explicit Semihosting(Output output) : output_(std::move(output)) {}

    void semihosting_call(Cpu &cpu) override;

  private:
    Output output_;
};

}  // namespace nwsim::core
