/*
 * The formatter's output: where the characters go, and how many have gone. Shared by the integer
 * and the floating-point conversions (C++ only; the C interface is console_format.h).
 */
#ifndef CONSOLE_OUT_H_
#define CONSOLE_OUT_H_

#include "console_format.h"

namespace nw_console {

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
    void text(const char *p, int n) {
        for (int i = 0; i < n; ++i) {
            ch(p[i]);
        }
    }
};

}  // namespace nw_console

#endif /* CONSOLE_OUT_H_ */
