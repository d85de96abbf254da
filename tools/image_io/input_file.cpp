/*
 * Owns one C stream and hands out its bytes in order. A read error sticks in failed_, and later
 * reads return 0 until another open() succeeds.
 */
#include "input_file.h"

#include "platform.h"

namespace nw::tools {

InputFile::~InputFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool InputFile::open(const char *path) {
    std::FILE *file = platform::open_for_reading(path);
    if (file == nullptr) {
        return false;
    }
    const auto length = platform::file_length(file);
    if (!length) {
        std::fclose(file);
        return false;
    }
    // The old stream is closed only now, so a failed open() leaves the previous file usable.
    if (file_ != nullptr) {
        std::fclose(file_);
    }
    file_ = file;
    length_ = *length;
    failed_ = false;
    return true;
}

std::size_t InputFile::read(std::span<std::uint8_t> into) {
    if (file_ == nullptr || failed_ || into.empty()) {
        return 0;
    }
    const std::size_t got = std::fread(into.data(), 1, into.size(), file_);
    if (got < into.size() && std::ferror(file_) != 0) {
        failed_ = true;
    }
    return got;
}

}  // namespace nw::tools
