// Reading the image file named on the command line. Only a regular file is an image: a directory,
// a FIFO or a device is refused before anything is read (opening a FIFO for reading would wait for
// a writer, and a device such as /dev/zero never ends), and so is a file larger than any image.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "commands.h"

namespace nwsim::cli {
namespace {

// Far above the largest ELF file of a 512 KiB image with its debugging sections.
constexpr off_t kMaxImageFileBytes = off_t{64} << 20;

std::string quoted(const std::string &path) {
    return "'" + path + "'";
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> read_file(const std::string &path, std::string &error) {
    // O_NONBLOCK: a FIFO opens at once and is then refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        error = "cannot open " + quoted(path) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = "cannot read " + quoted(path) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = quoted(path) + " is a directory, not an image file";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = quoted(path) + " is not a regular file (FIFO, device or socket), not an image file";
        return std::nullopt;
    }
    if (info.st_size == 0) {
        error = quoted(path) + " is empty";
        return std::nullopt;
    }
    if (info.st_size > kMaxImageFileBytes) {
        error = quoted(path) + " is too large for an image (" + std::to_string(info.st_size) +
                " bytes, at most 64 MiB)";
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = "cannot read " + quoted(path) + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;  // the file shrank while it was read
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (bytes.empty()) {
        error = quoted(path) + " is empty";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace nwsim::cli
