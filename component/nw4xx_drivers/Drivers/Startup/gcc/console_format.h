/*
 * The formatter behind printf: no heap, no buffer, every output character handed to `put` as soon
 * as it is known, in order.
 *
 * Conversions: %d %i %u %x %X %c %s %%, with an optional `0` flag (pad numbers with zeros after
 * the sign), a decimal width (right-aligned, padded with spaces unless `0` is given) and the `l`
 * length modifier. Anything else after a `%` is written as it stands.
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

#ifdef __cplusplus
}
#endif

#endif /* CONSOLE_FORMAT_H_ */
