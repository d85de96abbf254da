#!/usr/bin/env python3
"""Decodes the UART frames a pin carries in a Value Change Dump.

    vcd_uart.py FILE SIGNAL BAUD

Prints the bytes of the 8N1 frames on SIGNAL (e.g. gpio18) at BAUD, sampled in the middle of each
bit after a falling edge, as nwsim's waveform dump records them (time in picoseconds).
"""

import sys


def changes(path, signal):
    ident = None
    time = 0
    level = None  # the dump's first value is the starting level, not an edge
    out = []
    with open(path, encoding="ascii") as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "$var" and words[4] == signal:
                ident = words[3]
            elif line.startswith("#"):
                time = int(line[1:])
            elif ident is not None and line[0] in "01" and line[1:].strip() == ident:
                if level is not None and int(line[0]) != level:
                    out.append((time, int(line[0])))
                level = int(line[0])
    if ident is None:
        sys.exit("vcd_uart: no signal %s in %s" % (signal, path))
    return out


def level_at(edges, t):
    level = 1
    for when, value in edges:
        if when > t:
            break
        level = value
    return level


def decode(edges, baud):
    """Frames start at a falling edge whose middle is still low and end with a high stop bit;
    anything else (the pin set up as a low output before the UART takes it) is skipped."""
    bit = 1e12 / baud
    data = bytearray()
    busy_until = -1
    for when, value in edges:
        if value != 0 or when < busy_until or level_at(edges, when + 0.5 * bit) != 0:
            continue
        byte = 0
        for k in range(8):
            byte |= level_at(edges, when + (1.5 + k) * bit) << k
        if level_at(edges, when + 9.5 * bit) == 1:  # a stop bit: a frame
            data.append(byte)
            busy_until = when + 9.5 * bit
    return bytes(data)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    edges = changes(sys.argv[1], sys.argv[2])
    sys.stdout.buffer.write(decode(edges, float(sys.argv[3])))
