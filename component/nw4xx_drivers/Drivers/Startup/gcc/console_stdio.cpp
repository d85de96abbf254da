/*
 * printf and the routines the compiler substitutes for simple calls of it (puts, putchar), on the
 * console: each character is one fputc call on __stdout, so printf returns once its last character
 * has been handed to the UART.
 */
#include <stdarg.h>
#include <stdio.h>

#include "console_format.h"
#include "system_norv.h"

namespace {

FILE *console() {
    return reinterpret_cast<FILE *>(&__stdout);
}

void put_console(int ch, void *) {
    fputc(ch, console());
}

}  // namespace

extern "C" {

int vprintf(const char *format, va_list args) {
    return nw_vformat(put_console, nullptr, format, args);
}

int printf(const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vprintf(format, args);
    va_end(args);
    return n;
}

int puts(const char *text) {
    while (*text != '\0') {
        fputc(*text++, console());
    }
    fputc('\n', console());
    return 1;
}

int putchar(int ch) {
    fputc(ch, console());
    return static_cast<unsigned char>(ch);
}

}  // extern "C"
