/*
 * Implements the same services with the Win32 API and the Microsoft C runtime. Permission bits
 * play no part: inspect() reports 0 and create_new() ignores its mode.
 */
#include "platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

namespace nw::tools::platform {

std::FILE *open_for_reading(const char *path) {
    // This runtime's fopen refuses directories, so no separate check is needed.
    return std::fopen(path, "rb");
}

std::optional<std::uint64_t> file_length(std::FILE *file) {
    // long has 32 bits on Windows; the 64-bit calls keep lengths of 2 GiB and more correct.
    if (_fseeki64(file, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long long end = _ftelli64(file);
    if (end < 0 || _fseeki64(file, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

PathInfo inspect(const std::string &path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    const bool regular =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
    return {true, regular, 0};
}

std::string resolve_link(const std::string &path) {
    return path;
}

std::FILE *create_new(const std::string &path, unsigned int /*mode*/) {
    // _O_EXCL makes an existing file an error, and _O_BINARY stops each line feed from being
    // written as CR LF.
    const int fd =
        _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE *file = _fdopen(fd, "wb");
    if (file == nullptr) {
        _close(fd);
        _unlink(path.c_str());
    }
    return file;
}

bool replace_file(const std::string &from, const std::string &to) {
    // Without the flag the move fails when the target exists.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool remove_file(const std::string &path) {
    return _unlink(path.c_str()) == 0;
}

bool stdin_is_terminal() {
    // _isatty reports a terminal with any non-zero value, not necessarily 1.
    return _isatty(_fileno(stdin)) != 0;
}

unsigned long process_id() {
    return static_cast<unsigned long>(_getpid());
}

}  // namespace nw::tools::platform
