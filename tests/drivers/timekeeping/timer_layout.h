// One timer's registers inside a timer block: the general and the always-on timer blocks lay out
// their timers alike, one every kStride bytes.
#pragma once

#include <cstdint>

namespace nwtest {

inline constexpr std::uint32_t kStride = 0x14;
inline constexpr std::uint32_t kTlc = 0x00, kTcr = 0x08;

}  // namespace nwtest
