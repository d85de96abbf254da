// The nwsim program as a user runs it: each image format of the hello program, and every exit
// status the command line promises.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the nwsim executable through the shell and checks its exit status and the text it prints.
// nwsim() builds the command line, sends each stream to its own temporary file and returns both
// texts with the status in a Result. Larger sets of command lines sit in tables, one expected
// status and text per row. The test that cares about the order of the two streams calls
// std::system itself, so that both go to one file. Tests that keep a file between runs depend on
// the order of their steps, since each run sees what the last one left.
struct Result {
    // The exit code, or -1 when std::system reports anything but a normal exit, a value that no
    // test here expects.
    int status;
    std::string out;
    std::string err;
};

// A path of this test process's own under the temporary directory: other test runs on the
// machine (other build trees) use the same test names.
std::string temp_path(const std::string &name) {
    // TempDir() ends in a path separator, so the name can follow it directly. Within one process
    // only `name` keeps two files apart.
    return ::testing::TempDir() + "nwsim_cli_" + std::to_string(::getpid()) + "_" + name;
}

std::string slurp(const std::string &path) {
    // A file that cannot be opened gives an empty string, just like an empty file, so its absence
    // shows only when the text is compared.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs nwsim with `args` (already shell-quoted where needed), stdin from /dev/null.
Result nwsim(const std::string &args) {
    // current_test_info() is null outside a running test, so this helper may be called only from a
    // test body.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests hold a slash: IsAsDocumented/0 would point into a directory
    // that does not exist, so it becomes IsAsDocumented_0.
    for (char &c : name) {
        c = c == '/' ? '_' : c;
    }
    const std::string base = temp_path(name);
    // The pieces are joined without quoting and split again by the shell, so the paths must not
    // contain spaces or shell metacharacters.
    const std::string command =
        std::string(NWSIM_PATH) + " " + args + " </dev/null >" + base + ".out 2>" + base + ".err";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: an exit with 7 arrives as 0x0700, from
    // which WEXITSTATUS takes the 7. Both files are read here, before they are removed below.
    Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + ".out"),
                  slurp(base + ".err")};
    // A test may call nwsim() many times with the same file names; each call starts afresh because
    // the redirections truncate and these lines clean up.
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return result;
}

std::string program(const std::string &name) {
    return std::string(NW_PROGRAMS_DIR) + "/" + name;
}

TEST(NwsimRun, HelloRunsFromEveryImageFormat) {
    const char *const images[][2] = {
        {"hello.elf", ""},
        {"hello.bin", ""},
        {"hello.xip", ""},
        {"hello.boot", ""},
        {"hello.plain.boot", ""},
        {"hello.xip", "--format xip"},
        {"hello.bin", "--format bin"},
    };
    for (const auto &[image, format] : images) {
        // All images share one test, so the trace is what tells which image and option a failure
        // belongs to.
        SCOPED_TRACE(std::string(image) + " " + format);
        const Result r = nwsim("run " + std::string(format) + " " + program(image));
        EXPECT_EQ(r.status, 0) << r.err;
        // The whole of stdout is compared, so a message from nwsim that strayed into it would fail
        // here.
        EXPECT_EQ(r.out, "hello from nwsim\n");
    }
}

struct StatusCase {
    const char *args;
    int status;
    const char *in_output;  // expected in stdout + stderr
};

// gtest prints a parameter through this operator, so a failing row shows its command line instead
// of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const StatusCase &c) {
    return out << c.args;
}

class NwsimExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(NwsimExitStatus, IsAsDocumented) {
    const StatusCase &c = GetParam();
    std::string args = c.args;
    // Each '@' stands for the programs directory: "run @hello.elf" becomes "run " +
    // NW_PROGRAMS_DIR + "/hello.elf". The search restarts at the beginning each time, so the loop
    // ends only if the directory's own path has no '@'. Options that need a literal '@', such as
    // --device, cannot be written in this table.
    for (std::size_t at; (at = args.find('@')) != std::string::npos;) {
        args.replace(at, 1, std::string(NW_PROGRAMS_DIR) + "/");
    }
    const Result r = nwsim(args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // The text may be on either stream; this test does not check which one.
    EXPECT_NE((r.out + r.err).find(c.in_output), std::string::npos) << r.out << r.err;
}

// A simulated program's own exit status comes through unchanged (7 from end_exit7.elf), so
// statuses alone can be ambiguous and the text tells the cases apart. The --rc-offset rows take
// both ends of the range, -8000 and 8000, and 8000.5 just beyond it.
const StatusCase kStatuses[] = {
    {"run --until ready @end_spin.elf", 0, "ready"},
    {"run --max-ms 2 @end_spin.elf", 124, "time limit"},
    {"run --max-ms 2 --hfclk 1000000 --until never @end_spin.elf", 124, "ready"},
    {"run @end_exit7.elf", 7, ""},
    {"run --interpret @end_exit7.elf", 7, ""},
    {"run @end_exit_error.elf", 1, ""},
    {"run @end_lockup.elf", 3, "pc  = 0x"},
    {"run @end_sleep.elf", 4, "sleeps"},
    {"run @end_fault_loop.elf", 7, "nwsim: the program loops for ever in its HardFault handler"},
    {"run --stats @hello.elf", 0, "million instructions per second"},
    {"run --format elf @hello.bin", 2, "not an ELF file"},
    {"run @no_such_file", 2, "cannot open"},
    {"run --max-ms soon @hello.elf", 2, "--max-ms"},
    {"run --format exe @hello.elf", 2, "unknown format"},
    {"run --rc-offset -8000 @hello.elf", 0, "hello"},
    {"run --rc-offset 8000 @hello.elf", 0, "hello"},
    {"run --rc-offset 8000.5 @hello.elf", 2, "between -8000 and 8000"},
    {"run --bogus @hello.elf", 2, "unknown option"},
    {"run", 2, "no image"},
    {"frobnicate @hello.elf", 2, "unknown command"},
    {"--help", 0, "--until TEXT"},
    {"--version", 0, "nwsim 0."},
    {"run --max-ms=2 --until=never @end_spin.elf", 124, "time limit of 2 ms"},
    {"run --trace=/dev/null --pin 3=1 --pin 4=0 --adc 1=1 --adc 2=2 @hello.elf", 0, "hello"},
    {"--help", 0, "--serial TX,RX[:BAUD]=BACKEND"},
    {"run --serial 20,21=null @hello.elf", 0, "hello from nwsim"},
    {"info @hello.boot", 0, "byte pairs exchanged: yes"},
    {"info @hello.xip", 0, "bootable: yes"},
    {"info @hello.o", 2, "error"},
};

// Each row becomes a test numbered by its index, so a row added in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Cli, NwsimExitStatus, ::testing::ValuesIn(kStatuses));

// Whatever is wrong with the command line, the image file or the trace file, nwsim says so in
// one line and ends with status 2, never with an uncaught exception.
TEST(NwsimBadInput, EndsWithOneLineAndStatus2) {
    namespace fs = std::filesystem;
    const std::string dir = temp_path("bad_input");
    // Process ids are reused, so an interrupted earlier run may have left this directory; mkfifo
    // would then fail because the name exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir + "/empty.bin").close();
    // Nothing ever writes to this FIFO. An nwsim that opened it for reading before checking the
    // file type would block, and the test would hang rather than fail.
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    std::ofstream(dir + "/huge.bin").close();
    // 65 << 20 is 68157440 bytes, or 65 MiB; extending the file writes no data.
    fs::resize_file(dir + "/huge.bin", std::uintmax_t{65} << 20);  // sparse
    // The temporary stream is closed at the end of this statement, so the copy is complete before
    // the next line takes the permissions away. In the other order the file could not be opened
    // for writing.
    std::ofstream(dir + "/locked.elf") << slurp(program("hello.elf"));
    // The clean-up can still delete this file, because unlinking needs write permission on the
    // directory, not on the file.
    fs::permissions(dir + "/locked.elf", fs::perms::none);

    // Holds strings, unlike StatusCase, because the arguments are put together at run time from
    // the directory's path.
    struct Case {
        std::string args;
        std::string says;
    };
    // Many rows sit just past a limit: ADC code 4096 is one above the 12-bit maximum of 4095, and
    // 16000001 Hz is one above the limit quoted. With --hfclk 1000 the wave limit is half the
    // clock, 500 Hz, so 600 is refused. /dev/full can be opened but fails on writing, which tests
    // errors that come after the open. In the row with --serial 2,9 the device is named as the
    // pin's holder although --serial comes first on the command line.
    std::vector<Case> cases = {
        {"run " + dir, "is a directory"},
        {"info " + dir, "is a directory"},
        {"run --realtime=0 " + program("hello.elf"), "--realtime takes a speed factor"},
        {"run --realtime=-1 " + program("hello.elf"), "not '-1'"},
        {"run --realtime=2x " + program("hello.elf"), "not '2x'"},
        {"run --realtime= " + program("hello.elf"), "not ''"},
        {"run --realtime=nan " + program("hello.elf"), "not 'nan'"},
        {"run --realtime --script x " + program("hello.elf"), "--script and --realtime"},
        {"info --realtime " + program("hello.elf"), "unknown option --realtime"},
        {"run " + dir + "/empty.bin", "is empty"},
        {"info " + dir + "/empty.bin", "is empty"},
        {"run " + dir + "/fifo", "not a regular file"},
        {"run /dev/zero", "not a regular file"},
        {"run " + dir + "/huge.bin", "too large"},
        {"run " + dir + "/missing.elf", "cannot open"},
        {"run --trace " + dir + " " + program("hello.elf"),
         "cannot write trace file '" + dir + "': Is a directory"},
        {"run --trace /dev/full " + program("hello.elf"), "cannot write trace file"},
        {"run --max-ms " + program("hello.elf"), "--max-ms"},
        {"run --bogus " + program("hello.elf"), "unknown option"},
        {"info", "no image"},
        {"run --pin 48=1 " + program("hello.elf"), "--pin"},
        {"run --pin 3=wave:0 " + program("hello.elf"), "--pin"},
        {"run --adc 16=1.0 " + program("hello.elf"), "--adc takes"},
        {"run --adc 3=volts " + program("hello.elf"), "--adc takes"},
        {"run --adc 3=codes:1,,2 " + program("hello.elf"), "--adc takes"},
        {"run --adc 3=codes:4096 " + program("hello.elf"), "--adc takes"},
        {"run --device flux@spi0 " + program("hello.elf"), "unknown device 'flux'"},
        {"run --device console@18,19 " + program("hello.elf"), "unknown device 'console'"},
        {"run --device at24c03@i2c " + program("hello.elf"), "at24cNN"},
        {"run --device at24c02@pins:2,2 " + program("hello.elf"), "at24cNN"},
        {"run --device at24c02:twr=5000@i2c " + program("hello.elf"), "at24cNN"},
        {"run --device at24c16:size=2@i2c " + program("hello.elf"), "at24cNN"},
        {"run --device spi-flash@spi3 " + program("hello.elf"), "spi-flash:"},
        {"run --device spi-flash:size=3000@spi1 " + program("hello.elf"), "spi-flash:"},
        {"run --device spi-flash:id=c840@spi1 " + program("hello.elf"), "spi-flash:"},
        {"run --lfclk sun " + program("hello.elf"), "--lfclk"},
        {"run --rc-offset 1e9 " + program("hello.elf"), "--rc-offset"},
        {"run --flash-reload " + program("hello.elf"), "--flash-reload needs --flash FILE"},
        {"run --vcd " + dir + " " + program("hello.elf"),
         "cannot write waveform file '" + dir + "': Is a directory"},
        {"run --vcd /dev/full " + program("hello.elf"), "'/dev/full': No space left on device"},
        {"run --flash " + dir + "/none/flash.bin " + program("hello.elf"),
         "flash.bin': No such file or directory"},
        {"run --max-ms=soon " + program("hello.elf"), "--max-ms takes"},
        {"run --max-ms 5 --max-ms=6 " + program("hello.elf"), "--max-ms given twice"},
        {"run --format=elf --format elf " + program("hello.elf"), "--format given twice"},
        {"run --realtime --realtime=2 " + program("hello.elf"), "--realtime given twice"},
        {"run --adc 12=5 " + program("hello.elf"), "5 V on channel 12 is outside 0 to 3.3 V"},
        {"run --adc 12=-0.1 " + program("hello.elf"), "outside 0 to 3.3 V"},
        {"run --pin 3=wave:16000001 " + program("hello.elf"), "a wave of up to 16000000 Hz"},
        {"run --pin 3=wave:600 --hfclk 1000 " + program("hello.elf"), "a wave of up to 500 Hz"},
        {"run --device at24c02 " + program("hello.elf"), "has no @WHERE"},
        {"run --serial 18,19 " + program("hello.elf"), "--serial 18,19: no =BACKEND"},
        {"run --serial 18=stdio " + program("hello.elf"), "'18' is not two pins"},
        {"run --serial 18,48=null " + program("hello.elf"), "'18,48' is not two pins"},
        {"run --serial 5,5=null " + program("hello.elf"), "TX and RX are the same pin"},
        {"run --serial 18,19:fast=stdio " + program("hello.elf"), "baud rate 'fast'"},
        {"run --serial 18,19:9=stdio " + program("hello.elf"), "baud rate '9'"},
        {"run --serial 18,19=usb " + program("hello.elf"), "unknown backend 'usb'"},
        {"run --serial 18,19=tcp:70000 " + program("hello.elf"), "TCP port '70000'"},
        {"run --serial 18,19=file: " + program("hello.elf"), "file: needs a PATH"},
        {"run --serial 18,19=null,nowait " + program("hello.elf"), "',nowait' goes with"},
        {"run --serial=18,19=null --serial 20,18=null " + program("hello.elf"),
         "--serial 20,18=null: pin 18 is in use by --serial 18,19=null"},
        {"run --pin 21=1 --serial 20,21=null " + program("hello.elf"),
         "--serial 20,21=null: pin 21 is in use by --pin 21=1"},
        {"run --serial 2,9=null --device at24c02@pins:2,3 " + program("hello.elf"),
         "pin 2 is in use by --device at24c02@pins:2,3"},
        {"run --serial 18,19=stdio --serial 20,21=stdio " + program("hello.elf"),
         "two ports on stdio"},
        {"run --script x --serial 18,19=stdio --serial 20,21=tcp:0 " + program("hello.elf"),
         "--script is the host of every serial port: --serial 20,21=tcp:0 must be on stdio, "
         "file:PATH or null"},
        {"run --script x --serial 18,19=pty " + program("hello.elf"),
         "--serial 18,19=pty must be on stdio"},
        {"run --serial 18,19=file:" + dir + " " + program("hello.elf"),
         "cannot write serial file '" + dir + "': Is a directory"},
        {"run --device @18,19 " + program("hello.elf"), "has no NAME before '@'"},
    };
    if (::geteuid() != 0) {  // root reads any file
        cases.push_back({"run " + dir + "/locked.elf", "cannot open"});
    }
    for (const Case &c : cases) {
        // The rows run in a loop inside one test; the checks below are EXPECTs, so one bad row
        // stops neither the others nor the final clean-up.
        SCOPED_TRACE(c.args);
        const Result r = nwsim(c.args);
        EXPECT_EQ(r.status, 2);
        // Exactly one newline rules out both an unterminated message and extra lines such as a
        // usage text.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The prefix shows that nwsim itself reported the error, not the shell or the C++ runtime.
        EXPECT_TRUE(r.err.starts_with("nwsim: ")) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    fs::remove_all(dir);
}

// nwsim's messages start on a new line after output that did not end one, when both go to the
// same place; SIGTERM ends a run as any other end does, with its statistics, status 128 + 15.
TEST(NwsimRun, EndsOnItsOwnLine) {
    const std::string out = temp_path("ends.out");
    // The order of the redirections matters: 2>&1 after >file makes both streams share one open
    // file, so their texts land in the order they were written.
    const std::string shell = std::string(NWSIM_PATH) + " run " + program("end_fault_loop.elf") +
                              " </dev/null >" + out + " 2>&1";
    const int raw = std::system(shell.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 7);
    EXPECT_TRUE(slurp(out).starts_with("fault\nnwsim: the program loops")) << slurp(out);

    // The signal goes once the program has said "ready" (nwsim catches signals before it runs the
    // program), however slowly a loaded machine starts it.
    const std::string term =
        std::string(NWSIM_PATH) + " run --stats " + program("end_spin.elf") + " </dev/null >" +
        out + " 2>&1 & i=0; until grep -q ready " + out +
        " || [ $i -ge 600 ]; do sleep 0.1; i=$((i+1)); done; kill -TERM $!; wait $!";
    // The script polls at most 600 times at 0.1 s, about 60 s, then signals $!, the background
    // nwsim; the final wait makes nwsim's status the script's own. The single quotes keep $! and
    // $i from the outer shell, so `term` must contain none itself.
    const int killed = std::system(("sh -c '" + term + "'").c_str());
    const std::string text = slurp(out);
    std::remove(out.c_str());
    // 143 alone proves little, since a shell also reports 128 + 15 for a process that SIGTERM
    // killed outright. The message and statistics checked next show that nwsim caught the signal.
    EXPECT_EQ(WEXITSTATUS(killed), 143) << text;
    EXPECT_NE(text.find("ready\nnwsim: ended by SIGTERM\ninstructions: "), std::string::npos)
        << text;
}

// --flash FILE made by one program, then given with another: the file's program runs, and nwsim
// says so; --factory not applied says so too; --flash-reload writes the image and the record.
TEST(NwsimRun, FlashFileAgainstTheImage) {
    const std::string file = temp_path("flash.bin");
    // The first run has to create the file; one left by an earlier process with the same id would
    // change what every later step sees.
    std::remove(file.c_str());
    const std::string flash = "run --flash " + file + " ";
    Result r = nwsim(flash + program("hello.elf"));
    // An ASSERT, because the later steps all rest on the flash file that this run makes.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    r = nwsim(flash + program("hello.elf"));  // the same program: nothing to say
    EXPECT_EQ(r.err, "");
    r = nwsim(flash + program("end_exit7.elf"));
    // end_exit7.elf would end with 7, so status 0 and the greeting show that the program in the
    // file ran, not the one named.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "hello from nwsim\n");
    EXPECT_EQ(r.err, "nwsim: flash file '" + file + "' holds another program than '" +
                         program("end_exit7.elf") +
                         "': running the file's (--flash-reload writes the image into it)\n");
    r = nwsim(flash + "--factory adc=0123 " + program("hello.elf"));
    EXPECT_NE(r.err.find("nwsim: --factory not applied to the main record of flash file"),
              std::string::npos)
        << r.err;
    // From here on the file holds end_exit7.elf, so status 7 now means that image and file agree.
    r = nwsim(flash + "--flash-reload --factory adc=0123 " + program("end_exit7.elf"));
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.err, "");
    // Without --flash-reload, silence here shows that the previous run stored both the image and
    // the record in the file.
    r = nwsim(flash + "--factory adc=0123 " + program("end_exit7.elf"));  // the record is in
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.err, "");
    std::remove(file.c_str());
}

