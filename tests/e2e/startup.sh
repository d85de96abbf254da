#!/usr/bin/env bash
# Start-up of an image on nwsim, from nwsim's trace up to the console's first line:
#   startup.sh NWSIM IMAGE
# Reset_Handler points the remap register at RAM before it calls SystemInit; SystemInit pulses the
# watchdog reset, copies the 48 vector words to RAM and writes the remap again.
set -uo pipefail
nwsim=$1 image=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$nwsim" run --max-ms 200 --until $'\n' --trace "$tmp/trace" "$image" </dev/null >/dev/null \
    2>"$tmp/err"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: nwsim ended with status $status before the first line" >&2
    head -10 "$tmp/err" >&2
    exit 1
fi
# Remap and watchdog-reset writes, and the runs of writes into the 192-byte vector copy, up to
# the second remap write.
awk '
    $1 != "W32" { next }
    $2 ~ /^0x100000[0-9a-b][0-9a-f]$/ { copied++; next }
    copied { print "vectors", copied; copied = 0 }
    $2 == "CPR_REMAP_CTRL" { print "remap", $5; if (++remaps == 2) exit }
    $2 == "CPR_RSTCTL_CTLAPB_SW" { print "watchdog reset", $5 }
' "$tmp/trace" >"$tmp/startup"
printf '%s\n' "remap 0x10000001" "watchdog reset 0x00040000" "watchdog reset 0x00040004" \
    "vectors 48" "remap 0x10000001" >"$tmp/expected"
if ! cmp -s "$tmp/expected" "$tmp/startup"; then
    echo "FAIL: start-up differs (expected left, nwsim right):" >&2
    diff "$tmp/expected" "$tmp/startup" >&2
    exit 1
fi
echo "start-up: ok"
