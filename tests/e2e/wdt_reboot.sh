#!/usr/bin/env bash
# The watchdog reboot image on nwsim: a processor reset in mode 0 after the kicks stop, then a
# system reset at the second time-out of mode 1, the boot count kept in RAM through both.
#   wdt_reboot.sh NWSIM IMAGE.elf
# The console shows every boot and step in order; --stats counts two resets, both the watchdog's;
# the virtual time is that of three 1 s kicks, then one time-out and two, of 2^16 periods of the
# uncalibrated RC (about 31 kHz, 2.11 s each).
set -uo pipefail
nwsim=$1 image=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$nwsim" run --stats --max-ms 15000 --until $'wdt_test: done\n' "$image" </dev/null \
    >"$tmp/out" 2>"$tmp/err"
status=$?
printf '%s\n' "wdt_test: boot 1" "wdt_test: kick 1" "wdt_test: kick 2" "wdt_test: kick 3" \
    "wdt_test: no more kicks" "wdt_test: boot 2" "wdt_test: mode 1" \
    "wdt_test: interrupt pending" "wdt_test: boot 3" "wdt_test: done" >"$tmp/expected"
fail() {
    echo "FAIL: $*" >&2
    diff "$tmp/expected" "$tmp/out" >&2
    echo "--- nwsim stderr:" >&2
    head -20 "$tmp/err" >&2
    exit 1
}
[ "$status" -eq 0 ] || fail "nwsim ended with status $status"
cmp -s "$tmp/expected" "$tmp/out" || fail "the console differs"
grep -qx 'resets: 2 (watchdog 2)' "$tmp/err" || fail "the statistics do not show two watchdog resets"
ms=$(sed -n 's/^virtual time: \([0-9]*\)\..*/\1/p' "$tmp/err")
[ -n "$ms" ] && [ "$ms" -ge 9200 ] && [ "$ms" -le 9600 ] || fail "virtual time ${ms:-?} ms"
echo "wdt reboot: ok"
