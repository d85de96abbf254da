// --flash FILE: the program flash kept in a file across runs, as a chip keeps it across power
// cycles. The file holds the 512 KiB array in flash byte order (as a flash programmer reads it).
// On first use it does not exist and the flash starts from the image (and the factory record);
// after the run the array is written back, so the next run boots what the program left there.
// With --flash-reload the image and the factory record are written over what the file holds.
#pragma once

#include <cstdio>
#include <string>

#include "nwsim/machine/machine.h"

namespace nwsim::cli {

// What --flash does with a FILE that exists, over the flash the image and the factory record
// were just written into.
struct FlashFileUse {
    std::string image_name;      // for the messages
    bool reload = false;         // --flash-reload: the flash keeps the image and the record
    bool factory_given = false;  // --factory was on the command line
};

// Loads FILE into the flash when it exists and `use.reload` is not set (else leaves the flash as
// it is). Says in one line on `notes` when the file holds a program other than `image` (one of
// the image's programmed bytes differs), and when --factory asked for a record the file's main
// copy does not hold. False and `error` when FILE cannot be read or is not exactly the flash's
// size.
bool load_flash_file(Machine &machine, const std::string &path, const Image &image,
                     const FlashFileUse &use, std::FILE *notes, std::string &error);
// Writes the flash to FILE (through a temporary file, so an interrupted write keeps the old one).
bool save_flash_file(Machine &machine, const std::string &path, std::string &error);

}  // namespace nwsim::cli
