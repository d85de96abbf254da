#include "session.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "packet.h"

namespace nwsim::gdb {

const std::string_view kTargetXml = R"(<?xml version="1.0"?>
<!DOCTYPE target SYSTEM "gdb-target.dtd">
<target version="1.0">
  <architecture>arm</architecture>
  <feature name="org.gnu.gdb.arm.m-profile">
    <reg name="r0" bitsize="32" regnum="0"/>
    <reg name="r1" bitsize="32"/>
    <reg name="r2" bitsize="32"/>
    <reg name="r3" bitsize="32"/>
    <reg name="r4" bitsize="32"/>
    <reg name="r5" bitsize="32"/>
    <reg name="r6" bitsize="32"/>
    <reg name="r7" bitsize="32"/>
    <reg name="r8" bitsize="32"/>
    <reg name="r9" bitsize="32"/>
    <reg name="r10" bitsize="32"/>
    <reg name="r11" bitsize="32"/>
    <reg name="r12" bitsize="32"/>
    <reg name="sp" bitsize="32" type="data_ptr"/>
    <reg name="lr" bitsize="32"/>
    <reg name="pc" bitsize="32" type="code_ptr"/>
    <reg name="xpsr" bitsize="32" regnum="16"/>
  </feature>
  <feature name="org.gnu.gdb.arm.m-system">
    <reg name="msp" bitsize="32" regnum="17" type="data_ptr"/>
    <reg name="psp" bitsize="32" type="data_ptr"/>
    <reg name="primask" bitsize="32"/>
    <reg name="control" bitsize="32"/>
  </feature>
</target>
)";

namespace {

constexpr const char *kError = "E01";

// Splits "a,b" (or "a,b:rest") into two hex numbers; nullopt if malformed.
std::optional<std::pair<std::uint32_t, std::uint32_t>> address_and_length(std::string_view args) {
    const auto comma = args.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto address = parse_hex32(args.substr(0, comma));
    const auto length = parse_hex32(args.substr(comma + 1));
    if (!address || !length) {
        return std::nullopt;
    }
    return std::pair{*address, *length};
}

// A qXfer read of `document`: "offset,length" gives the part; 'l' marks the last one.
std::string transfer(std::string_view document, std::string_view args) {
    const auto range = address_and_length(args);
    if (!range) {
        return kError;
    }
    const auto [offset, length] = *range;
    if (offset >= document.size()) {
        return "l";
    }
    const std::size_t count =
        std::min<std::size_t>({length, document.size() - offset, kMaxPacket / 2});
    const bool last = offset + count >= document.size();
    std::string reply(1, last ? 'l' : 'm');
    reply.append(document.data() + offset, count);
    return reply;
}

}  // namespace

