// A register field as the register description gives it: where its register lies in the block
// and which bits of the word it holds. The generated nwsim/register_fields.h has one for every
// field (reg::UART_TCR::cls); models read and write fields through them.
#pragma once

#include <cstdint>

namespace nwsim {

struct Field {
    std::uint32_t offset;  // of the register from the block base (element 0 of an array)
    std::uint32_t mask;
    std::uint8_t lsb;
    std::uint8_t width;
    std::uint16_t stride;  // bytes between array elements; 0 for a single register
    std::uint16_t count;   // array elements; 1 for a single register

    // Offset of array element `i`.
    constexpr std::uint32_t at(unsigned i) const { return offset + i * stride; }
    // The field's value in `word`.
    constexpr std::uint32_t get(std::uint32_t word) const { return (word & mask) >> lsb; }
    // `word` with the field set to `value` (bits beyond the field's width dropped).
    constexpr std::uint32_t put(std::uint32_t word, std::uint32_t value) const {
        return (word & ~mask) | ((value << lsb) & mask);
    }
};

}  // namespace nwsim
