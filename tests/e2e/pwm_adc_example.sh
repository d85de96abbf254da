#!/usr/bin/env bash
# The PWM and ADC example's download image booted on nwsim.
#  - Alone: the capture channel measures the PWM channel's own period and high time, pin 8 has no
#    wave and ADC channel 12 reads 0 V.
#  - With a 5 kHz wave on pin 8, 1.65 V on channel 12 and a waveform dump: the wave measured by
#    capture, code 2048, and in the dump the channel on pin 3 (1 ms, 250 us high), the wave on
#    pin 8 and PWM timer 0's internal signal (100 us, 40 us high).
#  - With codes on channel 12: the blocking read's mean of the middle eight of 16 conversions.
#   pwm_adc_example.sh NWSIM IMAGE
set -uo pipefail
nwsim=$1 image=$2
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- console:" >&2
    cat "$tmp/out" >&2
    exit 1
}
run() {
    "$nwsim" run --max-ms 500 --until done "$@" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 0 ] || fail "nwsim $* ended with status $status: $(cat "$tmp/err")"
}
expect_lines() {
    for line in "$@"; do
        grep -qx -- "$line" "$tmp/out" || fail "no line '$line'"
    done
}
expect_wave() {  # SIGNAL PERIOD_NS HIGH_NS
    local got
    got=$(python3 "$here/vcd_pulses.py" "$tmp/wave.vcd" "$1") || fail "$1 not measured in the dump"
    [ "$got" = "period $2 high $3" ] || fail "$1 in the dump: $got, not period $2 high $3"
}

run
expect_lines "pwm0: period 1000 us, high 250 us" "pin 8: no signal" "adc ch12: code 0, 0 mV" "done"

run --pin 8=wave:5000 --adc 12=1.65 --vcd "$tmp/wave.vcd"
expect_lines "pwm0: period 1000 us, high 250 us" "pin 8: 5000 Hz" "adc ch12: code 2048, 1650 mV"
expect_wave gpio3 1000000 250000
expect_wave gpio8 200000 100000
expect_wave PWM_TIMER0 100000 40000

run --adc 12=codes:100,200
expect_lines "adc ch12: code 150, 121 mV"
echo "PASS"
