#!/usr/bin/env bash
# Speed of the virtual chip's core on a CPU-bound loop, next to qemu-system-arm (micro:bit machine,
# also a Cortex-M0) running the same loop, and the long lockstep run against Unicorn.
#   bench/nwsim_speed.sh              speed of nwsim and qemu, and their ratio
#   bench/nwsim_speed.sh --lockstep   also the long differential run (20000 random streams)
# Builds nwsim and the loop programs (Release) into build/bench-nwsim.
# nwsim's rate is its own --stats figure (instructions / host time of the run, loading excluded).
# qemu's rate comes from two runs of 50 M and 500 M loop passes: the extra instructions over the
# extra wall time, so that qemu's start-up does not count.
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

# Instructions of the loop program with N passes: 4 set-up, 8 per pass, 3 to exit.
loop_instructions() { echo $((4 + 8 * $1 + 3)); }

best_nwsim=0
for round in 1 2 3; do
    stats=$("$nwsim" run --stats "$loops/loop_nwsim.elf" 2>&1 >/dev/null)
    rate=$(sed -n 's/^speed: \([0-9.]*\) million.*/\1/p' <<<"$stats")
    best_nwsim=$(awk -v a="$best_nwsim" -v b="$rate" 'BEGIN { print (b > a) ? b : a }')
done
instructions=$(sed -n 's/^instructions: //p' <<<"$stats")
expected=$(loop_instructions 50000000)
[ "$instructions" = "$expected" ] || { echo "nwsim ran $instructions instructions, expected $expected" >&2; exit 1; }
printf 'nwsim: %s million instructions per second (best of 3, %s instructions)\n' "$best_nwsim" "$instructions"

if ! command -v qemu-system-arm >/dev/null; then
    nw_ensure_packages qemu-system-arm || { echo "qemu-system-arm missing: no comparison" >&2; exit 0; }
fi
run_qemu() {
    local start end
    start=$(date +%s.%N)
    timeout 300 qemu-system-arm -M microbit -kernel "$1" -nographic -monitor none -serial null \
        -semihosting-config enable=on,target=native
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}
best_qemu=0
for round in 1 2 3; do
    short=$(run_qemu "$loops/loop_qemu_short.elf")
    long=$(run_qemu "$loops/loop_qemu_long.elf")
    extra=$(( $(loop_instructions 500000000) - $(loop_instructions 50000000) ))
    rate=$(awk -v n="$extra" -v s="$short" -v l="$long" 'BEGIN { printf "%.1f", n / (l - s) / 1e6 }')
    best_qemu=$(awk -v a="$best_qemu" -v b="$rate" 'BEGIN { print (b > a) ? b : a }')
done
printf 'qemu-system-arm -M microbit: %s million instructions per second (best of 3)\n' "$best_qemu"
awk -v a="$best_nwsim" -v b="$best_qemu" \
    'BEGIN { printf "ratio nwsim / qemu: %.2f\n", a / b }'
awk -v a="$best_nwsim" 'BEGIN { exit !(a >= 100) }' &&
    echo "goal >= 100 M instructions/s: met" || echo "goal >= 100 M instructions/s: NOT met"

if [ "${1:-}" = "--lockstep" ]; then
    echo "lockstep against Unicorn, 20000 streams of 200 instruction groups:"
    time "$build/tests/sim/nwsim_lockstep" --seed "${NW_LOCKSTEP_SEED:-$RANDOM}" --programs 20000 --groups 200
fi
