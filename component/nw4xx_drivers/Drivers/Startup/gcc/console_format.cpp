#include "console_format.h"
#include "console_out.h"

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

// Defined by console_format_float.cpp when the image links it; null otherwise.
extern "C" __attribute__((weak)) int nw_format_float(nw_format_put put, void *context,
                                                     const nw_format_spec *spec, double value);

namespace {

using nw_console::Out;

enum class Length : uint8_t { None, Char, Short, Long, LongLong, Max, Size, Ptrdiff, LongDouble };

struct Spec {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1;
    Length length = Length::None;
};

// The compiler would turn the plain loop into a call of the C library's strlen, which is larger.
// Stops at `max` characters when max >= 0 (a precision on %s).
__attribute__((optimize("no-tree-loop-distribute-patterns"))) int text_length(const char *text,
                                                                              int max) {
    int n = 0;
    while ((max < 0 || n < max) && text[n] != '\0') {
        ++n;
    }
    return n;
}

// Writes the digits of `value` in `base` backwards ending at `end`; none for 0. The 64-bit value
// is divided as four 16-bit limbs, with 32-bit divisions only: no 64-bit division routine is
// linked for it.
char *digits_of(uint64_t value, unsigned base, bool upper, char *end) {
    const auto high = static_cast<uint32_t>(value >> 32), low = static_cast<uint32_t>(value);
    uint32_t limbs[4] = {high >> 16, high & 0xFFFFU, low >> 16, low & 0xFFFFU};
    const char letters = upper ? 'A' - 10 : 'a' - 10;
    char *p = end;
    for (int top = 0;;) {
        while (top < 4 && limbs[top] == 0) {
            ++top;
        }
        if (top == 4) {
            return p;
        }
        uint32_t remainder = 0;
        for (int i = top; i < 4; ++i) {
            const uint32_t current = (remainder << 16) | limbs[i];
            limbs[i] = current / base;
            remainder = current % base;
        }
        const auto digit = static_cast<char>(remainder);
        *--p = static_cast<char>(digit + (digit < 10 ? '0' : letters));
    }
}

// A number: sign, prefix (0x), `zeros` leading zeros and the digits, padded to the width.
void number(Out &out, const Spec &spec, char sign, const char *prefix, int zeros,
            const char *digits, int length) {
    const int prefix_length = text_length(prefix, -1);
    const int pad = spec.width - (sign != 0 ? 1 : 0) - prefix_length - zeros - length;
    const bool zero_pad = spec.zero && !spec.left && spec.precision < 0;
    if (!spec.left && !zero_pad) {
        out.repeat(' ', pad);
    }
    if (sign != 0) {
        out.ch(sign);
    }
    out.text(prefix, prefix_length);
    if (zero_pad) {
        out.repeat('0', pad);
    }
    out.repeat('0', zeros);
    out.text(digits, length);
    if (spec.left) {
        out.repeat(' ', pad);
    }
}

// Text (%s, %c): padded with spaces, whatever the flags.
void text_field(Out &out, const Spec &spec, const char *text, int length) {
    const int pad = spec.width - length;
    if (!spec.left) {
        out.repeat(' ', pad);
    }
    out.text(text, length);
    if (spec.left) {
        out.repeat(' ', pad);
    }
}

char narrow(wint_t c) {
    return c < 0x80 ? static_cast<char>(c) : '?';
}

// A wide string (%ls): one character each, '?' outside ASCII; at most `max` (when >= 0).
void wide_text(Out &out, const Spec &spec, const wchar_t *text) {
    int length = 0;
    while ((spec.precision < 0 || length < spec.precision) && text[length] != 0) {
        ++length;
    }
    const int pad = spec.width - length;
    if (!spec.left) {
        out.repeat(' ', pad);
    }
    for (int i = 0; i < length; ++i) {
        out.ch(narrow(static_cast<wint_t>(text[i])));
    }
    if (spec.left) {
        out.repeat(' ', pad);
    }
}

int64_t signed_argument(Length length, va_list &args) {
    switch (length) {
        case Length::Char:
            return static_cast<signed char>(va_arg(args, int));
        case Length::Short:
            return static_cast<short>(va_arg(args, int));
        case Length::Long:
            return va_arg(args, long);
        case Length::LongLong:
        case Length::LongDouble:
            return va_arg(args, long long);
        case Length::Max:
            return va_arg(args, intmax_t);
        case Length::Size:
        case Length::Ptrdiff:
            return va_arg(args, ptrdiff_t);
        case Length::None:
            break;
    }
    return va_arg(args, int);
}

uint64_t unsigned_argument(Length length, va_list &args) {
    switch (length) {
        case Length::Char:
            return static_cast<unsigned char>(va_arg(args, unsigned));
        case Length::Short:
            return static_cast<unsigned short>(va_arg(args, unsigned));
        case Length::Long:
            return va_arg(args, unsigned long);
        case Length::LongLong:
        case Length::LongDouble:
            return va_arg(args, unsigned long long);
        case Length::Max:
            return va_arg(args, uintmax_t);
        case Length::Size:
        case Length::Ptrdiff:
            return va_arg(args, size_t);
        case Length::None:
            break;
    }
    return va_arg(args, unsigned);
}

// %n: the count so far, stored in the object of the length's type.
void store_count(Length length, int count, va_list &args) {
    switch (length) {
        case Length::Char:
            *va_arg(args, signed char *) = static_cast<signed char>(count);
            return;
        case Length::Short:
            *va_arg(args, short *) = static_cast<short>(count);
            return;
        case Length::Long:
            *va_arg(args, long *) = count;
            return;
        case Length::LongLong:
        case Length::LongDouble:
            *va_arg(args, long long *) = count;
            return;
        case Length::Max:
            *va_arg(args, intmax_t *) = count;
            return;
        case Length::Size:
        case Length::Ptrdiff:
            *va_arg(args, ptrdiff_t *) = count;
            return;
        case Length::None:
            break;
    }
    *va_arg(args, int *) = count;
}

// Reads the flags, width, precision and length of a conversion; `format` ends on its letter.
Spec read_spec(const char *&format, va_list &args) {
    Spec spec;
    for (;; ++format) {
        switch (*format) {
            case '-':
                spec.left = true;
                continue;
            case '+':
                spec.plus = true;
                continue;
            case ' ':
                spec.space = true;
                continue;
            case '#':
                spec.alt = true;
                continue;
            case '0':
                spec.zero = true;
                continue;
            case '\'':  // thousands grouping: none in the C locale
                continue;
            default:
                break;
        }
        break;
    }
    if (*format == '*') {
        ++format;
        spec.width = va_arg(args, int);
        if (spec.width < 0) {
            spec.left = true;
            spec.width = -spec.width;
        }
    }
    while (*format >= '0' && *format <= '9') {
        spec.width = spec.width * 10 + (*format++ - '0');
    }
    if (*format == '.') {
        ++format;
        spec.precision = 0;
        if (*format == '*') {
            ++format;
            spec.precision = va_arg(args, int);
            spec.precision = spec.precision < 0 ? -1 : spec.precision;
        }
        while (*format >= '0' && *format <= '9') {
            spec.precision = spec.precision * 10 + (*format++ - '0');
        }
    }
    switch (*format) {
        case 'h':
            spec.length = *++format == 'h' ? (++format, Length::Char) : Length::Short;
            break;
        case 'l':
            spec.length = *++format == 'l' ? (++format, Length::LongLong) : Length::Long;
            break;
        case 'j':
            ++format;
            spec.length = Length::Max;
            break;
        case 'z':
            ++format;
            spec.length = Length::Size;
            break;
        case 't':
            ++format;
            spec.length = Length::Ptrdiff;
            break;
        case 'L':
            ++format;
            spec.length = Length::LongDouble;
            break;
        default:
            break;
    }
    return spec;
}

// d i u o x X p: the value's digits with the precision's zeros, sign and prefix.
void integer(Out &out, Spec spec, char conversion, uint64_t magnitude, bool negative) {
    char digits[24];
    char *const end = digits + sizeof digits;
    const unsigned base = conversion == 'o'                                             ? 8U
                          : conversion == 'x' || conversion == 'X' || conversion == 'p' ? 16U
                                                                                        : 10U;
    char *first = digits_of(magnitude, base, conversion == 'X', end);
    if (first == end && spec.precision != 0) {
        *--first = '0';  // zero has one digit, unless the precision is 0
    }
    const auto length = static_cast<int>(end - first);
    int zeros = spec.precision > length ? spec.precision - length : 0;
    const char *prefix = "";
    if (conversion == 'o' && spec.alt && zeros == 0 && (length == 0 || *first != '0')) {
        zeros = 1;  // # on octal: the first digit is 0
    } else if (conversion == 'p' || (spec.alt && magnitude != 0 && base == 16)) {
        prefix = conversion == 'X' ? "0X" : "0x";
    }
    char sign = 0;
    if (conversion == 'd' || conversion == 'i') {
        sign = negative ? '-' : spec.plus ? '+' : spec.space ? ' ' : 0;
    }
    number(out, spec, sign, prefix, zeros, first, length);
}

}  // namespace

