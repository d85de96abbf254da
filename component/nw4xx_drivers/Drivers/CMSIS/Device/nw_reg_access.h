/**
 * @file
 * The two primitives through which every register and absolute-address access of the kit goes:
 * nw_read32() and nw_write32() of a 32-bit word at an address, and NW_REG32(address), the word as
 * an lvalue. The back-end is chosen when the kit is built:
 *
 *  - target (default): a 32-bit volatile load or store, inlined;
 *  - host (NW_HOST_BACKEND defined, C++ only): a call into the simulated bus of the current virtual
 *    chip, which applies the access to the peripheral models and records it in the trace.
 *
 * Driver sources are the same for both.
 */
#ifndef NW_REG_ACCESS_H_
#define NW_REG_ACCESS_H_

#include <stdint.h>

#if defined(__GNUC__)
/** Inline, and on GCC always inlined: a register access costs no call. */
#define __NW_REG_INLINE static inline __attribute__((always_inline))
#else
#define __NW_REG_INLINE static inline
#endif

#if defined(NW_HOST_BACKEND)

#if !defined(__cplusplus)
#error "the host back-end of the register layer is C++ only"
#endif

extern "C" {
uint32_t nw_host_read32(uint32_t address);
void nw_host_write32(uint32_t address, uint32_t value);
}

__NW_REG_INLINE uint32_t nw_read32(uint32_t address) {
    return nw_host_read32(address);
}
__NW_REG_INLINE void nw_write32(uint32_t address, uint32_t value) {
    nw_host_write32(address, value);
}

/** A register word as an lvalue: reading converts, assigning stores, compound assignment is one
 * load then one store, like the volatile word of the target build. */
struct nw_reg32 {
    uint32_t address;

    operator uint32_t() const { return nw_host_read32(address); }
    const nw_reg32 &operator=(uint32_t value) const {
        nw_host_write32(address, value);
        return *this;
    }
    const nw_reg32 &operator=(const nw_reg32 &other) const {
        return *this = static_cast<uint32_t>(other);
    }
    /** The operand is taken at any integer width and cut to the register's 32 bits, as the
     * target's 32-bit arithmetic does (on a 64-bit host ~1UL has 64 bits). */
    template <typename T>
    const nw_reg32 &operator|=(T value) const {
        return *this = static_cast<uint32_t>(*this | value);
    }
    template <typename T>
    const nw_reg32 &operator&=(T value) const {
        return *this = static_cast<uint32_t>(*this & value);
    }
    template <typename T>
    const nw_reg32 &operator^=(T value) const {
        return *this = static_cast<uint32_t>(*this ^ value);
    }
    template <typename T>
    const nw_reg32 &operator+=(T value) const {
        return *this = static_cast<uint32_t>(*this + value);
    }
    template <typename T>
    const nw_reg32 &operator-=(T value) const {
        return *this = static_cast<uint32_t>(*this - value);
    }
};

#define NW_REG32(address) (nw_reg32{(uint32_t)(address)})

#else /* target back-end */

/** Reads the 32-bit word at `address`: one volatile load. */
__NW_REG_INLINE uint32_t nw_read32(uint32_t address) {
    return *(volatile uint32_t *)(uintptr_t)address;
}

/** Writes `value` to the 32-bit word at `address`: one volatile store. */
__NW_REG_INLINE void nw_write32(uint32_t address, uint32_t value) {
    *(volatile uint32_t *)(uintptr_t)address = value;
}

/** The 32-bit word at `address` as an lvalue: reading loads it, assigning stores it. */
#define NW_REG32(address) (*(volatile uint32_t *)(uintptr_t)(address))

#endif

#endif /* NW_REG_ACCESS_H_ */
