// Driver tests: the pins a driver set the direction of, read from the recorded bus traffic (the
// write-enable bits of the GPIO_PORT_DDR stores), in the order they were configured.
#pragma once

#include <string>
#include <vector>

#include "nwsim/register_table.h"
#include "nwsim/trace.h"

namespace nwtest {

inline std::vector<unsigned> routed_pins(const nwsim::Trace &trace) {
    std::vector<unsigned> pins;
    for (const nwsim::BusAccess &a : trace.accesses()) {
        const std::string name = nwsim::register_name(a.address, a.write);
        if (!a.write || name.rfind("GPIO_PORT_DDR(", 0) != 0) {
            continue;
        }
        const unsigned port = static_cast<unsigned>(name[14] - '0');
        for (unsigned bit = 0; bit < 16; ++bit) {
            if ((a.value >> (16 + bit)) & 1U) {
                pins.push_back(port * 16 + bit);
            }
        }
    }
    return pins;
}

}  // namespace nwtest
