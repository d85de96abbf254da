#!/usr/bin/env bash
# The program flash on nwsim, with the flash test images (tests/firmware/targets/flash_test.cpp).
#   flash.sh record NWSIM IMAGE_1.elf    the factory record as --factory sets it, read by the kit
#   flash.sh persist NWSIM IMAGE_1.elf   flash commands from RAM code; data kept by --flash FILE
#   flash.sh misplaced NWSIM IMAGE_2.elf a flash routine left in flash faults, and nwsim names it
set -uo pipefail
what=$1 nwsim=$2 image=$3
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# run [nwsim options...]: the console in $tmp/out; fails unless the image printed "done".
run() {
    "$nwsim" run --max-ms 500 --until "done"$'\n' "$@" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    local status=$?
    [ "$status" -eq 0 ] || fail "nwsim $* ended with status $status before printing done"
}

expect_console() {
    printf '%s\n' "$@" >"$tmp/expected"
    if ! cmp -s "$tmp/expected" "$tmp/out"; then
        diff "$tmp/expected" "$tmp/out" >&2
        fail "console differs"
    fi
}

rest=("write ok" "window ok" "erase ok" "ticks counted" "done")

case $what in
record)
    # --factory options | ADC line | unique-ID line
    while IFS='|' read -r options adc uid; do
        # shellcheck disable=SC2086
        run $options
        expect_console "$adc" "$uid" "blank" "${rest[@]}"
    done <<'CASES'
|adc 0a5c|uid 4e5740000001
--factory adc=1234,uid=A1B2C3D4E5F6|adc 1234|uid a1b2c3d4e5f6
--factory record=corrupt-main,adc=0BEE|adc 0bee|uid 4e5740000001
--factory record=erased|adc none|uid none
CASES
    ;;
persist)
    flash=$tmp/flash.bin
    run --flash "$flash"
    expect_console "adc 0a5c" "uid 4e5740000001" "blank" "${rest[@]}"
    [ "$(stat -c %s "$flash")" -eq 524288 ] || fail "the flash file is not 512 KiB"
    # The next boot finds the data the first run wrote; without the file it is gone.
    run --flash "$flash"
    expect_console "adc 0a5c" "uid 4e5740000001" "kept" "${rest[@]}"
    run
    expect_console "adc 0a5c" "uid 4e5740000001" "blank" "${rest[@]}"
    # A file that cannot be the flash is refused, and left as it was.
    head -c 1000 /dev/zero >"$tmp/short.bin"
    "$nwsim" run --max-ms 10 --flash "$tmp/short.bin" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 2 ] || fail "a 1000-byte flash file gave status $status, not 2"
    grep -q "holds 1000 bytes" "$tmp/err" || fail "the refusal does not say why"
    [ "$(stat -c %s "$tmp/short.bin")" -eq 1000 ] || fail "the refused file was rewritten"
    ;;
misplaced)
    "$nwsim" run --max-ms 200 "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 3 ] || fail "nwsim ended with status $status, not 3 (lockup)"
    grep -q "survived" "$tmp/out" && fail "the routine left in flash ran on"
    # The fault that led to the lockup is a fetch from the closed window inside the routine.
    read -r start size < <(arm-none-eabi-nm -S "$image" |
        awk '$4 == "flash_routine_left_in_flash" {print $1, $2}')
    [ -n "$start" ] || fail "no flash_routine_left_in_flash in $image"
    reason=$(grep -o 'HardFault was taken for .*' "$tmp/err")
    [[ $reason == *"flash window closed"* ]] || fail "the lockup does not name the closed window"
    pc=$(sed -n 's/.*, pc \(0x[0-9a-f]*\)$/\1/p' <<<"$reason")
    [ -n "$pc" ] && [ $((pc)) -ge $((16#$start)) ] && [ $((pc)) -lt $((16#$start + 16#$size)) ] ||
        fail "the fault's pc '$pc' is not in flash_routine_left_in_flash ($start, $size bytes)"
    ;;
*)
    echo "usage: $0 record|persist|misplaced NWSIM IMAGE.elf" >&2
    exit 2
    ;;
esac
echo "flash $what: ok"
