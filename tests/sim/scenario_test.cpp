// Scenario scripts: the language's errors, and the steps run against the machine with the SPIN
// program (prints "ready", then loops), while a clock event plays the firmware's part on a pin.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "nw_reg_gpio.h"
#include "nwsim/bus.h"
#include "runner.h"

namespace nwsim {
namespace {

// Tests scenario scripts in two stages. The parser tests give script text to parse_script and
// check the resulting steps, or the line, source and message of the error. The ScenarioRun tests
// boot the spin program on a real Machine, then run() parses a script and hands it to a
// ScenarioRunner, which acts on that machine while console text gathers in `output`. Pin events
// must be posted before run(), because it returns only when the whole script has passed or failed.
TEST(ScenarioScript, StepsParseWithTheirLines) {
    ScriptError error;
    const auto script = parse_script(
        "# a comment\n"
        "expect \"ready\\r\\n\" within 10 ms\n"
        "\n"
        "send \"AB\\x01\\\"\"   # typed\n"
        "pin 5 high\r\n"
        "pin 5 release\n"
        "wait-pin 3 low within 2ms\n"
        "wait-edge 3 falling within 500us\n"
        "advance 1s\n"
        "check word 0x10000000 == 0x12 mask 0xff\n"
        "check reg GPIO_EXT_PORT(0) == 8\n"
        "attach sensor addr=0x40\n"
        "reset\n"
        "expect@20,21 \"ok\" within 5ms\n"
        "send@0x14,21 \"x\"\n",
        error);
    ASSERT_TRUE(script) << error.line << ": " << error.message;
    using Kind = Step::Kind;
    std::vector<Kind> kinds;
    std::vector<unsigned> lines;
    for (const Step &step : script->steps) {
        kinds.push_back(step.kind);
        lines.push_back(step.line);
    }
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Expect, Kind::Send, Kind::Drive, Kind::Release,
                                        Kind::WaitPin, Kind::WaitEdge, Kind::Advance,
                                        Kind::CheckWord, Kind::CheckReg, Kind::Attach, Kind::Reset,
                                        Kind::Expect, Kind::Send}));
    EXPECT_EQ(lines, (std::vector<unsigned>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    const auto &s = script->steps;
    EXPECT_EQ(s[0].text, "ready\r\n");
    // Times are held in nanoseconds: 10 ms is 10 * 1000000.
    EXPECT_EQ(s[0].time_ns, 10000000u);
    EXPECT_EQ(s[1].text, "AB\x01\"");
    // This step's line ends in \r\n, so the carriage return must not become part of the last word.
    EXPECT_TRUE(s[2].level);
    EXPECT_FALSE(s[4].level);
    EXPECT_EQ(s[5].edge, Step::Edge::Falling);
    EXPECT_EQ(s[5].time_ns, 500000u);
    EXPECT_EQ(s[6].time_ns, 1000000000u);
    EXPECT_EQ(s[7].address, 0x10000000u);
    EXPECT_EQ(s[7].mask, 0xFFu);
    EXPECT_EQ(s[8].text, "GPIO_EXT_PORT(0)");
    EXPECT_EQ(s[9].arguments, std::vector<std::string>{"addr=0x40"});
    EXPECT_EQ(s[0].port, "");  // the console
    EXPECT_EQ(s[11].port, "20,21");
    EXPECT_EQ(s[11].text, "ok");
    // The script wrote 0x14,21; the port name is normalised to decimal, so both spellings name the
    // same port.
    EXPECT_EQ(s[12].port, "20,21");
}

TEST(ScenarioScript, ErrorsNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"expect ready within 1ms", "expected the console text in double quotes"},
        {"expect \"ready\"", "expected 'within' and a time limit"},
        {"expect \"ready\" within 10", "'10' is not a time (such as 100ms, 50us or 2s)"},
        {"expect \"ready\" within 10 parsecs", "'10' is not a time (such as 100ms, 50us or 2s)"},
        {"expect \"ready within 1ms", "unterminated quoted text"},
        {"send \"\\q\"", "unknown escape \\q"},
        {"send \"\\x4\"", "\\x needs two hex digits"},
        {"pin x high", "expected a pin number"},
        {"pin 3 up", "expected high, low or release after the pin number"},
        {"wait-edge 3 sideways within 1ms", "expected rising, falling or any after the pin number"},
        {"advance 5ms now", "unexpected 'now' at the end of the step"},
        {"check word 0x100000000 == 1", "expected an address (decimal or 0x hex, 32 bits)"},
        {"check word 0x10000000 = 1", "expected '==' and a value"},
        {"check pc == 1", "expected 'word' or 'reg' after check"},
        {"jump 3",
         "unknown step 'jump' (expect, send, pin, wait-pin, wait-edge, advance, check, "
         "attach, reset)"},
        {"\"text\"", "a step starts with a word, not quoted text"},
        {"send@20 \"x\"", "expected the port's pins after '@', as in send@20,21"},
        {"expect@20,x \"x\" within 1ms", "expected the port's pins after '@', as in expect@20,21"},
        {"pin@20,21 3 high", "only expect and send name a serial port ('pin@20,21')"},
    };
    for (const auto &[line, message] : cases) {
        SCOPED_TRACE(line);
        ScriptError error;
        EXPECT_FALSE(parse_script("advance 1ms\n\n" + line + "\nadvance 1ms\n", error));
        EXPECT_EQ(error.line, 3u);
        EXPECT_EQ(error.source, line);
        EXPECT_EQ(error.message, message);
    }
}

