#!/usr/bin/env bash
# Speed of the virtual chip's core on a firmware workload (bench/nwsim/workload.c: compiled C with
# calls, lists, matrices, a parser, CRCs, division and snprintf, at -O2 and -Os), on a CPU-bound loop
# and on a register-polling loop (a driver's polled wait on a peripheral input register), next to
# qemu-system-arm (micro:bit machine, also a Cortex-M0) running the same programs, and the long
# lockstep run against Unicorn.
#   bench/nwsim_speed.sh              speed of nwsim and qemu on the workload and both loops, ratios
#   bench/nwsim_speed.sh --lockstep   also the long differential run (20000 random streams)
# Builds nwsim and the loop programs (Release) into build/bench-nwsim.
# The workload is timed by user CPU time of whole runs of nwsim, nwsim --interpret and qemu, taken in
# turn (three rounds, the median of each), so that the ratios come from one stretch of machine load;
# each run checks its own checksum and a wrong one fails the benchmark.
# A loop rewriting its own code and a program of many short blocks compare translated with
# interpreted: translation must never cost speed. The kit's examples, when build/default has them,
# give virtual seconds per host second.
# For the loops, nwsim's rate is its own --stats figure (instructions / host time of the run, loading excluded),
# for the CPU-bound loop also with --interpret (the interpreter alone, no translated code).
# qemu's rate comes from two runs of each loop (10x apart in passes): the extra instructions over the
# extra wall time, so that qemu's start-up does not count.
# The loop rates are the best of five runs each: a virtual machine's CPU can run at very different
# speeds from one run to the next (by 40 % on the machine the goals were measured on).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

build=build/bench-nwsim
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNW_WITH_FIRMWARE=OFF >/dev/null
targets=(nwsim nwsim_bench_programs)
[ "${1:-}" = "--lockstep" ] && targets+=(nwsim_lockstep)
cmake --build "$build" -j 2 --target "${targets[@]}" >/dev/null
nwsim=$build/sim/nwsim/nwsim
loops=$build/bench/nwsim

# Instructions of the CPU-bound loop with N passes: 4 set-up, 8 per pass, 3 to exit.
loop_instructions() { echo $((4 + 8 * $1 + 3)); }
# Instructions of the polling loop with N passes: 4 set-up, 5 per pass (one peripheral read),
# 3 to exit.
poll_instructions() { echo $((4 + 5 * $1 + 3)); }

# nwsim_rate PROGRAM EXPECTED_INSTRUCTIONS [NWSIM_OPTION]: best of 5 runs, in million
# instructions per second.
nwsim_rate() {
    local best=0 stats rate instructions
    for round in 1 2 3 4 5; do
        stats=$("$nwsim" run --stats ${3:-} "$1" 2>&1 >/dev/null)
        rate=$(sed -n 's/^speed: \([0-9.]*\) million.*/\1/p' <<<"$stats")
        best=$(awk -v a="$best" -v b="$rate" 'BEGIN { print (b > a) ? b : a }')
    done
    instructions=$(sed -n 's/^instructions: //p' <<<"$stats")
    [ "$instructions" = "$2" ] || { echo "nwsim ran $instructions instructions of $1, expected $2" >&2; exit 1; }
    echo "$best"
}

run_qemu() {
    local start end
    start=$(date +%s.%N)
    timeout 300 qemu-system-arm -M microbit -kernel "$1" -nographic -monitor none -serial null \
        -semihosting-config enable=on,target=native
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}
# qemu_rate SHORT LONG EXTRA_INSTRUCTIONS: best of 5, in million instructions per second.
qemu_rate() {
    local best=0 short long rate
    for round in 1 2 3 4 5; do
        short=$(run_qemu "$1")
        long=$(run_qemu "$2")
        rate=$(awk -v n="$3" -v s="$short" -v l="$long" 'BEGIN { printf "%.1f", n / (l - s) / 1e6 }')
        best=$(awk -v a="$best" -v b="$rate" 'BEGIN { print (b > a) ? b : a }')
    done
    echo "$best"
}

# report NAME NWSIM_RATE QEMU_RATE GOAL_RATIO [INSTRUCTIONS_PER_ACCESS]
report() {
    printf '%s: nwsim %s, qemu-system-arm -M microbit %s million instructions per second' "$1" "$2" "$3"
    [ -n "${5:-}" ] && awk -v a="$2" -v b="$3" -v k="$5" \
        'BEGIN { printf " (%.1f and %.1f million peripheral reads per second)", a / k, b / k }'
    echo
    awk -v a="$2" -v b="$3" -v g="$4" -v n="$1" 'BEGIN {
        r = a / b
        printf "%s: ratio nwsim / qemu %.2f, goal >= %s: %s\n", n, r, g, (r >= g) ? "met" : "NOT met" }'
}

# user_seconds COMMAND...: user CPU time of one run, which must succeed.
user_seconds() {
    local TIMEFORMAT=%U seconds
    seconds=$({ time "$@" >/dev/null 2>&1; } 2>&1) || { echo "failed (wrong checksum?): $*" >&2; exit 1; }
    echo "$seconds"
}
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

