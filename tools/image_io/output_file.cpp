/*
 * Collects output in a temporary file and renames it onto the target at commit(). open() chooses
 * between that and direct writing, write() remembers a failure in failed_, and commit() or
 * discard() ends the cycle with file_ null. An empty temporary_ marks direct writing, where there
 * is nothing to rename or remove.
 */
#include "output_file.h"

#include <utility>

#include "platform.h"

namespace nw::tools {
namespace {

std::string directory_of(const std::string &path) {
    // The separator is kept: "out/a.bin" gives "out/", and a bare name gives an empty string,
    // meaning the current directory.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::open(const char *path) {
    discard();
    target_ = platform::resolve_link(path);
    failed_ = false;
    const platform::PathInfo info = platform::inspect(target_);
    if (info.exists && !info.regular) {
        file_ = std::fopen(target_.c_str(), "wb");
        if (file_ != nullptr) {
            std::setvbuf(file_, nullptr, _IONBF, 0);
        }
        return file_ != nullptr;
    }
    // A short name of our own beside the target, whatever the target's name length.
    const std::string prefix =
        directory_of(target_) + ".nw-image-" + std::to_string(platform::process_id()) + "-";
    // A name that is already taken moves on to the next number, for at most 100 tries.
    for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
        temporary_ = prefix + std::to_string(attempt) + ".tmp";
        file_ = platform::create_new(temporary_, info.exists ? info.mode : 0);
        if (file_ == nullptr && !platform::inspect(temporary_).exists) {
            break;  // not a name clash: the directory does not take new files
        }
    }
    if (file_ == nullptr) {
        temporary_.clear();
        return false;
    }
    // The tools write large chunks: straight to the file, without copying through a buffer.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

bool OutputFile::write(std::span<const std::uint8_t> bytes) {
    if (file_ == nullptr || failed_) {
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        failed_ = true;
    }
    return !failed_;
}

bool OutputFile::commit() {
    if (file_ == nullptr) {
        return false;
    }
    // The stream is gone even if fclose fails, so file_ is cleared first to keep discard() from
    // closing it twice.
    std::FILE *file = std::exchange(file_, nullptr);
    // fclose stands first in the condition so that it runs even after a failed write.
    const bool written = std::fclose(file) == 0 && !failed_;
    if (written && (temporary_.empty() || platform::replace_file(temporary_, target_))) {
        temporary_.clear();
        return true;
    }
    discard();
    return false;
}

void OutputFile::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        platform::remove_file(temporary_);
        temporary_.clear();
    }
}

}  // namespace nw::tools
