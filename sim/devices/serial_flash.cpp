#include "devices/serial_flash.h"

#include <algorithm>

namespace nwsim {

SerialFlash::SerialFlash(std::uint8_t *window) : data_(kSize, kErased), window_(window) {
    refresh_window(0, kSize);
}

bool SerialFlash::write(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    if (offset > kSize || bytes.size() > kSize - offset) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), data_.begin() + offset);
    refresh_window(offset, static_cast<std::uint32_t>(bytes.size()));
    return true;
}

void SerialFlash::erase_all() {
    std::fill(data_.begin(), data_.end(), kErased);
    refresh_window(0, kSize);
}

void SerialFlash::refresh_window(std::uint32_t offset, std::uint32_t size) {
    if (size == 0) {
        return;
    }
    const std::uint32_t first = offset & ~3u;
    const std::uint32_t end = std::min<std::uint32_t>(kSize, (offset + size + 3) & ~3u);
    for (std::uint32_t a = first; a < end; ++a) {
        window_[a] = data_[a ^ 3];
    }
    if (listener_) {
        listener_(first, end - first);
    }
}

}  // namespace nwsim
