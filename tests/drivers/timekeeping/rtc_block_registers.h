// Registers of the RTC block that both the RTC and the RC calibration tests look at: the always-on
// interrupt status, the frequency measurement count and the always-on timer control.
#pragma once

#include <cstdint>

namespace nwtest {

inline constexpr std::uint32_t kAllIntrAo = 0x4000204C;
inline constexpr std::uint32_t kFreqTimerVal = 0x40002050;
inline constexpr std::uint32_t kAoTimerCtl = 0x40002040;

}  // namespace nwtest
