/*
 * The floating-point conversions of the console's printf: %f %F %e %E %g %G %a %A with flags,
 * width and precision, written exactly (correctly rounded, ties to even) like the C library.
 *
 * Integer arithmetic only: a double is mantissa x 2^exponent, so its exact decimal expansion is the
 * mantissa times 2^exponent, or times 5^-exponent with the decimal point -exponent digits from the
 * right. The digits (at most 767, one byte each) are built on the stack, about 0.8 KiB; a
 * conversion costs up to a few milliseconds for the smallest numbers on the Cortex-M0.
 *
 * A separate object: nw_vformat reaches it through a weak reference, so an image has it only when
 * it links it (the library nw_printf_float).
 */
#include <stdint.h>

#include "console_format.h"
#include "console_out.h"

namespace {

constexpr int kMaxDigits = 800;

using nw_console::Out;

// A non-negative decimal: 0.d[0]d[1]... x 10^point, digits from len on being 0.
struct Decimal {
    uint8_t d[kMaxDigits];
    int len;
    int point;

    char digit(int i) const { return static_cast<char>('0' + (i >= 0 && i < len ? d[i] : 0)); }
};

// digits (least significant first) = digits x factor + add; factor <= 2^26 keeps it in 32 bits.
void multiply_add(uint8_t *digits, int &n, uint32_t factor, uint32_t add) {
    uint32_t carry = add;
    for (int i = 0; i < n; ++i) {
        const uint32_t v = digits[i] * factor + carry;
        digits[i] = static_cast<uint8_t>(v % 10U);
        carry = v / 10U;
    }
    while (carry != 0U) {
        digits[n++] = static_cast<uint8_t>(carry % 10U);
        carry /= 10U;
    }
}

// The exact value of mantissa x 2^exponent.
void to_decimal(uint64_t mantissa, int exponent, Decimal &x) {
    uint8_t *const work = x.d;  // least significant first, reversed at the end
    int n = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const uint32_t b = bit >= 32 ? static_cast<uint32_t>(mantissa >> 32) >> (bit - 32)
                                     : static_cast<uint32_t>(mantissa) >> bit;
        multiply_add(work, n, 2U, b & 1U);
    }
    const int fraction = exponent < 0 ? -exponent : 0;  // digits after the decimal point
    for (int left = exponent; left > 0; left -= 26) {
        multiply_add(work, n, 1U << (left < 26 ? left : 26), 0U);
    }
    for (int left = fraction; left > 0; left -= 9) {
        uint32_t factor = 1U;
        for (int k = 0; k < 9 && k < left; ++k) {
            factor *= 5U;
        }
        multiply_add(work, n, factor, 0U);
    }
    for (int i = 0; i < n / 2; ++i) {
        const uint8_t t = work[i];
        work[i] = work[n - 1 - i];
        work[n - 1 - i] = t;
    }
    x.len = n;
    x.point = n - fraction;
    while (x.len > 0 && x.d[x.len - 1] == 0) {
        --x.len;
    }
    if (x.len == 0) {
        x.point = 1;  // zero
    }
}

// Rounds to the first `keep` digits, to nearest with ties to even.
void round_to(Decimal &x, int keep) {
    if (keep >= x.len) {
        return;
    }
    bool up = false;
    if (keep >= 0) {
        const int next = x.d[keep];
        bool rest = false;
        for (int i = keep + 1; i < x.len && !rest; ++i) {
            rest = x.d[i] != 0;
        }
        const bool odd = keep > 0 && (x.d[keep - 1] & 1U) != 0;
        up = next > 5 || (next == 5 && (rest || odd));
    }
    x.len = keep > 0 ? keep : 0;
    if (!up) {
        while (x.len > 0 && x.d[x.len - 1] == 0) {
            --x.len;
        }
        return;
    }
    int i = x.len - 1;
    for (; i >= 0 && x.d[i] == 9; --i) {
        x.d[i] = 0;
    }
    if (i >= 0) {
        ++x.d[i];
    } else {  // 99.9 -> 100: one more digit in front
        for (int k = x.len; k > 0; --k) {
            x.d[k] = x.d[k - 1];
        }
        x.d[0] = 1;
        ++x.len;
        ++x.point;
    }
    while (x.len > 0 && x.d[x.len - 1] == 0) {
        --x.len;
    }
}

