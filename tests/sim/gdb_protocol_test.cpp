// The GDB remote protocol without a socket: packet framing against malformed input, and the
// command handling against a recording target. (tests/e2e/gdb_session.sh drives the real server
// with gdb-multiarch.)
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "machine_target.h"
#include "nwsim/register_table.h"
#include "packet.h"
#include "session.h"

namespace nwsim::gdb {
namespace {

using Kind = PacketEvent::Kind;

// "$payload#xx" with the checksum of the bytes as given (no escaping).
std::string raw_packet(const std::string &payload) {
    unsigned sum = 0;
    for (const char c : payload) {
        sum += static_cast<unsigned char>(c);
    }
    char checksum[4];
    std::snprintf(checksum, sizeof checksum, "%02x", sum & 0xFF);
    return "$" + payload + "#" + checksum;
}

std::vector<PacketEvent> read_all(const std::vector<std::string> &chunks) {
    PacketReader reader;
    std::vector<PacketEvent> events;
    for (const std::string &chunk : chunks) {
        reader.feed(chunk, events);
    }
    return events;
}

TEST(GdbPacketReader, MalformedAndSplitInput) {
    struct Case {
        const char *what;
        std::vector<std::string> chunks;
        std::vector<Kind> kinds;
        std::vector<std::string> payloads;  // of the Packet events, in order
    };
    const std::string too_long(kMaxPacket + 1, 'a');
    const std::vector<Case> cases = {
        {"plain packet", {"$g#67"}, {Kind::Packet}, {"g"}},
        {"wrong checksum", {"$g#68"}, {Kind::Corrupt}, {}},
        {"checksum not hex", {"$g#zz"}, {Kind::Corrupt}, {}},
        {"checksum with one digit, then a new packet", {"$g#6$?#3f"}, {Kind::Corrupt}, {}},
        {"split across reads",
         {"$m1000", "0000,4", "#", "4", "e"},
         {Kind::Packet},
         {"m10000000,4"}},
        {"interrupt, acks and noise between packets",
         {"\x03+-xyz\r\n"},
         {Kind::Interrupt, Kind::Ack, Kind::Nack},
         {}},
        {"noise before a packet", {"garbage" + raw_packet("?")}, {Kind::Packet}, {"?"}},
        {"'$' inside a packet restarts it", {"$abc" + raw_packet("?")}, {Kind::Packet}, {"?"}},
        {"escape undone", {raw_packet("X0,1:}]")}, {Kind::Packet}, {"X0,1:}"}},
        {"trailing escape", {raw_packet("X0,1:}")}, {Kind::Corrupt}, {}},
        {"too long", {raw_packet(too_long)}, {Kind::Corrupt}, {}},
        {"empty packet", {"$#00"}, {Kind::Packet}, {""}},
        {"interrupt byte inside a packet is payload",
         {raw_packet("a\x03")},
         {Kind::Packet},
         {"a\x03"}},
        {"two packets in one read",
         {raw_packet("g") + raw_packet("?")},
         {Kind::Packet, Kind::Packet},
         {"g", "?"}},
        {"unfinished packet", {"$g#6"}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto events = read_all(c.chunks);
        std::vector<Kind> kinds;
        std::vector<std::string> payloads;
        for (const PacketEvent &e : events) {
            kinds.push_back(e.kind);
            if (e.kind == Kind::Packet) {
                payloads.push_back(e.payload);
            }
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(payloads, c.payloads);
    }
}

TEST(GdbPacketReader, FramedPayloadComesBackUnchanged) {
    const std::string payload = "l<a>$#}*\x7f\x01";
    const auto events = read_all({frame(payload)});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Packet);
    EXPECT_EQ(events[0].payload, payload);
    EXPECT_EQ(frame("OK"), "$OK#9a");
}

// A target with 64 bytes of memory at 0x10000000 that records what it is asked.
class RecordingTarget final : public Target {
  public:
    std::uint32_t read_register(unsigned n) override { return registers[n]; }
    void write_register(unsigned n, std::uint32_t value) override { registers[n] = value; }
    bool read_memory(std::uint32_t address, std::span<std::uint8_t> bytes) override {
        if (address < kBase || address + bytes.size() > kBase + memory.size()) {
            return false;
        }
        std::copy_n(memory.begin() + (address - kBase), bytes.size(), bytes.begin());
        return true;
    }
    bool write_memory(std::uint32_t address, std::span<const std::uint8_t> bytes) override {
        if (address < kBase || address + bytes.size() > kBase + memory.size()) {
            return false;
        }
        std::copy(bytes.begin(), bytes.end(), memory.begin() + (address - kBase));
        return true;
    }
    bool insert_breakpoint(std::uint32_t address) override {
        calls.push_back("break " + std::to_string(address));
        return true;
    }
    bool remove_breakpoint(std::uint32_t address) override {
        calls.push_back("unbreak " + std::to_string(address));
        return true;
    }
    bool insert_watchpoint(std::uint32_t address, std::uint32_t size,
                           core::WatchKind kind) override {
        calls.push_back("watch " + std::to_string(address) + " " + std::to_string(size) + " " +
                        std::to_string(kind));
        return true;
    }
    bool remove_watchpoint(std::uint32_t, std::uint32_t, core::WatchKind) override { return false; }
    std::string monitor(std::string_view command) override {
        calls.push_back("monitor " + std::string(command));
        return command == "quiet" ? "" : "said " + std::string(command) + "\n";
    }
    std::string memory_map() override { return "<memory-map/>"; }
    void restart() override { calls.push_back("restart"); }

    static constexpr std::uint32_t kBase = 0x10000000;
    std::uint32_t registers[kRegisterCount] = {};
    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(64);
    std::vector<std::string> calls;
};

TEST(GdbSession, MalformedCommandsGetErrorsOrTheEmptyReply) {
    const std::map<std::string, std::string> replies = {
        {"m", "E01"},
        {"m10000000", "E01"},
        {"m10000000,zz", "E01"},
        {"m123456789,4", "E01"},
        {"m10000000,8000", "E01"},  // longer than a packet can carry
        {"m20000000,4", "E01"},     // not readable
        {"M10000000,2:00", "E01"},  // length and data disagree
        {"M10000000,1:0g", "E01"},
        {"M10000000,1", "E01"},
        {"X10000000,2:a", "E01"},
        {"p99", "E01"},
        {"p", "E01"},
        {"P0=123", "E01"},
        {"Pzz=00000000", "E01"},
        {"P0", "E01"},
        {"G00", "E01"},
        {"Gzz", "E01"},
        {"Z0", "E01"},
        {"Z2,10000000", "E01"},
        {"Z0,zz,2", "E01"},
        {"Z9,0,2", ""},
        {"cxyz", "E01"},
        {"C05;zz", "E01"},
        {"qXfer:features:read:other.xml:0,10", "E00"},
        {"qXfer:features:read:target.xml:0", "E01"},
        {"qXfer:features:read:target.xml:100000,10", "l"},
        {"qUnknown", ""},
        {"vCont?", ""},
        {"\xff\x01junk", ""},
        {"", ""},
    };
    RecordingTarget target;
    Session session(target);
    for (const auto &[packet, reply] : replies) {
        SCOPED_TRACE(packet);
        const Response response = session.handle(packet);
        ASSERT_TRUE(response.reply.has_value());
        EXPECT_EQ(*response.reply, reply);
        EXPECT_EQ(response.action, Action::None);
    }
    EXPECT_TRUE(target.calls.empty());
}

TEST(GdbSession, RegistersMemoryAndBreakpointsReachTheTarget) {
    RecordingTarget target;
    Session session(target);
    target.registers[kPc] = 0x11001234;
    target.registers[kControl] = 2;
    const std::string all = *session.handle("g").reply;
    ASSERT_EQ(all.size(), 8u * kRegisterCount);
    EXPECT_EQ(all.substr(8 * kPc, 8), "34120011");  // little-endian, as the core stores it
    EXPECT_EQ(*session.handle("p14").reply, "02000000");

    EXPECT_EQ(*session.handle("P3=efbeadde").reply, "OK");
    EXPECT_EQ(target.registers[3], 0xdeadbeefu);
    EXPECT_EQ(*session.handle("M10000004,3:a1b2c3").reply, "OK");
    EXPECT_EQ(*session.handle("m10000003,5").reply, "00a1b2c300");
    // 'X' data arrives with escapes undone by the reader: raw bytes.
    EXPECT_EQ(*session.handle(std::string("X10000010,2:}\x01", 14)).reply, "OK");
    EXPECT_EQ(*session.handle("m10000010,2").reply, "7d01");

    EXPECT_EQ(*session.handle("Z0,11001000,2").reply, "OK");
    EXPECT_EQ(*session.handle("Z1,11001002,2").reply, "OK");
    EXPECT_EQ(*session.handle("Z2,10000020,4").reply, "OK");
    EXPECT_EQ(*session.handle("Z4,10000024,1").reply, "OK");
    EXPECT_EQ(*session.handle("z0,11001000,2").reply, "OK");
    EXPECT_EQ(*session.handle("z3,10000020,4").reply, "E01");  // never set
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"break 285216768", "break 285216770", "watch 268435488 4 1",
                                        "watch 268435492 1 3", "unbreak 285216768"}));

