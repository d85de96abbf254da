#!/usr/bin/env bash
# The timer example's download image booted on nwsim.
#   timer_example.sh boot NWSIM IMAGE
#     boot  nothing is printed before the calibration's "f_lfclk: N" line; the calibration ends
#           (in the good band, or with its failure line) and the demo starts, prints its header and
#           then one line a second of virtual time, the first after 1.5 s
set -uo pipefail
what=$1 nwsim=$2 image=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- console:" >&2
    cat "$tmp/out" >&2
    echo "--- nwsim stderr:" >&2
    head -20 "$tmp/err" >&2
    exit 1
}

case $what in
boot)
    "$nwsim" run --max-ms 2600 "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 124 ] || fail "nwsim ended with status $status before its time limit"
    head -1 "$tmp/out" | grep -Eq '^f_lfclk: [0-9]+$' || fail "the first line is not the calibration's"
    sed -n 2p "$tmp/out" | grep -q '^rc32k calib failed$' && calib_lines=2 || calib_lines=1
    sed -n "$((calib_lines + 1))p" "$tmp/out" | grep -q '^timer_demo: ' ||
        fail "the demo's header does not follow the calibration"
    [ "$(grep -c '^second [0-9]*: timer0 ' "$tmp/out")" -eq 2 ] ||
        fail "not one line a second (at 1.5 s and 2.5 s)"
    [ "$(wc -l <"$tmp/out")" -eq $((calib_lines + 3)) ] || fail "unexpected console lines"
    ;;
*)
    echo "usage: $0 boot NWSIM IMAGE" >&2
    exit 2
    ;;
esac
echo "timer example $what: ok"
