#!/usr/bin/env bash
# The serial-bus images on nwsim, with their device on the board or without it.
#   serial_bus.sh spi|i2c|swi2c attached|missing NWSIM IMAGE.elf
# attached: the data written to the device (across a page boundary) comes back, and the image
#           still reports the device it has not got (the I2C image asks a second address).
# missing:  every bus reports its failure on the console and the image runs to its end instead of
#           hanging in a wait; nothing is reported read back.
# Either way no line is fought over (the bit-banged lines are open drain).
set -uo pipefail
what=$1 how=$2 nwsim=$3 image=$4
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- console:" >&2
    cat "$out" >&2
    exit 1
}

case $what in
    spi) device=(--device spi-flash:id=c84016@spi1) ;;
    i2c) device=(--device at24c16@i2c) ;;
    swi2c) device=(--device at24c16@pins:2,3) ;;
    *) fail "unknown bus $what" ;;
esac
[ "$how" = attached ] || [ "$how" = missing ] || fail "attached or missing, not $how"
[ "$how" = missing ] && device=()

# An absent SPI flash reads busy until the driver gives up after its status polls: seconds.
"$nwsim" run --max-ms 30000 --until done "${device[@]}" "$image" </dev/null >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "nwsim ended with status $status before the image printed done"

case $what-$how in
    spi-attached) patterns=("^spi flash id c8 40 16$" "^spi flash ok$" "^spi flash missing device 2$") ;;
    spi-missing) patterns=("^spi flash error 2$" "^spi flash missing device 2$") ;;
    i2c-attached) patterns=("^i2c eeprom ok$" "^i2c eeprom missing device [1-9a-f][0-9a-f]*$") ;;
    i2c-missing) patterns=("^i2c eeprom error [1-9a-f][0-9a-f]*$" "^i2c eeprom missing device [1-9a-f][0-9a-f]*$") ;;
    swi2c-attached) patterns=("^sw i2c eeprom ok$") ;;
    swi2c-missing) patterns=("^sw i2c eeprom error 1$") ;;
esac
for pattern in "${patterns[@]}"; do
    grep -q -- "$pattern" "$out" || fail "no line matching '$pattern'"
done
# The bus lines are open drain: the chip never drives a line high against a device pulling it low.
if grep -q contention "$err"; then
    cat "$err" >&2
    fail "contention on a pin"
fi
if [ "$how" = missing ]; then
    grep -q " ok$" "$out" && fail "data reported read back from a device that is not there"
fi
echo "PASS: $what $how"
