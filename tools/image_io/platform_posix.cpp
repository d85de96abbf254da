/*
 * Implements the file and console services with POSIX calls. Failures come back as null, empty or
 * false values, and a stream that is returned belongs to the caller.
 */
#include "platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace nw::tools::platform {

std::FILE *open_for_reading(const char *path) {
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // fopen for reading can succeed on a directory, so the type is checked on the open descriptor.
    struct stat st {};
    if (fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::optional<std::uint64_t> file_length(std::FILE *file) {
    if (fseeko(file, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const off_t end = ftello(file);
    if (end < 0 || fseeko(file, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

PathInfo inspect(const std::string &path) {
    struct stat st {};
    // Any stat failure counts as "does not exist", not just a missing file.
    if (stat(path.c_str(), &st) != 0) {
        return {};
    }
    return {true, S_ISREG(st.st_mode), static_cast<unsigned int>(st.st_mode & 07777)};
}

std::string resolve_link(const std::string &path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would report the file behind it.
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) {
        return path;  // a dangling link is replaced like a missing file
    }
    return resolved;
}

std::FILE *create_new(const std::string &path, unsigned int mode) {
    // O_EXCL makes the existence check and the creation one step, so another process cannot slip
    // in between. The umask still reduces 0666.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    // fchmod is not subject to the umask, so the requested bits are set as given; 0 keeps the
    // defaults.
    if (mode != 0) {
        (void)fchmod(fd, static_cast<mode_t>(mode));
    }
    std::FILE *file = fdopen(fd, "wb");
    if (file == nullptr) {
        // No stream has taken over the descriptor, so it is closed here and the new empty file
        // removed.
        close(fd);
        unlink(path.c_str());
    }
    return file;
}

bool replace_file(const std::string &from, const std::string &to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string &path) {
    return unlink(path.c_str()) == 0;
}

bool stdin_is_terminal() {
    return isatty(STDIN_FILENO) == 1;
}

unsigned long process_id() {
    return static_cast<unsigned long>(getpid());
}

}  // namespace nw::tools::platform
