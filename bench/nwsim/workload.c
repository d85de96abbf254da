// Realistic firmware workload for the speed benchmark: the mix compiled C code for a Cortex-M0 is
// made of, not a tight loop. Each round runs function calls with stack frames, a linked list built,
// sorted and walked, a small matrix multiply mixing 16- and 32-bit values, a table-driven state
// machine over a byte buffer (a framed packet parser), a CRC-16, memcpy/memset of buffers, integer
// division through the runtime library and snprintf into a RAM buffer. Every round's results fold
// into a checksum; the program prints it through semihosting and exits with status 0 only when it
// is the expected value, so a wrong answer fails the benchmark. ROUNDS is set at build time.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#ifndef ROUNDS
#define ROUNDS 200
#endif
#ifndef EXPECTED
#error "EXPECTED: the checksum ROUNDS rounds give"
#endif

// --- semihosting (BKPT 0xAB): the answer and the exit
static int semihost(int call, const void *arg) {
    register int r0 __asm__("r0") = call;
    register const void *r1 __asm__("r1") = arg;
    __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}
static void put_text(const char *text) {
    semihost(0x04, text);  // SYS_WRITE0
}
static void __attribute__((noreturn)) finish(int ok) {
    semihost(0x18, (const void *)(ok ? 0x20026 : 0x20023));  // SYS_EXIT: ApplicationExit or error
    for (;;) {
    }
}

// --- a pseudo-random source the rounds draw their data from
static uint32_t seed = 12345;
static uint32_t next_random(void) {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
}

// --- linked list: built from a pool, sorted by insertion, walked
struct node {
    struct node *next;
    int32_t key;
    uint16_t tag;
};
#define NODES 48
static struct node pool[NODES];

static struct node *__attribute__((noinline)) build_list(void) {
    struct node *head = NULL;
    for (int i = 0; i < NODES; ++i) {
        pool[i].key = (int32_t)(next_random() % 2000) - 1000;
        pool[i].tag = (uint16_t)i;
        pool[i].next = head;
        head = &pool[i];
    }
    return head;
}

static struct node *__attribute__((noinline)) sort_list(struct node *head) {
    struct node *sorted = NULL;
    while (head != NULL) {
        struct node *n = head;
        head = head->next;
        struct node **at = &sorted;
        while (*at != NULL && (*at)->key < n->key) {
            at = &(*at)->next;
        }
        n->next = *at;
        *at = n;
    }
    return sorted;
}

static uint32_t __attribute__((noinline)) walk_list(const struct node *n) {
    uint32_t sum = 0;
    int32_t last = -100000;
    while (n != NULL) {
        if (n->key < last) {
            return 0xBAD;  // not sorted
        }
        last = n->key;
        sum = sum * 31u + (uint32_t)n->key + n->tag;
        n = n->next;
    }
    return sum;
}

// --- matrix multiply: 16-bit inputs, 32-bit sums
#define DIM 6
static int16_t ma[DIM][DIM], mb[DIM][DIM];
static int32_t mc[DIM][DIM];

static void __attribute__((noinline)) fill_matrices(void) {
    for (int i = 0; i < DIM; ++i) {
        for (int j = 0; j < DIM; ++j) {
            ma[i][j] = (int16_t)(next_random() & 0x3FF) - 512;
            mb[i][j] = (int16_t)(next_random() & 0x1FF) - 256;
        }
    }
}

static uint32_t __attribute__((noinline)) multiply(void) {
    uint32_t trace = 0;
    for (int i = 0; i < DIM; ++i) {
        for (int j = 0; j < DIM; ++j) {
            int32_t s = 0;
            for (int k = 0; k < DIM; ++k) {
                s += (int32_t)ma[i][k] * mb[k][j];
            }
            mc[i][j] = s;
        }
        trace += (uint32_t)mc[i][i] >> (i & 3);
    }
    return trace;
}

// --- framed packet parser: 0x7E start, length, payload with 0x7D escapes, a sum byte
enum state { WAIT_START, LENGTH, PAYLOAD, ESCAPED, CHECK };
struct parser {
    enum state state;
    uint8_t length, got, sum;
    uint8_t payload[32];
    uint16_t good, bad;
};