// Writes a field of `length` characters: spaces or the sign and zeros before, spaces after.
struct Field {
    Out &out;
    const nw_format_spec &spec;
    char sign;
    int pad;

    void begin(const char *prefix = "") {
        if (!spec.left && !spec.zero) {
            out.repeat(' ', pad);
        }
        if (sign != 0) {
            out.ch(sign);
        }
        for (; *prefix != '\0'; ++prefix) {
            out.ch(*prefix);
        }
        if (!spec.left && spec.zero) {
            out.repeat('0', pad);
        }
    }
    void end() {
        if (spec.left) {
            out.repeat(' ', pad);
        }
    }
};

int exponent_digits(int e) {
    e = e < 0 ? -e : e;
    return e >= 1000 ? 4 : e >= 100 ? 3 : 2;
}

void write_exponent(Out &out, int e, int min_digits) {
    out.ch(e < 0 ? '-' : '+');
    e = e < 0 ? -e : e;
    char text[6];
    int n = 0;
    do {
        text[n++] = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e != 0 || n < min_digits);
    while (n > 0) {
        out.ch(text[--n]);
    }
}

// %f with `precision` digits after the point (x already rounded to them).
void fixed(Out &out, const nw_format_spec &spec, char sign, const Decimal &x, int precision,
           bool point) {
    const int integer_digits = x.point > 0 ? x.point : 1;
    const int length = (sign != 0) + integer_digits + (point ? 1 : 0) + precision;
    Field field{out, spec, sign, spec.width - length};
    field.begin();
    if (x.point <= 0) {
        out.ch('0');
    }
    for (int i = 0; i < x.point; ++i) {
        out.ch(x.digit(i));
    }
    if (point) {
        out.ch('.');
    }
    for (int i = 0; i < precision; ++i) {
        out.ch(x.digit(x.point + i));
    }
    field.end();
}

// %e with `precision` digits after the point (x already rounded to precision + 1 digits).
void scientific(Out &out, const nw_format_spec &spec, char sign, const Decimal &x, int precision,
                bool point, char e) {
    const int exponent = x.len == 0 ? 0 : x.point - 1;
    const int length =
        (sign != 0) + 1 + (point ? 1 : 0) + precision + 2 + exponent_digits(exponent);
    Field field{out, spec, sign, spec.width - length};
    field.begin();
    out.ch(x.digit(0));
    if (point) {
        out.ch('.');
    }
    for (int i = 1; i <= precision; ++i) {
        out.ch(x.digit(i));
    }
    out.ch(e);
    write_exponent(out, exponent, 2);
    field.end();
}

