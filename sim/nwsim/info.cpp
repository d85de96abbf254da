#include <ostream>

#include "commands.h"
#include "nwsim/machine/image.h"

namespace nwsim::cli {

int info(std::span<const std::uint8_t> file, const std::string &name, std::ostream &out) {
    out << "file: " << name << '\n';
    const std::optional<ImageFormat> format = detect_image_format(file);
    if (!format) {
        out << "kind: unknown (" << file.size() << " bytes): not ELF, no boot header, no vector "
            << "table at 0x1000 of an XIP image or at 0 of a raw binary\n";
        return kExitBadInput;
    }
    out << "format: " << to_string(*format) << '\n';
    try {
        const Image image = parse_image(file, *format);
        for (const auto &[field, value] : image.fields) {
            out << field << ": " << value << '\n';
        }
    } catch (const ImageError &e) {
        out << "error: " << e.what() << '\n';
        return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace nwsim::cli
