#!/usr/bin/env bash
# The timer example's download image booted on nwsim.
#   timer_example.sh boot|realtime NWSIM IMAGE
#     boot  nothing is printed before the calibration's "f_lfclk: N" line, N in the good band
#           31360-31999; the demo prints its header and then one line a second of virtual time,
#           the first after 1.5 s, each with every timer at its rate: timer0 1000, timer1 about
#           100, timer2 about 10, timer3 once (second 2), aotimer0 about 20, rtc 1
#     realtime  2 s of virtual time take at least 1.8 s of wall time with --realtime, while the
#           program's sleep costs little CPU more than the unpaced run; with --realtime=10 at
#           least a tenth of that, and not much more than the pace and the unpaced run's time
set -uo pipefail
what=$1 nwsim=$2 image=$3
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

case $what in
boot)
    "$nwsim" run --max-ms 2600 "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 124 ] || fail "nwsim ended with status $status before its time limit"
    f=$(head -1 "$tmp/out" | sed -n 's/^f_lfclk: \([0-9][0-9]*\)$/\1/p')
    [ -n "$f" ] || fail "the first line is not the calibration's"
    [ "$f" -ge 31360 ] && [ "$f" -le 31999 ] || fail "f_lfclk $f is not in the good band"
    sed -n 2p "$tmp/out" | grep -q '^timer_demo: ' ||
        fail "the demo's header does not follow the calibration"
    [ "$(wc -l <"$tmp/out")" -eq 4 ] || fail "not one line a second (at 1.5 s and 2.5 s)"
    # The RC-clocked counts may fall one short while the calibrator pulls the RC up to 32000 Hz.
    in_range() { [ "$2" -ge "$3" ] && [ "$2" -le "$4" ] || fail "second $1: $5 $2 not in $3..$4"; }
    for second in 1 2; do
        line=$(grep "^second $second: " "$tmp/out") || fail "no line for second $second"
        read -r _ _ _ t0 _ t1 _ t2 _ t3 _ ao _ rtc <<<"$line"
        in_range "$second" "$t0" 1000 1000 timer0
        in_range "$second" "$t1" 98 100 timer1
        in_range "$second" "$t2" 9 10 timer2
        in_range "$second" "$t3" $((second - 1)) $((second - 1)) timer3
        in_range "$second" "$ao" 19 20 aotimer0
        in_range "$second" "$rtc" 1 1 rtc
    done
    ;;
realtime)
    # "WALL CPU" of one run, in seconds.
    timed() {
        local TIMEFORMAT='%R %U %S'
        { time "$nwsim" run --max-ms 2000 "$@" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"; } 2>"$tmp/time"
        read -r wall user sys <"$tmp/time"
        cpu=$(awk "BEGIN { print $user + $sys }")
    }
    holds() { awk "BEGIN { exit !($1) }"; }
    # The same run unpaced: what the simulation itself costs on this host, now (sanitizer builds
    # and loaded machines are slower), so that the bounds below hold the pacing alone.
    timed
    free_wall=$wall free_cpu=$cpu
    timed --realtime
    grep -q "time limit of 2000 ms reached" "$tmp/err" || fail "the paced run did not reach its limit"
    holds "$wall >= 1.8" || fail "2 s of virtual time took $wall s at real time"
    holds "$cpu < 2 * $free_cpu + 0.3" ||
        fail "the paced run spent $cpu s of CPU, the unpaced one $free_cpu s"
    timed --realtime=10
    holds "$wall >= 0.18 && $wall < 0.2 + 2 * $free_wall + 0.5" ||
        fail "2 s of virtual time took $wall s at ten times real time (unpaced $free_wall s)"
    ;;
*)
    echo "usage: $0 boot|realtime NWSIM IMAGE" >&2
    exit 2
    ;;
esac
echo "timer example $what: ok"
