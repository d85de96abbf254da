#include "flash_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const auto contents = machine.flash().contents();
        out.write(reinterpret_cast<const char *>(contents.data()),
                  static_cast<std::streamsize>(contents.size()));
        if (!out.flush()) {
            error = "cannot write flash file '" + path + "'";
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write flash file '" + path + "': " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace nwsim::cli