// A cut-off download image boots as the chip would boot it, after a warning that names the cut.
TEST(NwsimRun, WarnsOfATruncatedImage) {
    const std::string cut = temp_path("cut.xip");
    {
        std::ifstream in(program("hello.xip"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Keeps the first 0x1000 + 0xC0 = 4288 bytes. substr() would return a shorter file whole,
        // with nothing cut off, so hello.xip must be longer than that.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 0x1000 + 0xC0);
    }
    // The time limit bounds the run wherever the cut image leads the processor; the status is left
    // unchecked because only the warning matters here.
    const Result r = nwsim("run --max-ms 10 " + cut);
    std::remove(cut.c_str());
    // The space after "vector 1" keeps a message about vector 10 or higher from matching.
    EXPECT_NE(r.err.find("nwsim: warning: " + cut + ": truncated: vector 1 "), std::string::npos)
        << r.err;
}

TEST(NwsimRun, TraceListsInstructionsAndNamedRegisterAccesses) {
    const std::string trace = temp_path("trace.txt");
    const Result r = nwsim("run --trace " + trace + " " + program("wfi_primask.elf"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = slurp(trace);
    std::remove(trace.c_str());
    EXPECT_NE(text.find("wfi"), std::string::npos);
    EXPECT_NE(text.find("cpsie i"), std::string::npos);
    // The value 0x64 is 100; the line must give the access width, the register's name, its address
    // and the data together.
    EXPECT_NE(text.find("W32 SYST_RVR 0xe000e014 = 0x00000064"), std::string::npos)
        << "SysTick LOAD write";
    // The ELF's symbol table names the function and the offset of each pc.
    EXPECT_NE(text.find("  <reset>  ldr r7, "), std::string::npos);
    // The offset counts bytes: the ldr at <reset> is a 16-bit Thumb instruction, so the next one
    // is at reset+2.
    EXPECT_NE(text.find("  <reset+2>  cpsid i\n"), std::string::npos);
}

}  // namespace