class ScenarioRun : public ::testing::Test {
  protected:
    // Besides gtest's call before each test, the failure test calls this once per case, so it must
    // also bring a machine that has already run back to a fresh boot. It leaves `output` as it is.
    void SetUp() override {
        std::ifstream in(std::string(NW_PROGRAMS_DIR) + "/end_spin.elf", std::ios::binary);
        ASSERT_TRUE(in);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        machine.load(parse_image(bytes, ImageFormat::Auto));
        machine.reset();
    }
    ScenarioResult run(const std::string &text) {
        ScriptError error;
        auto parsed = parse_script(text, error);
        EXPECT_TRUE(parsed) << error.message;
        // The script is kept in the fixture because the result's `failed` points to a step that
        // the tests read after this function has returned.
        script = std::move(*parsed);
        // Console text may come in pieces, so the callback appends. The clock rate relates the
        // script's times to machine cycles.
        ScenarioRunner runner(
            machine, [this](std::string_view t) { output.append(t); }, kHz);
        return runner.run(script);
    }
    // Plays the firmware: at `when` cycles, pin 3 becomes an output at `level`.
    void drive_pin3_at(Cycles when, bool level) {
        // The event runs later, while the script is being executed, so it captures `level` by
        // value and relies on the fixture outliving the run.
        machine.chip().time().post_at(when, [this, level] {
            Bus &bus = machine.chip().bus();
            // Bit 3 carries the pin's value, and bit 19 is set in both data writes, also when the
            // level is low. The direction is written first, so pin 3 is already an output when its
            // level arrives.
            bus.write(GPIO_PORT_DDR_ADDR(0), 4, 0x00080008);
            bus.write(GPIO_PORT_DR_ADDR(0), 4, level ? 0x00080008 : 0x00080000);
        });
    }

    // Cycles per second: 1 ms is 32000 cycles.
    static constexpr std::uint64_t kHz = 32000000;
    Machine machine;
    Script script;
    std::string output;
};

