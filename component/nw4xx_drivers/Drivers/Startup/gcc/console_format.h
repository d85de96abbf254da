/*
 * The formatter behind printf: no heap, no buffer, every output character handed to `put` as soon
 * as it is known, in order.
 *
 * It reads every conversion of the C standard, so that each takes exactly its own argument:
 * flags `-` `+` space `#` `0` (and `'`, which groups nothing), a width and a precision (digits or
 * `*`), the length modifiers hh h l ll j z t L, and the conversions d i u o x X c s p n % and
 * f F e E g G a A (lc, ls and their synonyms C, S write wide characters outside ASCII as '?').
 * %p writes 0x and the address in lower-case hexadecimal (0x0 for a null pointer).
 *
 * The floating-point conversions are in a separate object (console_format_float.cpp, the library
 * nw_printf_float of the firmware tree), reached through a weak reference: an image that does not
 * link it carries no floating-point formatting, and there a floating-point conversion takes its
 * argument and is written as it stands ("%.2f"). Anything else after a `%` is written as it
 * stands and takes no argument; the compiler's format check (printf's declaration in <stdio.h>
 * carries the format attribute) warns about it.
 */
#ifndef CONSOLE_FORMAT_H_
#define CONSOLE_FORMAT_H_

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*nw_format_put)(int ch, void *context);

/* Formats `format` with `args`, calling put(ch, context) once per character. Returns the number of
 * characters written. */
int nw_vformat(nw_format_put put, void *context, const char *format, va_list args);

/* One floating-point conversion as the formatter read it. */
typedef struct {
    char conversion; /* f F e E g G a A */
    char left;       /* '-' flag */
    char plus;       /* '+' flag */
    char space;      /* ' ' flag */
    char alt;        /* '#' flag */
    char zero;       /* '0' flag */
    int width;       /* 0 when none */
    int precision;   /* -1 when none */
} nw_format_spec;

/* Writes `value` as `spec` says, through put(ch, context); returns the number of characters. */
int nw_format_float(nw_format_put put, void *context, const nw_format_spec *spec, double value);

#ifdef __cplusplus
}
#endif

#endif /* CONSOLE_FORMAT_H_ */
