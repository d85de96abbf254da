// Expected register traffic of the flash driver's transactions, as pieces to build tables from:
// the idle-flag read, port enable and disable, and whole one-opcode and status transactions as the
// FlashPortFake answers them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "trace_expect.h"

namespace nwtest {

using Accesses = std::vector<ExpectedAccess>;

inline constexpr std::uint32_t kIdle = 0x80000000;
inline constexpr std::uint32_t kTxEmpty = 0x4;        // FMC_STS: TFE
inline constexpr std::uint32_t kTxEmptyRxData = 0xC;  // FMC_STS: TFE and RFNE

inline void add(Accesses &to, const Accesses &piece) {
    to.insert(to.end(), piece.begin(), piece.end());
}

inline Accesses cat(std::initializer_list<Accesses> pieces) {
    Accesses all;
    for (const auto &p : pieces) {
        add(all, p);
    }
    return all;
}

inline Accesses idle() {
    return {{R, "BLE_COMN_AGC_REG_OUT0", kIdle}};
}

// Port re-enabled for 32-bit frames (no frame-length change) or for 8-bit frames.
inline Accesses enable32() {
    return {{W, "FMC_EN", 0}, {W, "FMC_EN", 1}};
}
inline Accesses enable8() {
    return {{W, "FMC_EN", 0}, {R, "FMC_CTRL0", 0x1F}, {W, "FMC_CTRL0", 0x07}, {W, "FMC_EN", 1}};
}

// Back to 32-bit frames, enabled; `ctrl0` is the frame length the port had.
inline Accesses disable(std::uint32_t ctrl0 = 0x1F) {
    return {{W, "FMC_EN", 0}, {R, "FMC_CTRL0", ctrl0}, {W, "FMC_CTRL0", 0x1F}, {W, "FMC_EN", 1}};
}

// A one-opcode command: one 8-bit frame; its reply is left to the disable to flush.
inline Accesses opcode8(std::uint8_t op) {
    return cat(
        {idle(), enable8(), {{W, "FMC_DATA", op}, {R, "FMC_STS", kTxEmptyRxData}}, disable(0x07)});
}

// A status read answered with `status` (the flash repeats it after the opcode).
inline Accesses status_read(std::uint8_t status) {
    const std::uint32_t s = status;
    return cat({idle(),
                enable32(),
                {{W, "FMC_DATA", 0x05FF0000},
                 {R, "FMC_STS", kTxEmptyRxData},
                 {R, "FMC_DATA", 0xFF000000 | (s << 16) | (s << 8) | s},
                 {R, "FMC_STS", kTxEmpty}},
                disable()});
}

// A busy wait that sees write in progress `busy` times, then the flash idle.
inline Accesses wait_busy(int busy = 0, std::uint8_t latch = 0) {
    Accesses all;
    for (int i = 0; i < busy; ++i) {
        add(all, status_read(static_cast<std::uint8_t>(0x01 | latch)));
    }
    add(all, status_read(latch));
    return all;
}

}  // namespace nwtest
