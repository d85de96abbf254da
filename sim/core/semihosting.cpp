/*
 * Serves one semihosting request from the simulated program: the operation and parameter come from
 * R0 and R1, data is fetched through the CPU's memory reads, text goes to the output callback, and
 * one result is written back to R0. The result starts as failure, so a case that breaks off before
 * setting it reports -1.
 */
#include "nwsim/core/semihosting.h"

#include <string>

namespace nwsim::core {
namespace {

constexpr std::uint32_t kNotDone = 0xFFFFFFFF;
// Bounds the text gathered by one call to 1 MiB, whatever length or unterminated string the
// program passes.
constexpr std::uint32_t kMaxString = 1u << 20;

bool read_word(Cpu &cpu, std::uint32_t address, std::uint32_t &value) {
    return cpu.read_memory(address, 4, value);
}

}  // namespace

void Semihosting::semihosting_call(Cpu &cpu) {
    const std::uint32_t operation = cpu.reg(0);
    const std::uint32_t parameter = cpu.reg(1);
    std::uint32_t result = kNotDone;
    switch (operation) {
        case kWriteC: {
            std::uint32_t byte = 0;
            if (cpu.read_memory(parameter, 1, byte)) {
                const char c = static_cast<char>(byte);
                output_(1, std::string_view(&c, 1));
                result = 0;
            }
            break;
        }
        case kWrite0: {
            std::string text;
            std::uint32_t byte = 0;
            for (std::uint32_t a = parameter; text.size() < kMaxString; ++a) {
                // An unreadable byte ends the string just as NUL does: what was gathered is still
                // printed and the result is 0.
                if (!cpu.read_memory(a, 1, byte) || byte == 0) {
                    break;
                }
                text.push_back(static_cast<char>(byte));
            }
            output_(1, text);
            result = 0;
            break;
        }
        case kWrite: {
            std::uint32_t handle = 0, data = 0, length = 0;
            if (!read_word(cpu, parameter, handle) || !read_word(cpu, parameter + 4, data) ||
                !read_word(cpu, parameter + 8, length)) {
                break;
            }
            // Set before the handle is checked, so an unsupported handle reports the whole length
            // as unwritten.
            result = length;
            if (handle != 1 && handle != 2) {
                break;
            }
            std::string text;
            std::uint32_t byte = 0;
            for (std::uint32_t i = 0; i < length && i < kMaxString; ++i) {
                if (!cpu.read_memory(data + i, 1, byte)) {
                    break;
                }
                text.push_back(static_cast<char>(byte));
            }
            output_(static_cast<int>(handle), text);
            // Covers both a failed read and the size cap: with length 10 and the seventh byte
            // unreadable, 6 are printed and 4 returned.
            result = length - static_cast<std::uint32_t>(text.size());
            break;
        }
        case kExit:
            cpu.exit(parameter == kApplicationExit ? 0 : 1);
            result = 0;
            break;
        case kExitExtended: {
            std::uint32_t reason = 0, subcode = 0;
            // Both words must be readable or no exit is requested; the reason does not affect the
            // exit status.
            if (read_word(cpu, parameter, reason) && read_word(cpu, parameter + 4, subcode)) {
                cpu.exit(static_cast<int>(subcode));
                result = 0;
            }
            break;
        }
        default:
            break;
    }
    cpu.set_reg(0, result);
}

}  // namespace nwsim::core
