#!/usr/bin/env bash
# Sleep and wake on nwsim, with the sleep test images (tests/firmware/targets/sleep_test.cpp).
#   sleep.sh PIN NWSIM IMAGE.elf
# The image says "sleeping"; 100 ms later the board drives PIN high. The image must wake only
# then ("woke 1 pin 1": one run of the wake handler, the pin high), run its handler no more while
# the pin stays high ("after 1"), and the 100 ms must have passed asleep.
set -uo pipefail
pin=$1 nwsim=$2 image=$3
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

cat >"$tmp/script" <<SCRIPT
expect "sleeping\n" within 100ms
advance 100ms
pin $pin high
expect "woke 1 pin 1\n" within 5ms
expect "after 1\n" within 30ms
SCRIPT
"$nwsim" run --max-ms 1000 --stats --script "$tmp/script" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "nwsim ended with status $status"
grep -q "HardFault" "$tmp/out" && fail "a HardFault was reported"
asleep=$(sed -n 's/^time asleep: \([0-9]*\)\..*/\1/p' "$tmp/err")
[ -n "$asleep" ] && [ "$asleep" -ge 100 ] || fail "time asleep '$asleep' ms, not the 100 ms of the wait"
echo "sleep on pin $pin: ok (${asleep} ms asleep)"
