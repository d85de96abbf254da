#!/usr/bin/env bash
# The serial-bus images on nwsim with no device attached: every bus reports its failure on the
# console and the image runs to its end instead of hanging in a wait.
#   serial_bus.sh spi|i2c|swi2c NWSIM IMAGE.elf
set -uo pipefail
what=$1 nwsim=$2 image=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$nwsim" run --max-ms 2000 --until done "$image" </dev/null >"$out" 2>/dev/null
status=$?
fail() {
    echo "FAIL: $*" >&2
    echo "--- console:" >&2
    cat "$out" >&2
    exit 1
}
[ "$status" -eq 0 ] || fail "nwsim ended with status $status before the image printed done"

case $what in
    spi) patterns=("^spi flash error 2$" "^spi flash missing device 2$") ;;
    i2c) patterns=("^i2c eeprom error [1-9a-f][0-9a-f]*$" "^i2c eeprom missing device [1-9a-f][0-9a-f]*$") ;;
    swi2c) patterns=("^sw i2c eeprom error 1$") ;;
    *) fail "unknown bus $what" ;;
esac
for pattern in "${patterns[@]}"; do
    grep -q -- "$pattern" "$out" || fail "no line matching '$pattern'"
done
grep -q " ok$" "$out" && fail "data reported read back from a device that is not there"
echo "PASS: $what"