TEST_F(ScenarioRun, StepsPassAndTimePasses) {
    // The edges come at 3.125 ms and 6.25 ms. The wait for the rising edge spans 160000 cycles and
    // so reaches cycle 100000; the next wait starts there and reaches 260000, past the falling
    // edge at 200000.
    drive_pin3_at(100000, true);
    drive_pin3_at(200000, false);
    // Pin 5 reads back as bit 5, 0x20. The checks with mask 0 compare no bits: they pass on
    // whatever value is there and show just that the register or word can be read.
    const ScenarioResult result =
        run("expect \"ready\" within 1ms\n"
            "pin 5 high\n"
            "check reg GPIO_EXT_PORT(0) == 0x20 mask 0x20\n"
            "pin 5 low\n"
            "check reg GPIO_EXT_PORT(0) == 0 mask 0x20\n"
            "wait-edge 3 rising within 5ms\n"
            "check reg r0 == 0x03 mask 0\n"
            "wait-pin 3 low within 5ms\n"
            "wait-pin 3 low within 1us\n"  // already low: no time needed
            "advance 2ms\n"
            "check word 0x10000000 == 0 mask 0\n");
    EXPECT_TRUE(result.passed) << (result.failed ? result.failed->source : "") << ": "
                               << result.reason;
    EXPECT_EQ(output, "ready\n");
    // The falling edge at cycle 200000 ended the wait-pin; then 2 ms (64000 cycles) passed.
    EXPECT_GE(machine.cpu().cycles(), 264000u);
    // The run may stop slightly past the deadline, but by fewer than 10 cycles.
    EXPECT_LT(machine.cpu().cycles(), 264000u + 10);
}

// A reset from outside restarts the program from its vector table: the greeting comes again, and
// the run counts one reset.
TEST_F(ScenarioRun, ResetRestartsTheProgram) {
    // Text that an expect has matched is used up, so the second expect cannot pass on the first
    // greeting and needs the program to print again.
    const ScenarioResult result =
        run("expect \"ready\" within 1ms\n"
            "reset\n"
            "expect \"ready\" within 1ms\n");
    EXPECT_TRUE(result.passed) << (result.failed ? result.failed->source : "") << ": "
                               << result.reason;
    EXPECT_EQ(output, "ready\nready\n");
    // The machine.reset() in SetUp is not counted, just the script's own step.
    EXPECT_EQ(machine.resets(), 1u);
}

TEST_F(ScenarioRun, FailuresNameTheStepAndWhy) {
    struct Case {
        std::string script;
        unsigned line;
        // Compared as a prefix, so a case can stop before the part that varies, such as the value
        // found at 0x10000000.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"expect \"ready\" within 1ms\nexpect \"ready\" within 2ms\n", 2,
         "did not see \"ready\" within 2 ms; the console since the last match: \"\\n\""},
        {"wait-edge 3 any within 1ms\n", 1, "did not see pin 3 changing within 1 ms"},
        {"advance 1ms\ncheck word 0x10000000 == 0x1234\n", 2, "the word at 0x10000000 is "},
        {"check word 0x20000000 == 0\n", 1, "reading the word at 0x20000000 is a bus error"},
        {"check reg PC == 0\n", 1, "no register named 'PC'"},
        {"pin 48 high\n", 1, "there is no pin 48"},
        {"attach sensor\n", 1, "unknown device 'sensor'"},
        {"advance 1ms\nattach at24c16@spi9\n", 2, "at24cNN: write"},
        // Before anything runs: the expect on line 1 would pass.
        {"expect \"ready\" within 1ms\nsend@20,21 \"x\"\n", 2,
         "no serial port on pins 20,21 (the ports: 18,19)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        // Each case needs its own boot: several wait for the greeting, which the program prints
        // once before it loops.
        SetUp();
        const ScenarioResult result = run(c.script);
        ASSERT_FALSE(result.passed);
        // Must stop here on null, since the next line reads the step through this pointer.
        ASSERT_NE(result.failed, nullptr);
        EXPECT_EQ(result.failed->line, c.line);
        EXPECT_EQ(result.reason.substr(0, c.reason.size()), c.reason);
    }
}

}  // namespace
}  // namespace nwsim