// %a: 0x1.hhhp+d, the 52 fraction bits as 13 hexadecimal digits.
void hexadecimal(Out &out, const nw_format_spec &spec, char sign, int biased, uint64_t fraction) {
    const bool upper = spec.conversion == 'A';
    uint32_t lead = biased != 0 ? 1U : 0U;
    int exponent = biased != 0 ? biased - 1023 : (fraction != 0 ? -1022 : 0);
    int digits = 13;
    if (spec.precision >= 0 && spec.precision < 13) {
        const int shift = (13 - spec.precision) * 4;
        const uint64_t rest = fraction & ((uint64_t{1} << shift) - 1U);
        const uint64_t half = uint64_t{1} << (shift - 1);
        fraction >>= shift;
        const bool odd = spec.precision == 0 ? (lead & 1U) != 0 : (fraction & 1U) != 0;
        if (rest > half || (rest == half && odd)) {
            ++fraction;
            if (fraction >> (spec.precision * 4) != 0) {
                fraction = 0;
                ++lead;
            }
        }
        digits = spec.precision;
    } else if (spec.precision < 0) {
        while (digits > 0 && (fraction & 0xFU) == 0) {
            fraction >>= 4;
            --digits;
        }
    }
    const int zeros = spec.precision > 13 ? spec.precision - 13 : 0;
    const bool point = digits + zeros > 0 || spec.alt;
    const int length = (sign != 0) + 3 + (point ? 1 : 0) + digits + zeros + 2 +
                       (exponent >= 1000 || exponent <= -1000 ? 4
                        : exponent >= 100 || exponent <= -100 ? 3
                        : exponent >= 10 || exponent <= -10   ? 2
                                                              : 1);
    Field field{out, spec, sign, spec.width - length};
    field.begin(upper ? "0X" : "0x");
    out.ch(static_cast<char>('0' + lead));
    if (point) {
        out.ch('.');
    }
    for (int i = digits - 1; i >= 0; --i) {
        const auto d = static_cast<char>(static_cast<uint32_t>(fraction >> (4 * i)) & 0xFU);
        out.ch(static_cast<char>(d + (d < 10 ? '0' : (upper ? 'A' : 'a') - 10)));
    }
    out.repeat('0', zeros);
    out.ch(upper ? 'P' : 'p');
    write_exponent(out, exponent, 1);
    field.end();
}

}  // namespace

extern "C" int nw_format_float(nw_format_put put, void *context, const nw_format_spec *spec,
                               double value) {
    Out out{put, context, 0};
    uint64_t bits;
    __builtin_memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FFU);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1U);
    const char sign = negative ? '-' : spec->plus ? '+' : spec->space ? ' ' : 0;
    const char conversion = spec->conversion;
    const bool upper =
        conversion == 'F' || conversion == 'E' || conversion == 'G' || conversion == 'A';

    if (biased == 0x7FF) {  // infinity, not a number: no zeros
        const char *const text = fraction != 0 ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        nw_format_spec plain = *spec;
        plain.zero = 0;
        Field field{out, plain, sign, spec->width - 3 - (sign != 0)};
        field.begin();
        for (int i = 0; i < 3; ++i) {
            out.ch(text[i]);
        }
        field.end();
        return out.count;
    }
    nw_format_spec padded = *spec;
    padded.zero = spec->zero && !spec->left;
    if (conversion == 'a' || conversion == 'A') {
        hexadecimal(out, padded, sign, biased, fraction);
        return out.count;
    }

    Decimal x;
    const uint64_t mantissa = biased != 0 ? fraction | (uint64_t{1} << 52) : fraction;
    to_decimal(mantissa, (biased != 0 ? biased : 1) - 1075, x);
    int precision = spec->precision < 0 ? 6 : spec->precision;
    if (conversion == 'f' || conversion == 'F') {
        round_to(x, x.point + precision);
        fixed(out, padded, sign, x, precision, precision > 0 || spec->alt);
    } else if (conversion == 'e' || conversion == 'E') {
        round_to(x, precision + 1);
        scientific(out, padded, sign, x, precision, precision > 0 || spec->alt, upper ? 'E' : 'e');
    } else {  // %g: %e or %f with `precision` significant digits, trailing zeros dropped
        precision = precision == 0 ? 1 : precision;
        round_to(x, precision);
        const int exponent = x.len == 0 ? 0 : x.point - 1;
        const bool use_fixed = exponent < precision && exponent >= -4;
        int after = use_fixed ? precision - 1 - exponent : precision - 1;
        if (!spec->alt) {
            const int first = use_fixed ? x.point : 1;  // index of the first digit after the point
            while (after > 0 && x.digit(first + after - 1) == '0') {
                --after;
            }
        }
        const bool point = after > 0 || spec->alt;
        if (use_fixed) {
            fixed(out, padded, sign, x, after, point);
        } else {
            scientific(out, padded, sign, x, after, point, upper ? 'E' : 'e');
        }
    }
    return out.count;
}