extern "C" int nw_vformat(nw_format_put put, void *context, const char *format, va_list args) {
    Out out{put, context, 0};
    va_list rest;
    va_copy(rest, args);  // read through a reference by the helpers
    while (*format != '\0') {
        if (*format != '%') {
            out.ch(*format++);
            continue;
        }
        const char *const start = format++;
        Spec spec = read_spec(format, rest);
        const char conversion = *format;
        switch (conversion) {
            case 'd':
            case 'i': {
                const int64_t value = signed_argument(spec.length, rest);
                const uint64_t magnitude =
                    value < 0 ? 0ULL - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
                integer(out, spec, conversion, magnitude, value < 0);
                break;
            }
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                integer(out, spec, conversion, unsigned_argument(spec.length, rest), false);
                break;
            case 'p':
                spec.precision = -1;
                spec.zero = false;
                integer(out, spec, 'p', reinterpret_cast<uintptr_t>(va_arg(rest, void *)), false);
                break;
            case 'c':
            case 'C': {
                const char c = conversion == 'C' || spec.length == Length::Long
                                   ? narrow(va_arg(rest, wint_t))
                                   : static_cast<char>(va_arg(rest, int));
                text_field(out, spec, &c, 1);
                break;
            }
            case 's':
            case 'S':
                if (conversion == 'S' || spec.length == Length::Long) {
                    const wchar_t *const text = va_arg(rest, const wchar_t *);
                    wide_text(out, spec, text != nullptr ? text : L"(null)");
                } else {
                    const char *text = va_arg(rest, const char *);
                    text = text != nullptr ? text : "(null)";
                    text_field(out, spec, text, text_length(text, spec.precision));
                }
                break;
            case 'n':
                store_count(spec.length, out.count, rest);
                break;
            case '%':
                out.ch('%');
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A': {
                const double value = spec.length == Length::LongDouble
                                         ? static_cast<double>(va_arg(rest, long double))
                                         : va_arg(rest, double);
                if (nw_format_float == nullptr) {
                    out.text(start, static_cast<int>(format + 1 - start));
                    break;
                }
                const nw_format_spec fspec{conversion, spec.left, spec.plus,  spec.space,
                                           spec.alt,   spec.zero, spec.width, spec.precision};
                out.count += nw_format_float(put, context, &fspec, value);
                break;
            }
            default:
                // Not a conversion: written as it stands (a lone '%' at the end included).
                out.text(start, static_cast<int>(format - start));
                continue;
        }
        ++format;
    }
    va_end(rest);
    return out.count;
}
