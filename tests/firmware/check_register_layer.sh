#!/usr/bin/env bash
# Checks the firmware tree's register layer: built for the Cortex-M0 (ARMv6-M, Thumb only), and a
# linked image with its vector table at the execute-in-place address.
#   check_register_layer.sh <firmware build dir>
set -euo pipefail
dir=$1/tests/firmware/targets
lib=$dir/libnw_register_layer.a
elf=$dir/nw_minimal_image.elf
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$lib" ] || fail "missing $lib"
[ -f "$elf" ] || fail "missing $elf"

attrs=$(arm-none-eabi-readelf -A "$lib")
grep -q 'Tag_CPU_arch: v6S-M' <<<"$attrs" || fail "library is not built for ARMv6-M"
grep -q 'Tag_THUMB_ISA_use: Thumb-1' <<<"$attrs" || fail "library is not Thumb-1 code"
! grep -q 'Tag_ARM_ISA_use: Yes' <<<"$attrs" || fail "library contains ARM (non-Thumb) code"

headers=$(arm-none-eabi-readelf -h "$elf")
grep -q 'Machine:.*ARM' <<<"$headers" || fail "image is not an ARM ELF"

# The vector table is the first thing in the window: initial SP in RAM, reset vector odd (Thumb).
vectors=$(arm-none-eabi-objdump -s -j .text --start-address=0x11001000 --stop-address=0x11001008 "$elf" |
    awk '/^ 11001000/ {print $2, $3}')
read -r sp pc <<<"$vectors"
le() { echo "${1:6:2}${1:4:2}${1:2:2}${1:0:2}"; }
sp=$(le "$sp"); pc=$(le "$pc")
[ "$sp" = "10010000" ] || fail "initial SP is 0x$sp, expected the top of RAM 0x10010000"
reset=$(arm-none-eabi-nm "$elf" | awk '$3 == "Reset_Handler" {print $1}')
[ $((16#$pc)) -eq $((16#$reset | 1)) ] || fail "reset vector 0x$pc is not Reset_Handler|1 (0x$reset)"

# No instruction outside ARMv6-M slipped in.
if arm-none-eabi-objdump -d "$elf" | grep -E '\s(udiv|sdiv|ldrex|strex|cbz|cbnz|it[te]*)\s' >/dev/null; then
    fail "image uses instructions the Cortex-M0 lacks"
fi
echo "register layer: ARMv6-M library, image links at 0x11001000 (SP 0x$sp, reset 0x$pc)"
