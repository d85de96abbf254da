/*
 * Keeps a block of 32-bit registers as a sparse map from word offset to value, where an absent
 * word reads as 0. The constructor collects the described registers that fall inside the block,
 * and reset() loads their reset values. write() merges the new value with the old one under the
 * register's write-enable rule.
 */
#include "nwsim/register_file.h"

namespace nwsim {

std::uint32_t apply_write_enable(WriteEnable rule, std::uint32_t old_value, std::uint32_t written) {
    std::uint32_t enabled = 0;
    switch (rule) {
        case WriteEnable::None:
            return written;
        case WriteEnable::UpperHalf:
            enabled = written >> 16;
            break;
        case WriteEnable::PerNibble:
            // Bits 16 to 19 of the written word each open one nibble: 0x00021234 written over
            // 0xABCD enables 0x00F0 and gives 0xAB3D.
            for (unsigned k = 0; k < 4; ++k) {
                if (written & (1u << (16 + k))) {
                    enabled |= 0xFu << (4 * k);
                }
            }
            break;
    }
    // The enable half itself is not stored: it reads back as 0.
    return (old_value & ~enabled & 0xFFFFu) | (written & enabled);
}

RegisterFile::RegisterFile(std::uint32_t base, std::uint32_t size) : base_(base) {
    for (const RegisterInfo &info : registers()) {
        // An address below base wraps to a huge unsigned number, so this one comparison checks
        // both ends of the block.
        if (info.address - base < size) {
            described_.emplace(info.address - base, Meta{info.reset_value, info.write_enable});
        }
    }
    reset();
}

void RegisterFile::reset() {
    words_.clear();
    for (const auto &[offset, meta] : described_) {
        if (meta.reset_value != 0) {
            words_[offset] = meta.reset_value;
        }
    }
}

std::uint32_t RegisterFile::peek(std::uint32_t offset) const {
    auto it = words_.find(offset & ~3u);
    return it == words_.end() ? 0 : it->second;
}

std::uint32_t RegisterFile::read(std::uint32_t offset) {
    return peek(offset);
}

void RegisterFile::write(std::uint32_t offset, std::uint32_t value) {
    offset &= ~3u;
    auto meta = described_.find(offset);
    const WriteEnable rule =
        meta == described_.end() ? WriteEnable::None : meta->second.write_enable;
    words_[offset] = apply_write_enable(rule, peek(offset), value);
}

}  // namespace nwsim
