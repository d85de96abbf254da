/*
 * Carries the program flash between runs. load_flash_file() expects the image and any factory
 * record to be in the machine's flash already: it checks the file, notes where the two differ, and
 * then puts the file's bytes over the whole array. save_flash_file() hands the array to
 * replace_file() to be written back.
 */
#include "flash_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "nwsim/replace_file.h"

namespace nwsim::cli {

namespace {

// True when a byte the image programs (one not erased) holds something else in `file`.
bool holds_other_program(std::span<const std::uint8_t> file, const Image &image) {
    for (std::size_t i = 0; i < image.flash.size() && i < file.size(); ++i) {
        // An image byte of 0xFF is skipped whatever the file holds there, so data the program
        // stored in areas the image leaves erased does not count as another program.
        if (image.flash[i] != 0xFF && image.flash[i] != file[i]) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool load_flash_file(Machine &machine, const std::string &path, const Image &image,
                     const FlashFileUse &use, std::FILE *notes, std::string &error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (!in.is_open() || (!in.eof() && in.fail())) {
        error = "cannot read flash file '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Checked before the reload case, so a file of another size is refused even with
    // --flash-reload. The record comparison below also relies on it to stay inside `bytes`.
    if (bytes.size() != SerialFlash::kSize) {
        error = "flash file '" + path + "' holds " + std::to_string(bytes.size()) +
                " bytes, not the flash's " + std::to_string(SerialFlash::kSize);
        return false;
    }
    if (use.reload) {
        return true;
    }
    // Only a note: the file's contents are loaded all the same.
    if (holds_other_program(bytes, image)) {
        std::fprintf(notes,
                     "nwsim: flash file '%s' holds another program than '%s': running the "
                     "file's (--flash-reload writes the image into it)\n",
                     path.c_str(), use.image_name.c_str());
    }
    // This has to run before the write below, while the flash still holds the record made for this
    // run; afterwards both sides would be the file's bytes. Without a place for the record there
    // is nothing to compare.
    const auto place = factory_record_place(machine.flash());
    if (use.factory_given && place) {
        const auto fresh =
            machine.flash().contents().subspan(place->main_offset, FactoryRecord::kSize);
        if (!std::equal(fresh.begin(), fresh.end(), bytes.begin() + place->main_offset)) {
            std::fprintf(notes,
                         "nwsim: --factory not applied to the main record of flash file '%s', "
                         "which keeps its own (--flash-reload writes it)\n",
                         path.c_str());
        }
    }
    machine.flash().write(0, bytes);
    return true;
}

bool save_flash_file(Machine &machine, const std::string &path, std::string &error) {
    std::string reason;
    // The reason is added to the message only when replace_file() gave one.
    if (!replace_file(path, machine.flash().contents(), reason)) {
        error = "cannot write flash file '" + path + "'" + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    return true;
}

}  // namespace nwsim::cli
