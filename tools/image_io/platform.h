// The few file-system and console services that differ between POSIX and Windows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace nw::tools::platform {

// Opens a file for binary reading; nullptr if it cannot be opened or is a directory.
std::FILE *open_for_reading(const char *path);

// The length of an open file, by seeking to its end; the position is put back at the start.
// Empty when the file cannot be positioned (a pipe, for instance).
std::optional<std::uint64_t> file_length(std::FILE *file);

struct PathInfo {
    bool exists = false;
    bool regular = false;   // a regular file (not a device, FIFO or directory)
    unsigned int mode = 0;  // permission bits of an existing file (POSIX)
};

// What is at `path`, following symbolic links.
PathInfo inspect(const std::string &path);

// The path to replace when writing `path`: a symbolic link is followed to the file it names, so
// that writing through the link keeps the link.
std::string resolve_link(const std::string &path);

// Creates `path` for binary writing, failing if it exists; `mode` gives its permission bits
// (POSIX).
std::FILE *create_new(const std::string &path, unsigned int mode);

// Moves `from` over `to`, replacing `to` if it exists.
bool replace_file(const std::string &from, const std::string &to);

bool remove_file(const std::string &path);

bool stdin_is_terminal();

unsigned long process_id();

}  // namespace nw::tools::platform
