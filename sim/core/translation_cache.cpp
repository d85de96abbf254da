// Executable memory and the per-half-word tables of translated code.
#include "nwsim/core/translation_cache.h"

#include <algorithm>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace nwsim::core {
namespace {

constexpr std::size_t kCodeMemorySize = 4u << 20;

}  // namespace

CodeMemory::CodeMemory() {
#if defined(__x86_64__) && defined(__linux__)
    void *memory = mmap(nullptr, kCodeMemorySize, PROT_READ | PROT_EXEC,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory != MAP_FAILED) {
        base_ = static_cast<std::uint8_t *>(memory);
        size_ = kCodeMemorySize;
    }
#endif
}

CodeMemory::~CodeMemory() {
#if defined(__linux__)
    if (base_ != nullptr) {
        munmap(base_, size_);
    }
#endif
}

void *CodeMemory::add(const std::vector<std::uint8_t> &code) {
#if defined(__linux__)
    if (base_ == nullptr || code.size() > size_ - used_) {
        return nullptr;
    }
    // Only the pages being written are writable, and only while they are written.
    const std::size_t page = 4096;
    std::uint8_t *const first = base_ + (used_ & ~(page - 1));
    const std::size_t length =
        (used_ + code.size() + page - 1) / page * page - (used_ & ~(page - 1));
    if (mprotect(first, length, PROT_READ | PROT_WRITE) != 0) {
        return nullptr;
    }
    std::uint8_t *const at = base_ + used_;
    std::memcpy(at, code.data(), code.size());
    const bool executable = mprotect(first, length, PROT_READ | PROT_EXEC) == 0;
    used_ = (used_ + code.size() + 15) & ~std::size_t{15};
    return executable ? at : nullptr;
#else
    (void)code;
    return nullptr;
#endif
}

void TranslationTable::reset(std::size_t from, std::size_t to) {
    to = std::min(to, entries_.size());
    if (from < to) {
        std::fill(entries_.begin() + static_cast<std::ptrdiff_t>(from),
                  entries_.begin() + static_cast<std::ptrdiff_t>(to), 0u);
    }
}

}  // namespace nwsim::core
