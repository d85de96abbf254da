#!/usr/bin/env bash
# The data logger example's download image booted on nwsim, ADC channel 12 at 1.65 V.
#   logger_example.sh CHECK NWSIM IMAGE [SCRIPT]
#     runs     two runs in a row on one flash file: the first finds an empty log and prints a
#              sample a second from sample 1, asleep most of the time; the second finds those
#              samples kept and numbers on
#     damaged  a record changed in the file is reported and skipped, the others are kept
#     wrap     on a full ring the next sample takes the oldest page's place and the numbering
#              goes on
#     noflash  no flash on SPI0: said once, samples still printed
#     reboot   the scenario SCRIPT: samples, a reset, the samples found again
set -uo pipefail
what=$1 nwsim=$2 image=$3
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

flash="$tmp/log.flash"
logger() {  # logger MAX_MS [nwsim options...]
    local ms=$1
    shift
    "$nwsim" run --adc 12=1.65 --max-ms "$ms" "$@" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 124 ] || fail "nwsim ended with status $status before its time limit"
}
expect_lines() {  # the console after the calibration line
    sed 1d "$tmp/out" >"$tmp/rest"
    printf '%s\n' "$@" | cmp -s - "$tmp/rest" ||
        fail "the console differs from: $(printf '%s|' "$@")"
}
samples() {  # samples FIRST LAST: the lines of those samples
    for ((n = $1; n <= $2; ++n)); do echo "sample $n: 1650 mV"; done
}

case $what in
runs)
    logger 3500 --stats --device "spi-flash:file=$flash@spi0"
    grep -q '^f_lfclk: ' "$tmp/out" || fail "no calibration line first"
    mapfile -t lines < <(samples 1 4)
    expect_lines "log: 0 samples kept" "${lines[@]}"
    awake=$(awk '/^virtual time:/ {v = $3} /^time asleep:/ {s = $3} END {print int(v - s)}' \
        "$tmp/err")
    [ -n "$awake" ] && [ "$awake" -lt 350 ] || fail "awake ${awake:-?} ms of 3500"
    logger 1500 --device "spi-flash:file=$flash@spi0"
    mapfile -t lines < <(samples 5 6)
    expect_lines "log: 4 samples kept" "${lines[@]}"
    ;;
damaged)
    logger 2500 --device "spi-flash:file=$flash@spi0"
    # Of samples 1-3, the second record (16 bytes from 0x10) gets its millivolts changed.
    printf '\x00' | dd of="$flash" bs=1 seek=$((0x14)) conv=notrunc status=none
    logger 1500 --device "spi-flash:file=$flash@spi0"
    mapfile -t lines < <(samples 4 5)
    expect_lines "log: record at 0x000010 fails its check, skipped" "log: 2 samples kept" \
        "${lines[@]}"
    ;;
wrap)
    # A full ring (samples 1-256, written here with the log's layout): the next sample erases the
    # oldest page and goes on at slot 0, so a later run keeps 240 + 2 records and numbers on.
    python3 - "$flash" <<'PY' || fail "could not write the full ring"
import struct, sys, zlib
ring = bytearray()
for seq in range(1, 257):
    body = struct.pack("<IHHI", seq, 1650, 2048, 0)
    ring += body + struct.pack("<I", zlib.crc32(body))
open(sys.argv[1], "wb").write(bytes(ring) + b"\xff" * (512 * 1024 - len(ring)))
PY
    logger 1500 --device "spi-flash:file=$flash@spi0"
    mapfile -t lines < <(samples 257 258)
    expect_lines "log: 256 samples kept" "${lines[@]}"
    logger 500 --device "spi-flash:file=$flash@spi0"
    mapfile -t lines < <(samples 259 259)
    expect_lines "log: 242 samples kept" "${lines[@]}"
    ;;
noflash)
    logger 2500
    mapfile -t lines < <(samples 1 3)
    expect_lines "log: no flash on the SPI bus, samples go to the console only" "${lines[@]}"
    ;;
reboot)
    "$nwsim" run --stats --adc 12=1.65 --device spi-flash@spi0 --script "$4" "$image" \
        </dev/null >"$tmp/out" 2>"$tmp/err" || fail "the scenario failed with status $?"
    grep -qx 'resets: 1 (reset pin 1)' "$tmp/err" || fail "not one reset"
    ;;
*)
    fail "unknown check $what"
    ;;
esac
echo "logger example $what: ok"
