/*
 * Compares recorded bus traffic with a table of expected accesses and gives test fixtures untraced
 * access to registers. The TraceIs overloads all end in the one that takes a trace and a vector,
 * which turns each address into a name before comparing. ChipFixture switches recording on when it
 * is built. peek and poke suspend it around their own access, and run_block is built on those two.
 */
#include "trace_expect.h"

#include <cstdio>
#include <sstream>

#include "nwsim/block_wiring.h"
#include "nwsim/register_table.h"
#include "nwsim/scs/system_control.h"

namespace nwtest {
namespace {

// A lookup that finds no name, or one containing '+', falls back to the address as eight
// upper-case hex digits, so a table entry for such an address must be spelt exactly like that. The
// direction goes into the lookup because reads and writes of one address can have different names.
std::string address_name(const nwsim::BusAccess &a) {
    std::string name = nwsim::register_name(a.address, a.write);
    if (name.empty() || name.find('+') != std::string::npos) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", a.address);
        return text;
    }
    return name;
}

std::string line(char dir, const std::string &reg, std::uint32_t value) {
    char text[128];
    std::snprintf(text, sizeof text, "%c %-28s 0x%08X", dir, reg.c_str(), value);
    return text;
}

}  // namespace

::testing::AssertionResult TraceIs(const nwsim::Trace &trace,
                                   std::initializer_list<ExpectedAccess> expected) {
    // The explicit vector selects the vector overload; passing the list on unchanged would call
    // this function again without end.
    return TraceIs(trace, std::vector<ExpectedAccess>(expected));
}

::testing::AssertionResult TraceIs(nwsim::Chip &chip, const std::vector<ExpectedAccess> &expected) {
    return TraceIs(chip.bus().trace(), expected);
}

::testing::AssertionResult TraceIs(const nwsim::Trace &trace,
                                   const std::vector<ExpectedAccess> &expected) {
    const auto &actual = trace.accesses();
    // Starts past the end of both lists, so the value survives the loop only if no compared pair
    // differs.
    std::size_t first_difference = std::max(actual.size(), expected.size());
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        const ExpectedAccess &e = expected.begin()[i];
        const nwsim::BusAccess &a = actual[i];
        if ((e.dir == W) != a.write || e.reg != address_name(a) || e.value != a.value) {
            first_difference = i;
            break;
        }
    }
    // Equal lengths are required as well: two matching accesses against a table of three leave the
    // index at 3 and still fail.
    if (first_difference == actual.size() && actual.size() == expected.size()) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << "bus traffic differs at access " << first_difference << "\n  expected:\n";
    std::size_t i = 0;
    for (const ExpectedAccess &e : expected) {
        out << (i++ == first_difference ? "  > " : "    ") << line(e.dir, e.reg, e.value) << "\n";
    }
    out << "  actual:\n";
    i = 0;
    for (const nwsim::BusAccess &a : actual) {
        out << (i++ == first_difference ? "  > " : "    ")
            << line(a.write ? 'W' : 'R', address_name(a), a.value) << "\n";
    }
    return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult TraceIs(nwsim::Chip &chip,
                                   std::initializer_list<ExpectedAccess> expected) {
    return TraceIs(chip.bus().trace(), expected);
}

// Recording is on before a derived fixture's constructor runs, so register set-up done there stays
// in the trace until clear_trace.
ChipFixture::ChipFixture(const nwsim::Composition &composition) : chip(composition) {
    chip.bus().trace().enable();
}

std::uint32_t ChipFixture::peek(std::uint32_t address) {
    nwsim::Trace &trace = chip.bus().trace();
    const bool was = trace.enabled();
    // The earlier state is put back at the end, not simply switched on, so a test that had turned
    // recording off keeps it off.
    trace.enable(false);
    std::uint32_t value = 0;
    if (chip.bus().read(address, 4, value) != nwsim::BusStatus::Ok) {
        ADD_FAILURE() << "peek of unmapped address " << address;
    }
    trace.enable(was);
    return value;
}

void ChipFixture::poke(std::uint32_t address, std::uint32_t value) {
    nwsim::Trace &trace = chip.bus().trace();
    const bool was = trace.enabled();
    trace.enable(false);
    // A plain store, bypassing access rules and the block's own behaviour, so a test can set up
    // any register content (neighbours watching the register are told).
    const nwsim::Region *region = chip.bus().region_at(address);
    // The block takes an offset from its region's base. Without a block behind the address the
    // store goes over the bus, whose status exposes an unmapped address.
    if (region != nullptr && region->peripheral != nullptr) {
        region->peripheral->poke(address - region->base, value);
    } else if (chip.bus().write(address, 4, value) != nwsim::BusStatus::Ok) {
        ADD_FAILURE() << "poke of unmapped address " << address;
    }
    trace.enable(was);
}

void ChipFixture::run_block(const char *instance) {
    const nwsim::BlockWiring &wiring = nwsim::wiring_of(instance);
    for (const nwsim::FieldRef &enable : wiring.clocks) {
        // The mask is ORed into the present content, so clocks already enabled for other blocks
        // stay on.
        poke(enable.address, peek(enable.address) | enable.mask);
    }
    for (const nwsim::FieldRef &reset : wiring.resets) {
        poke(reset.address, peek(reset.address) | reset.mask);
    }
}

}  // namespace nwtest
