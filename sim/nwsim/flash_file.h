// --flash FILE: the program flash kept in a file across runs, as a chip keeps it across power
// cycles. The file holds the 512 KiB array in flash byte order (as a flash programmer reads it).
// On first use it does not exist and the flash starts from the image (and the factory record);
// after the run the array is written back, so the next run boots what the program left there.
#pragma once

#include <string>

#include "nwsim/machine/machine.h"

namespace nwsim::cli {

// Loads FILE into the flash when it exists (else leaves the flash as it is); false and `error`
// when it cannot be read or is not exactly the flash's size.
bool load_flash_file(Machine &machine, const std::string &path, std::string &error);
// Writes the flash to FILE (through a temporary file, so an interrupted write keeps the old one).
bool save_flash_file(Machine &machine, const std::string &path, std::string &error);

}  // namespace nwsim::cli