static void __attribute__((noinline)) parse_byte(struct parser *p, uint8_t byte) {
    switch (p->state) {
        case WAIT_START:
            if (byte == 0x7E) {
                p->state = LENGTH;
            }
            break;
        case LENGTH:
            if (byte == 0 || byte > sizeof p->payload) {
                p->bad++;
                p->state = WAIT_START;
            } else {
                p->length = byte;
                p->got = 0;
                p->sum = 0;
                p->state = PAYLOAD;
            }
            break;
        case PAYLOAD:
            if (byte == 0x7D) {
                p->state = ESCAPED;
                break;
            }
            // fall through
        case ESCAPED:
            if (p->state == ESCAPED) {
                byte ^= 0x20;
            }
            p->payload[p->got++] = byte;
            p->sum = (uint8_t)(p->sum + byte);
            p->state = p->got == p->length ? CHECK : PAYLOAD;
            break;
        case CHECK:
            if (byte == p->sum) {
                p->good++;
            } else {
                p->bad++;
            }
            p->state = WAIT_START;
            break;
    }
}

static unsigned __attribute__((noinline)) make_frames(uint8_t *out, unsigned room) {
    unsigned n = 0;
    while (n + 40 < room) {
        const unsigned length = 1 + next_random() % 12;
        uint8_t sum = 0;
        out[n++] = 0x7E;
        out[n++] = (uint8_t)length;
        for (unsigned i = 0; i < length; ++i) {
            uint8_t b = (uint8_t)next_random();
            sum = (uint8_t)(sum + b);
            if (b == 0x7D || b == 0x7E) {
                out[n++] = 0x7D;
                b ^= 0x20;
            }
            out[n++] = b;
        }
        out[n++] = (next_random() & 7) == 0 ? (uint8_t)~sum : sum;  // a few corrupt frames
    }
    return n;
}

// --- CRC-16/CCITT, bitwise as small firmware writes it
static uint16_t __attribute__((noinline)) crc16(const uint8_t *data, unsigned length) {
    uint16_t crc = 0xFFFF;
    while (length--) {
        crc ^= (uint16_t)(*data++ << 8);
        for (int i = 0; i < 8; ++i) {
            crc = (crc & 0x8000) ? (uint16_t)((crc << 1) ^ 0x1021) : (uint16_t)(crc << 1);
        }
    }
    return crc;
}

// --- division through the runtime library (__aeabi_uidiv, __aeabi_idiv)
static uint32_t __attribute__((noinline)) divisions(uint32_t x) {
    uint32_t acc = 0;
    for (int i = 1; i < 24; ++i) {
        const uint32_t d = (next_random() & 0xFFF) + (uint32_t)i;
        acc += x / d + x % d;
        acc += (uint32_t)((int32_t)(acc ^ 0x80000000u) / -(int32_t)(i * 7));
    }
    return acc;
}

// --- a recursive call chain with frames
static uint32_t __attribute__((noinline)) depth(uint32_t n, uint32_t acc) {
    if (n == 0) {
        return acc;
    }
    return depth(n - 1, (acc << 3) ^ (acc >> 5) ^ n) + 1;
}

static uint8_t stream[512];
static uint8_t copy[512];
static char line[96];

static uint32_t round_of_work(unsigned round) {
    uint32_t check = 0;
    struct node *list = sort_list(build_list());
    check ^= walk_list(list);

    fill_matrices();
    check += multiply();

    const unsigned length = make_frames(stream, sizeof stream);
    struct parser parser;
    memset(&parser, 0, sizeof parser);
    for (unsigned i = 0; i < length; ++i) {
        parse_byte(&parser, stream[i]);
    }
    check = check * 7u + parser.good * 3u + parser.bad;

    memcpy(copy, stream, length);
    memset(copy + length, 0xA5, sizeof copy - length);
    check ^= crc16(copy, sizeof copy);

    check += divisions(check | 1u);
    check += depth(20 + (round & 7), round);

    const int written = snprintf(line, sizeof line, "round %u: %08lx good %u bad %u len %u", round,
                                 (unsigned long)check, parser.good, parser.bad, length);
    check += crc16((const uint8_t *)line, (unsigned)written);
    return check;
}

int main(void) {
    uint32_t total = 0;
    for (unsigned round = 0; round < ROUNDS; ++round) {
        total = (total << 1 | total >> 31) ^ round_of_work(round);
    }
    snprintf(line, sizeof line, "workload: %u rounds, checksum %08lx\n", (unsigned)ROUNDS,
             (unsigned long)total);
    put_text(line);
    finish(total == EXPECTED);
}
