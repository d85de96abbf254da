/*
 * Turns recorded bus accesses into text, one line per access. The direction of the access goes
 * into the name lookup, since one address can name different registers for reads and writes.
 */
#include "nwsim/trace.h"

#include <cstdio>

#include "nwsim/register_table.h"

namespace nwsim {

std::string format_access(const BusAccess &access) {
    char line[160];
    const std::string name = register_name(access.address, access.write);
    std::snprintf(line, sizeof line, "%c %s (0x%08X) = 0x%08X", access.write ? 'W' : 'R',
                  name.empty() ? "?" : name.c_str(), access.address, access.value);
    return line;
}

std::string Trace::to_string() const {
    std::string text;
    for (const BusAccess &access : accesses_) {
        text += format_access(access);
        text += '\n';
    }
    return text;
}

}  // namespace nwsim