Response Session::handle(std::string_view packet) {
    if (packet.empty()) {
        return {std::string(), Action::None};
    }
    const char command = packet[0];
    const std::string_view args = packet.substr(1);
    switch (command) {
        case '?':
            return {last_stop_, Action::None};
        case 'g':
            return {read_registers(), Action::None};
        case 'G':
            return {write_registers(args), Action::None};
        case 'p': {
            const auto n = parse_hex32(args);
            if (!n || *n >= kRegisterCount) {
                return {kError, Action::None};
            }
            return {le_word_hex(target_.read_register(*n)), Action::None};
        }
        case 'P': {
            const auto eq = args.find('=');
            const auto n = parse_hex32(args.substr(0, eq));
            const auto bytes =
                eq == std::string_view::npos ? std::nullopt : from_hex(args.substr(eq + 1));
            if (!n || *n >= kRegisterCount || !bytes || bytes->size() != 4) {
                return {kError, Action::None};
            }
            const auto &b = *bytes;
            target_.write_register(
                *n, b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
            return {"OK", Action::None};
        }
        case 'm':
            return {read_memory(args), Action::None};
        case 'M':
            return {write_memory(args, false), Action::None};
        case 'X':
            return {write_memory(args, true), Action::None};
        case 'c':
        case 's':
        case 'C':
        case 'S': {
            // "c[addr]", or "C sig[;addr]": the signal is not delivered (there are none to give).
            std::string_view address = args;
            if (command == 'C' || command == 'S') {
                const auto semicolon = args.find(';');
                address = semicolon == std::string_view::npos ? std::string_view()
                                                              : args.substr(semicolon + 1);
            }
            if (!address.empty()) {
                const auto pc = parse_hex32(address);
                if (!pc) {
                    return {kError, Action::None};
                }
                target_.write_register(kPc, *pc);
            }
            const bool step = command == 's' || command == 'S';
            return {std::nullopt, step ? Action::Step : Action::Continue};
        }
        case 'Z':
        case 'z':
            return {breakpoint(args, command == 'Z'), Action::None};
        case 'D':
            return {"OK", Action::Detach};
        case 'k':
            return {std::nullopt, Action::Kill};
        case 'H':
        case 'T':
            return {"OK", Action::None};
        case '!':
            extended_ = true;
            return {"OK", Action::None};
        case 'v':
            if (packet.starts_with("vKill")) {
                has_program_ = false;
                return {"OK", Action::Kill};
            }
            if (packet.starts_with("vRun")) {
                // The program is the one nwsim was given; a file name or arguments change nothing.
                target_.restart();
                has_program_ = true;
                StopEvent stop;
                return {stop_reply(stop), Action::Restart};
            }
            if (packet.starts_with("vFlash")) {
                return {flash(packet), Action::None};
            }
            return {std::string(), Action::None};
        case 'q':
        case 'Q':
            return {query(packet), Action::None};
        default:
            return {std::string(), Action::None};  // not supported: the empty reply
    }
}

std::string Session::query(std::string_view packet) {
    if (packet.starts_with("qSupported")) {
        char reply[96];
        std::snprintf(reply, sizeof reply,
                      "PacketSize=%zx;qXfer:features:read+;qXfer:memory-map:read+;"
                      "QStartNoAckMode+",
                      kMaxPacket);
        return reply;
    }
    if (packet == "QStartNoAckMode") {
        no_ack_ = true;
        return "OK";
    }
    if (packet.starts_with("qXfer:features:read:target.xml:")) {
        return transfer(kTargetXml, packet.substr(31));
    }
    if (packet.starts_with("qXfer:features:read:")) {
        return "E00";  // no other annex
    }
    if (packet.starts_with("qXfer:memory-map:read::")) {
        return transfer(target_.memory_map(), packet.substr(23));
    }
    if (packet.starts_with("qRcmd,")) {
        return monitor(packet.substr(6));
    }
    if (packet == "qAttached") {
        return "0";  // as if GDB had started the program: quitting GDB ends the run
    }
    if (packet == "qC") {
        return "QC1";
    }
    if (packet == "qfThreadInfo") {
        return has_program_ ? "m1" : "l";
    }
    if (packet == "qsThreadInfo") {
        return "l";
    }
    if (packet.starts_with("qSymbol")) {
        return "OK";
    }
    return std::string();
}

std::string Session::monitor(std::string_view hex) {
    const auto bytes = from_hex(hex);
    if (!bytes) {
        return kError;
    }
    const std::string output = target_.monitor(
        std::string_view(reinterpret_cast<const char *>(bytes->data()), bytes->size()));
    return output.empty() ? "OK" : to_hex(output);
}

// GDB writes a "flash" region of the memory map (load) with vFlashErase, vFlashWrite and
// vFlashDone. An erase leaves the bytes 0xFF, as the flash's own erase does.
std::string Session::flash(std::string_view packet) {
    if (packet.starts_with("vFlashErase:")) {
        const auto range = address_and_length(packet.substr(12));
        if (!range) {
            return kError;
        }
        const std::vector<std::uint8_t> erased(range->second, 0xFF);
        return target_.write_memory(range->first, erased) ? "OK" : kError;
    }
    if (packet.starts_with("vFlashWrite:")) {
        const std::string_view args = packet.substr(12);
        const auto colon = args.find(':');
        const auto address =
            colon == std::string_view::npos ? std::nullopt : parse_hex32(args.substr(0, colon));
        if (!address) {
            return kError;
        }
        const std::string_view data = args.substr(colon + 1);
        const std::vector<std::uint8_t> bytes(data.begin(), data.end());
        return target_.write_memory(*address, bytes) ? "OK" : kError;
    }
    if (packet == "vFlashDone") {
        return "OK";
    }
    return std::string();
}

std::string Session::read_registers() {
    std::string out;
    for (unsigned n = 0; n < kRegisterCount; ++n) {
        out += le_word_hex(target_.read_register(n));
    }
    return out;
}

std::string Session::write_registers(std::string_view hex) {
    const auto bytes = from_hex(hex);
    if (!bytes || bytes->size() < 4 * 16 || bytes->size() % 4 != 0) {
        return kError;
    }
    const auto &b = *bytes;
    const unsigned count = std::min<unsigned>(kRegisterCount, b.size() / 4);
    for (unsigned n = 0; n < count; ++n) {
        const std::size_t i = 4 * n;
        target_.write_register(
            n, b[i] | b[i + 1] << 8 | b[i + 2] << 16 | static_cast<std::uint32_t>(b[i + 3]) << 24);
    }
    return "OK";
}

std::string Session::read_memory(std::string_view args) {
    const auto range = address_and_length(args);
    if (!range || range->second > kMaxPacket / 2) {
        return kError;
    }
    std::vector<std::uint8_t> bytes(range->second);
    if (!target_.read_memory(range->first, bytes)) {
        return kError;
    }
    return to_hex(bytes);
}

std::string Session::write_memory(std::string_view args, bool binary) {
    const auto colon = args.find(':');
    if (colon == std::string_view::npos) {
        return kError;
    }
    const auto range = address_and_length(args.substr(0, colon));
    const std::string_view data = args.substr(colon + 1);
    // The reader has undone the binary escapes of an 'X' packet already.
    const auto bytes = binary ? std::optional(std::vector<std::uint8_t>(data.begin(), data.end()))
                              : from_hex(data);
    if (!range || !bytes || bytes->size() != range->second) {
        return kError;
    }
    return target_.write_memory(range->first, *bytes) ? "OK" : kError;
}

std::string Session::breakpoint(std::string_view args, bool insert) {
    // "type,address,kind"
    if (args.size() < 2 || args[1] != ',') {
        return kError;
    }
    const char type = args[0];
    const auto range = address_and_length(args.substr(2));
    if (!range) {
        return kError;
    }
    const auto [address, kind] = *range;
    bool ok = false;
    switch (type) {
        case '0':  // software breakpoint
        case '1':  // hardware breakpoint: the same halt in the decoded code
            ok = insert ? target_.insert_breakpoint(address) : target_.remove_breakpoint(address);
            break;
        case '2':
        case '3':
        case '4': {
            const core::WatchKind watch = type == '2'   ? core::kWatchWrite
                                          : type == '3' ? core::kWatchRead
                                                        : core::kWatchAccess;
            ok = insert ? target_.insert_watchpoint(address, kind, watch)
                        : target_.remove_watchpoint(address, kind, watch);
            break;
        }
        default:
            return std::string();  // unknown type: not supported
    }
    return ok ? "OK" : kError;
}

std::string Session::stop_reply(const StopEvent &event) {
    char reply[64];
    if (event.kind == StopEvent::Kind::Exited) {
        has_program_ = false;
        std::snprintf(reply, sizeof reply, "W%02x", event.value & 0xFF);
    } else if (event.watch) {
        const char *kind = event.watch->kind == core::kWatchWrite  ? "watch"
                           : event.watch->kind == core::kWatchRead ? "rwatch"
                                                                   : "awatch";
        std::snprintf(reply, sizeof reply, "T%02xthread:1;%s:%x;", event.value & 0xFF, kind,
                      event.watch->address);
    } else {
        std::snprintf(reply, sizeof reply, "T%02xthread:1;", event.value & 0xFF);
    }
    last_stop_ = reply;
    return last_stop_;
}

}  // namespace nwsim::gdb
