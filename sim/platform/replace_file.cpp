/*
 * Replaces a file by writing the bytes to a temporary beside it and renaming that over the target,
 * so a failed write leaves the old content in place.
 */
#include "nwsim/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace nwsim {

bool replace_file(const std::string &path, std::span<const std::uint8_t> bytes,
                  std::string &reason) {
    const std::string temporary = path + ".tmp";
    reason.clear();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.is_open() || !out.flush()) {
            reason = std::strerror(errno);  // the system's reason: no such folder, no space, ...
            // Runs after the reason is stored, because remove() may itself change errno.
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        reason = ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace nwsim
