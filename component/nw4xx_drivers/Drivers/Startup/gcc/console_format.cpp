#include "console_format.h"

namespace {

// Where the characters go, and how many have gone.
struct Out {
    nw_format_put put;
    void *context;
    int count;

    void ch(char c) {
        put(static_cast<unsigned char>(c), context);
        ++count;
    }
    void repeat(char c, int n) {
        for (; n > 0; --n) {
            ch(c);
        }
    }
};

// Writes an optional minus sign and `length` characters of `body`, right-aligned in `width`:
// padded with spaces before the sign, or with zeros after it.
void field(Out &out, int width, bool zero_pad, bool negative, const char *body, int length) {
    const int pad = width - length - (negative ? 1 : 0);
    if (!zero_pad) {
        out.repeat(' ', pad);
    }
    if (negative) {
        out.ch('-');
    }
    if (zero_pad) {
        out.repeat('0', pad);
    }
    for (int i = 0; i < length; ++i) {
        out.ch(body[i]);
    }
}

// The compiler would turn the plain loop into a call of the C library's strlen, which is larger.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) int text_length(const char *text) {
    int n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

}  // namespace

extern "C" int nw_vformat(nw_format_put put, void *context, const char *format, va_list args) {
    Out out{put, context, 0};
    while (*format != '\0') {
        if (*format != '%') {
            out.ch(*format++);
            continue;
        }
        const char *const start = format++;
        bool zero_pad = false;
        int width = 0;
        bool is_long = false;
        if (*format == '0') {
            zero_pad = true;
            ++format;
        }
        while (*format >= '0' && *format <= '9') {
            width = width * 10 + (*format++ - '0');
        }
        if (*format == 'l') {
            is_long = true;
            ++format;
        }

        char digits[3 * sizeof(unsigned long)];
        char *const end = digits + sizeof digits;
        const char conversion = *format;
        switch (conversion) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X': {
                // Where long and int have the same size (the Cortex-M0), `l` changes nothing.
                const bool wide = sizeof(long) != sizeof(int) && is_long;
                unsigned long value =
                    wide ? va_arg(args, unsigned long) : va_arg(args, unsigned int);
                bool negative = false;
                if (conversion == 'd' || conversion == 'i') {
                    const long signed_value =
                        wide ? static_cast<long>(value) : static_cast<int>(value);
                    negative = signed_value < 0;
                    if (negative) {
                        value = 0UL - static_cast<unsigned long>(signed_value);
                    }
                }
                const unsigned base = conversion == 'x' || conversion == 'X' ? 16U : 10U;
                const char letters = conversion == 'X' ? 'A' - 10 : 'a' - 10;
                char *p = end;
                do {
                    const auto digit = static_cast<char>(value % base);
                    *--p = static_cast<char>(digit + (digit < 10 ? '0' : letters));
                    value /= base;
                } while (value != 0U);
                field(out, width, zero_pad, negative, p, static_cast<int>(end - p));
                break;
            }
            case 'c':
                digits[0] = static_cast<char>(va_arg(args, int));
                field(out, width, false, false, digits, 1);
                break;
            case 's': {
                const char *const text = va_arg(args, const char *);
                field(out, width, false, false, text, text_length(text));
                break;
            }
            case '%':
                out.ch('%');
                break;
            default:
                // Not a conversion this formatter knows: written as it stands (a lone '%' at the
                // end of the format included).
                for (const char *p = start; p != format; ++p) {
                    out.ch(*p);
                }
                continue;
        }
        ++format;
    }
    return out.count;
}
