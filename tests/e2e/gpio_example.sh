#!/usr/bin/env bash
# The GPIO example's download image on nwsim with a 5 Hz square wave on pin 4 for a second: five
# presses (falling edges), each reported on the console, and in the waveform dump the LED on pin 7
# changes once after each press, within 100 us, on, off, on, ...; it does not move otherwise.
#   gpio_example.sh NWSIM IMAGE
set -uo pipefail
nwsim=$1 image=$2
here=$(dirname "$0")
source "$here/common.sh"
"$nwsim" run --max-ms 1000 --pin 4=wave:5 --vcd "$tmp/gpio.vcd" "$image" </dev/null \
    >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 124 ] || fail "nwsim ended with status $status, not at the time limit"
expected="gpio example: a press on pin 4 toggles the LED on pin 7
press 1: LED on
press 2: LED off
press 3: LED on
press 4: LED off
press 5: LED on"
[ "$(cat "$tmp/out")" = "$expected" ] || fail "console not as expected"
PYTHONPATH=$here python3 - "$tmp/gpio.vcd" <<'PY' || fail "the LED does not follow the button"
import sys
from vcd_uart import changes
presses = [when for when, level in changes(sys.argv[1], "gpio4") if level == 0]
led = changes(sys.argv[1], "gpio7")
assert len(presses) == 5, presses
assert len(led) == 5, led
for n, (press, (when, level)) in enumerate(zip(presses, led)):
    assert level == (1 if n % 2 == 0 else 0), (n, level)
    assert 0 < when - press < 100_000_000, (press, when)  # picoseconds
PY
echo "gpio example: ok"
