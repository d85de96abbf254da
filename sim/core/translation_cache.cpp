// Executable memory and the per-half-word tables of translated code.
#include "nwsim/core/translation_cache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nwsim::core {
namespace {

constexpr std::size_t kCodeMemorySize = 16u << 20;
// Must stay a power of two, as write() builds its page mask from it.
constexpr std::size_t kPage = 4096;

}  // namespace

CodeMemory::CodeMemory() {
#if defined(__x86_64__) && defined(__linux__)
    // One memory mapped twice: written through one view, run through the other, so that adding
    // and linking code needs no change of protection.
    const int fd = memfd_create("nwsim-translated-code", MFD_CLOEXEC);
    // A new memfd is empty; without a size, touching its mappings would raise SIGBUS.
    if (fd >= 0 && ftruncate(fd, kCodeMemorySize) == 0) {
        void *run = mmap(nullptr, kCodeMemorySize, PROT_READ | PROT_EXEC, MAP_SHARED, fd, 0);
        void *write = mmap(nullptr, kCodeMemorySize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        // One view alone is no use, so a lone success is unmapped and base_ stays null, which
        // selects the private mapping below.
        if (run != MAP_FAILED && write != MAP_FAILED) {
            base_ = static_cast<std::uint8_t *>(run);
            write_base_ = static_cast<std::uint8_t *>(write);
        } else {
            if (run != MAP_FAILED) {
                munmap(run, kCodeMemorySize);
            }
            if (write != MAP_FAILED) {
                munmap(write, kCodeMemorySize);
            }
        }
    }
    // The mappings keep the memory alive after the descriptor is closed.
    if (fd >= 0) {
        close(fd);
    }
    if (base_ == nullptr) {
        // No shared memory: one private mapping, made writable only while it is written.
        void *memory = mmap(nullptr, kCodeMemorySize, PROT_READ | PROT_EXEC,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory != MAP_FAILED) {
            base_ = static_cast<std::uint8_t *>(memory);
        }
    }
    if (base_ != nullptr) {
        size_ = kCodeMemorySize;
    }
#endif
}

CodeMemory::~CodeMemory() {
#if defined(__linux__)
    if (base_ != nullptr) {
        munmap(base_, size_);
    }
    if (write_base_ != nullptr) {
        munmap(write_base_, size_);
    }
#endif
}

bool CodeMemory::write(std::size_t offset, const void *bytes, std::size_t length) {
#if defined(__linux__)
    if (write_base_ != nullptr) {
        std::memcpy(write_base_ + offset, bytes, length);
        return true;
    }
    // mprotect works on whole pages, so the range is widened both ways: offset 4090 with length 10
    // touches two pages, giving first = base_ and pages = 8192.
    std::uint8_t *const first = base_ + (offset & ~(kPage - 1));
    const std::size_t pages =
        (offset + length + kPage - 1) / kPage * kPage - (offset & ~(kPage - 1));
    // Until the second mprotect these pages cannot be executed, including any older blocks that
    // share them.
    if (mprotect(first, pages, PROT_READ | PROT_WRITE) != 0) {
        return false;
    }
    std::memcpy(base_ + offset, bytes, length);
    return mprotect(first, pages, PROT_READ | PROT_EXEC) == 0;
#else
    (void)offset;
    (void)bytes;
    (void)length;
    return false;
#endif
}

void *CodeMemory::add(const std::vector<std::uint8_t> &code) {
    // The subtraction cannot wrap: used_ is kept a multiple of 16 and the size is one too, so
    // rounding up never passes the end.
    if (base_ == nullptr || code.size() > size_ - used_) {
        return nullptr;
    }
    std::uint8_t *const at = base_ + used_;
    if (!write(used_, code.data(), code.size())) {
        return nullptr;
    }
    // Keeps each block's start 16-byte aligned: 100 bytes added at 0 make the next start 112. A
    // failed write leaves used_ alone.
    used_ = (used_ + code.size() + 15) & ~std::size_t{15};
    return at;
}

void CodeMemory::patch(std::uint8_t *site, std::int32_t immediate, std::int32_t jump) {
    std::uint8_t bytes[LinkSite::kEnd - LinkSite::kImmediate];
    // The span also holds the jump's two opcode bytes, between the immediate and the displacement;
    // copying the current bytes first preserves them.
    std::memcpy(bytes, site + LinkSite::kImmediate, sizeof bytes);
    std::memcpy(bytes, &immediate, 4);
    std::memcpy(bytes + (LinkSite::kJump - LinkSite::kImmediate), &jump, 4);
    // `site` points into the executable view, so it is turned into an offset that write() can
    // apply to either view.
    if (!write(static_cast<std::size_t>(site - base_) + LinkSite::kImmediate, bytes,
               sizeof bytes)) {
        std::abort();  // translated code could no longer be kept consistent
    }
}

void TranslationTable::reset(std::size_t from, std::size_t to) {
    // Only the entries are cleared; drops_ and waits_ keep their values, so the record of dropped
    // blocks outlives a reset. An empty or out-of-range span does nothing.
    to = std::min(to, entries_.size());
    if (from < to) {
        std::fill(entries_.begin() + static_cast<std::ptrdiff_t>(from),
                  entries_.begin() + static_cast<std::ptrdiff_t>(to), 0u);
    }
}

}  // namespace nwsim::core
