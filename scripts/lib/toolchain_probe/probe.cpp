// Uses what every nw40xx image takes from the toolchain: the C++ headers, the nano C library
// (memcpy, snprintf), the C++ support library and libgcc's division and soft float.
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct Counter {
    std::uint32_t value;
    explicit Counter(std::uint32_t start) : value(start) {}
};

volatile std::uint32_t g_sink;

}  // namespace

int main() {
    static Counter counter(7);
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(counter.value));
    std::uint32_t copy = 0;
    std::memcpy(&copy, text, 2);
    const float ratio = static_cast<float>(g_sink) / 3.0F;
    g_sink = copy / (g_sink + 1U) + static_cast<std::uint32_t>(ratio);
    return 0;
}

// The kit's images start at their own reset entry; this one only has to link.
extern "C" [[noreturn]] void _start() {
    main();
    for (;;) {
    }
}
