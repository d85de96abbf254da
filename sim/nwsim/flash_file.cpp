#include "flash_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "nwsim/replace_file.h"

namespace nwsim::cli {

bool load_flash_file(Machine &machine, const std::string &path, std::string &error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        error = "cannot read flash file '" + path + "'";
        return false;
    }
    if (bytes.size() != SerialFlash::kSize) {
        error = "flash file '" + path + "' holds " + std::to_string(bytes.size()) +
                " bytes, not the flash's " + std::to_string(SerialFlash::kSize);
        return false;
    }
    machine.flash().write(0, bytes);
    return true;
}

bool save_flash_file(Machine &machine, const std::string &path, std::string &error) {
    std::string reason;
    if (!replace_file(path, machine.flash().contents(), reason)) {
        error = "cannot write flash file '" + path + "'" + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    return true;
}

}  // namespace nwsim::cli
