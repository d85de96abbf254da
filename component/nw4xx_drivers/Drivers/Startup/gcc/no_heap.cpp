/*
 * The kit has no heap. The C library's string formatting (snprintf and its family) refers to its
 * allocator without calling it for a caller's buffer; this _sbrk lets such an image link and
 * refuses every request. An image that calls malloc (or operator new) itself stops at the link:
 * the linker script rejects it with a message that says the kit has no heap.
 */
extern "C" void *_sbrk(int increment) {
    (void)increment;
    return reinterpret_cast<void *>(-1);
}