    const Response resume = session.handle("c11002000");
    EXPECT_FALSE(resume.reply.has_value());
    EXPECT_EQ(resume.action, Action::Continue);
    EXPECT_EQ(target.registers[kPc], 0x11002000u);
    EXPECT_EQ(session.handle("s").action, Action::Step);
    EXPECT_EQ(session.handle("S05").action, Action::Step);
    EXPECT_EQ(session.handle("k").action, Action::Kill);
    EXPECT_EQ(session.handle("D").action, Action::Detach);
}

TEST(GdbSession, StopRepliesAndTheTargetDescription) {
    RecordingTarget target;
    Session session(target);
    EXPECT_EQ(session.stop_reply({StopEvent::Kind::Exited, 7, std::nullopt}), "W07");
    EXPECT_EQ(session.stop_reply({StopEvent::Kind::Exited, 0x17c, std::nullopt}), "W7c");
    const core::WatchHit hit{0x10000100, core::kWatchWrite, true};
    EXPECT_EQ(session.stop_reply({StopEvent::Kind::Signal, kSigTrap, hit}),
              "T05thread:1;watch:10000100;");
    EXPECT_EQ(*session.handle("?").reply, "T05thread:1;watch:10000100;");
    const core::WatchHit read_hit{0x10000104, core::kWatchRead, false};
    EXPECT_EQ(session.stop_reply({StopEvent::Kind::Signal, kSigTrap, read_hit}),
              "T05thread:1;rwatch:10000104;");
    EXPECT_EQ(session.stop_reply({StopEvent::Kind::Signal, kSigInt, std::nullopt}), "T02thread:1;");

    // Read in small pieces, the description comes back whole.
    std::string xml;
    for (std::uint32_t offset = 0;; offset += 100) {
        char request[64];
        std::snprintf(request, sizeof request, "qXfer:features:read:target.xml:%x,64", offset);
        const std::string reply = *session.handle(request).reply;
        ASSERT_FALSE(reply.empty());
        xml += reply.substr(1);
        if (reply[0] == 'l') {
            break;
        }
        ASSERT_EQ(reply[0], 'm');
        ASSERT_EQ(reply.size(), 101u);
    }
    EXPECT_EQ(xml, kTargetXml);
    EXPECT_NE(session.handle("qSupported:swbreak+").reply->find("qXfer:features:read+"),
              std::string::npos);
    EXPECT_FALSE(session.no_ack_mode());
    EXPECT_EQ(*session.handle("QStartNoAckMode").reply, "OK");
    EXPECT_TRUE(session.no_ack_mode());
}

