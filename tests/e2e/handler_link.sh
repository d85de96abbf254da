#!/usr/bin/env bash
# The handler-link image on nwsim: drivers used only through their interrupt handlers.
#   handler_link.sh NWSIM IMAGE.elf
# Three SysTick ticks reach systick_callback ("systick 3"), then each byte typed into UART0 reaches
# the image's uart_user_handler through the driver's UART0_Handler ("rx a", "rx b"). A handler
# missing from the vector table leaves the core spinning in Default_Handler: no line, and the run
# ends at the time limit.
set -uo pipefail
nwsim=$1 image=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf 'ab' | "$nwsim" run --max-ms 200 --until $'rx b\n' "$image" >"$tmp/out" 2>"$tmp/err"
status=$?
printf '%s\n' "systick 3" "rx a" "rx b" >"$tmp/expected"
if [ "$status" -ne 0 ] || ! cmp -s "$tmp/expected" "$tmp/out"; then
    echo "FAIL: nwsim ended with status $status; console:" >&2
    od -c "$tmp/out" | head -10 >&2
    echo "--- nwsim stderr:" >&2
    head -10 "$tmp/err" >&2
    exit 1
fi
echo "handler link: ok"
