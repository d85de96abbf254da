// libFuzzer target: arbitrary bytes as a raw application (vector table first), booted and run for a
// few thousand cycles. Whatever the code does, the machine ends in one of its outcomes.
#include <cstdint>
#include <span>

#include "nwsim/machine/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace nwsim;
    if (size == 0 || size > 4096) {
        return 0;
    }
    static Machine *machine = new Machine();  // one machine: construction dominates otherwise
    machine->load(parse_bin_image(std::span(data, size)));
    machine->reset();
    machine->run(machine->cpu().cycles() + 20000);
    return 0;
}