# workload OPTIMIZATION: nwsim, nwsim --interpret and qemu in turn, three rounds.
workload() {
    local nw=() interp=() qemu=() round
    for round in 1 2 3; do
        nw+=("$(user_seconds "$nwsim" run "$loops/workload_$1_nwsim.elf")")
        interp+=("$(user_seconds "$nwsim" run --interpret "$loops/workload_$1_nwsim.elf")")
        qemu+=("$(user_seconds timeout 300 qemu-system-arm -M microbit -kernel "$loops/workload_$1_qemu.elf" \
            -nographic -monitor none -serial null -semihosting-config enable=on,target=native)")
    done
    awk -v o="$1" -v n="$(median3 "${nw[@]}")" -v i="$(median3 "${interp[@]}")" \
        -v q="$(median3 "${qemu[@]}")" 'BEGIN {
        printf "workload -%s: user CPU seconds nwsim %.2f, nwsim --interpret %.2f, qemu-system-arm %.2f\n", o, n, i, q
        printf "workload -%s: speed nwsim / qemu %.2f, --interpret / qemu %.2f, goal >= 1.2: %s\n",
            o, q / n, q / i, (q / n >= 1.2) ? "met" : "NOT met" }'
}

echo "load: $(uptime | sed 's/.*load average: //')"
if ! command -v qemu-system-arm >/dev/null; then
    nw_ensure_packages qemu-system-arm || echo "qemu-system-arm missing: no comparison" >&2
fi
if command -v qemu-system-arm >/dev/null; then
    workload O2
    workload Os
fi
loop_rate=$(nwsim_rate "$loops/loop_nwsim.elf" "$(loop_instructions 50000000)")
poll_rate=$(nwsim_rate "$loops/poll_nwsim.elf" "$(poll_instructions 5000000)")
interpreted_rate=$(nwsim_rate "$loops/loop_nwsim.elf" "$(loop_instructions 50000000)" --interpret)
echo "CPU-bound with --interpret (no translation to host code): nwsim $interpreted_rate million instructions per second"
awk -v a="$loop_rate" 'BEGIN { exit !(a >= 100) }' &&
    echo "CPU-bound goal >= 100 M instructions/s: met ($loop_rate)" ||
    echo "CPU-bound goal >= 100 M instructions/s: NOT met ($loop_rate)"

# translated_vs_interpreted NAME PROGRAM: code translation does not pay for must not run slower
# than the interpreter. CPU time (user + system) of whole runs, in turn, the median of 5; the same
# instruction count either way.
cpu_seconds() {
    local TIMEFORMAT='%U %S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1) || { echo "failed: $*" >&2; exit 1; }
    awk '{ print $1 + $2 }' <<<"$times"
}
median5() { printf '%s\n' "$@" | sort -g | sed -n 3p; }
translated_vs_interpreted() {
    local counts translated=() interpreted=() round
    counts=$( ("$nwsim" run --stats --interpret "$2"; "$nwsim" run --stats "$2") 2>&1 >/dev/null |
        sed -n 's/^instructions: //p' | sort -u | wc -l)
    [ "$counts" = 1 ] || { echo "$1: translated and interpreted instruction counts differ" >&2; exit 1; }
    for round in 1 2 3 4 5; do
        translated+=("$(cpu_seconds "$nwsim" run "$2")")
        interpreted+=("$(cpu_seconds "$nwsim" run --interpret "$2")")
    done
    awk -v n="$1" -v t="$(median5 "${translated[@]}")" -v i="$(median5 "${interpreted[@]}")" 'BEGIN {
        printf "%s: CPU seconds translated %.3f, --interpret %.3f, ratio %.2f, goal translated <= interpreted (5%% noise): %s\n",
            n, t, i, t / i, (t <= 1.05 * i) ? "met" : "NOT met" }'
}
translated_vs_interpreted "loop rewriting its own code" "$loops/selfmod_nwsim.elf"
translated_vs_interpreted "many short blocks" "$loops/short_blocks_nwsim.elf"

# The kit's examples, where the default build has made them: virtual time per host second of a run
# until each stops (or 2 s of virtual time).
for example in build/default/firmware/project/example/driver/*/app/*_main.elf; do
    [ -f "$example" ] || continue
    stats=$("$nwsim" run --stats --max-ms 2000 "$example" 2>&1 >/dev/null || true)
    awk -v n="$(basename "$example" .elf)" \
        -v v="$(sed -n 's/^virtual time: \([0-9.]*\) ms/\1/p' <<<"$stats")" \
        -v h="$(sed -n 's/^host time: \([0-9.]*\) s/\1/p' <<<"$stats")" \
        'BEGIN { if (h > 0) printf "example %s: %.3f virtual s per host s (%.1f ms in %.3f s)\n", n, v / 1000 / h, v, h }'
done

command -v qemu-system-arm >/dev/null || exit 0
qemu_loop=$(qemu_rate "$loops/loop_qemu_short.elf" "$loops/loop_qemu_long.elf" \
    $(( $(loop_instructions 500000000) - $(loop_instructions 50000000) )))
qemu_poll=$(qemu_rate "$loops/poll_qemu_short.elf" "$loops/poll_qemu_long.elf" \
    $(( $(poll_instructions 50000000) - $(poll_instructions 5000000) )))
report "CPU-bound" "$loop_rate" "$qemu_loop" 1.5
report "register-polling" "$poll_rate" "$qemu_poll" 3 5
echo "load: $(uptime | sed 's/.*load average: //')"

if [ "${1:-}" = "--lockstep" ]; then
    echo "lockstep against Unicorn, 20000 streams of 200 instruction groups:"
    time "$build/tests/sim/nwsim_lockstep" --seed "${NW_LOCKSTEP_SEED:-$RANDOM}" --programs 20000 --groups 200
fi