TEST(GdbSession, MonitorCommandsMemoryMapAndRunningAgain) {
    RecordingTarget target;
    Session session(target);
    EXPECT_EQ(*session.handle("qRcmd," + to_hex(std::string_view("regs UART0"))).reply,
              to_hex(std::string_view("said regs UART0\n")));
    EXPECT_EQ(*session.handle("qRcmd," + to_hex(std::string_view("quiet"))).reply, "OK");
    EXPECT_EQ(*session.handle("qRcmd,7").reply, "E01");
    EXPECT_EQ(*session.handle("qXfer:memory-map:read::0,400").reply, "l<memory-map/>");
    EXPECT_EQ(*session.handle("qXfer:memory-map:read::1,3").reply, "mmem");
    EXPECT_NE(session.handle("qSupported").reply->find("qXfer:memory-map:read+"),
              std::string::npos);

    // GDB loads a flash region with vFlash packets; an erase leaves 0xFF.
    EXPECT_EQ(*session.handle("vFlashErase:10000000,4").reply, "OK");
    EXPECT_EQ(*session.handle(std::string("vFlashWrite:10000001:") + "\x12}").reply, "OK");
    EXPECT_EQ(*session.handle("vFlashDone").reply, "OK");
    EXPECT_EQ(*session.handle("m10000000,4").reply, "ff127dff");
    EXPECT_EQ(*session.handle("vFlashErase:30000000,4").reply, "E01");

    EXPECT_FALSE(session.extended());
    EXPECT_EQ(*session.handle("!").reply, "OK");
    EXPECT_TRUE(session.extended());
    const Response run = session.handle("vRun;2f746d702f61");
    EXPECT_EQ(*run.reply, "T05thread:1;");
    EXPECT_EQ(run.action, Action::Restart);
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"monitor regs UART0", "monitor quiet", "restart"}));
}

