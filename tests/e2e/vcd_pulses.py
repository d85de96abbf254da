#!/usr/bin/env python3
"""Measures the last whole cycle of a square wave in a Value Change Dump.

    vcd_pulses.py FILE SIGNAL

Prints "period NS high NS" for the cycle between the last two rising edges of SIGNAL (a pin such
as gpio3 or an internal signal such as PWM_TIMER0), in nanoseconds of virtual time.
"""

import sys

from vcd_uart import changes


def last_cycle(edges):
    rises = [i for i, (_, level) in enumerate(edges) if level == 1]
    if len(rises) < 2:
        return None
    first, second = rises[-2], rises[-1]
    falls = [when for when, level in edges[first:second] if level == 0]
    if not falls:
        return None
    start = edges[first][0]
    return edges[second][0] - start, falls[0] - start


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cycle = last_cycle(changes(sys.argv[1], sys.argv[2]))
    if cycle is None:
        sys.exit("vcd_pulses: fewer than two rising edges on %s" % sys.argv[2])
    period, high = cycle
    print("period %d high %d" % (round(period / 1000), round(high / 1000)))
