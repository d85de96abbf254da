// Cutting a value to the width of a register field before it is shifted into place, so that a
// value too wide for its field never spills into the neighbouring fields. Internal to the
// drivers; C++ only.
#ifndef NW_DRV_FIELD_H_
#define NW_DRV_FIELD_H_

#include <stdint.h>

// The low bits of `value` that fit the field of `mask` (in place) starting at bit `lsb`, ready for
// the field's generated setter.
constexpr uint8_t nw_field_fit(uint32_t value, uint32_t mask, unsigned lsb) {
    return static_cast<uint8_t>(value & (mask >> lsb));
}

#endif  // NW_DRV_FIELD_H_