// The monitor on the real chip: registers by their description names, with values read as the
// core reads them, except where a read would change the block.
TEST(GdbMachineTarget, MonitorShowsRegistersByNameAndTheMemoryMap) {
    Machine machine;
    MachineTarget target(machine);
    // UART0 out of reset and clocked (write-enabled bit 0 and bit 4), then TCR: 8 data bits.
    core::Cpu &cpu = machine.cpu();
    ASSERT_TRUE(cpu.write_memory(*register_address("CPR_RSTCTL_SUBRST_SW"), 4, 0x00010001));
    ASSERT_TRUE(cpu.write_memory(*register_address("CPR_CTLAPBCLKEN_GRCTL"), 4, 0x00100010));
    ASSERT_TRUE(cpu.write_memory(*register_address("UART0.UART_TCR"), 4, 0x3));
    const std::string block = target.monitor("regs uart0");
    EXPECT_NE(block.find("\nUART_TCR = 0x00000003\n"), std::string::npos) << block;
    EXPECT_NE(block.find("UART_RBR: not read"), std::string::npos) << block;
    EXPECT_NE(block.find("UART_DLL: not read"), std::string::npos)
        << block;  // shares RBR's address
    EXPECT_NE(block.find("UART_THR: write-only"), std::string::npos) << block;
    EXPECT_EQ(block.find("UART1"), std::string::npos) << block;

    const std::string one = target.monitor("regs UART0.UART_TCR");
    EXPECT_EQ(one.substr(0, one.find('\n')), "UART_TCR = 0x00000003");
    EXPECT_NE(one.find("\n  dlab [7] = 0\n"), std::string::npos) << one;
    EXPECT_NE(one.find(" [1:0] = 0x3\n"), std::string::npos) << one;

    for (const char *wrong : {"regs NOPE", "regs UART0.NOPE", "regs", "frobnicate"}) {
        SCOPED_TRACE(wrong);
        const std::string reply = target.monitor(wrong);
        EXPECT_TRUE(reply.starts_with("no block named 'NOPE'") ||
                    reply.starts_with("UART0 has no register named 'NOPE'") ||
                    reply.starts_with("unknown monitor command"))
            << reply;
    }
    EXPECT_NE(target.monitor("help").find("monitor regs BLOCK.REG"), std::string::npos);

    const std::string map = target.memory_map();
    EXPECT_NE(map.find("<memory type=\"flash\" start=\"0x11000000\" length=\"0x80000\">"),
              std::string::npos)
        << map;
    EXPECT_NE(map.find("<memory type=\"ram\" start=\"0x10000000\" length=\"0x10000\"/>"),
              std::string::npos);
    EXPECT_NE(map.find("<memory type=\"ram\" start=\"0x40010000\" length=\"0x100\"/>"),
              std::string::npos);

    // A reset brings the core back to the reset vector, halted.
    machine.cpu().set_reg(kPc, 0x10000000);
    target.monitor("reset halt");
    EXPECT_NE(machine.cpu().pc(), 0x10000000u);
}

}  // namespace
}  // namespace nwsim::gdb
