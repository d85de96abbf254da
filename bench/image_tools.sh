#!/usr/bin/env bash
# Throughput of the image tools, file to file, side by side with cp, objcopy and dd on the same
# files in the same rounds. Builds the tools (Release, tools only) into build/bench-tools.
#   bench/image_tools.sh [ROUNDS]
# NW_BENCH_DIR chooses where the files go (default: a RAM-backed directory, /dev/shm, when there
# is one, so that the disk's write-back does not swamp what the programs do; else /tmp).
# Prints the median time and MiB/s of each program and whether the speed goals are met:
#   norvelle_xip_tool: at least cp, and at least 3x objcopy --reverse-bytes=4   (64 MiB input)
#   norvboot_tool:     at least cp, and at least 3x dd conv=swab bs=1M
# The boot tool refuses inputs of 16 MiB or more (its length field has 24 bits), so it is measured
# on the largest input it takes, 16 MiB - 256 bytes, next to cp and dd on that same file.
# "dd bs=256K" copies without changing anything through a user-space buffer, as the tools must:
# it is the floor for any program that transforms the bytes. cp (and cat) copy inside the kernel
# (copy_file_range), which a transforming program cannot do.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}

build=build/bench-tools
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNW_TOOLS_ONLY=ON \
    -DNW_WITH_FIRMWARE=OFF >/dev/null
cmake --build "$build" -j 2 >/dev/null
xip_tool=$PWD/$build/tools/norvelle_xip_tool/norvelle_xip_tool
boot_tool=$PWD/$build/tools/norvboot_tool/norvboot_tool

if [ -z "${NW_BENCH_DIR:-}" ]; then
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then NW_BENCH_DIR=/dev/shm; else NW_BENCH_DIR=/tmp; fi
fi
work=$(mktemp -d "$NW_BENCH_DIR/nw-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

head -c $((64 << 20)) /dev/urandom >app64.bin
head -c 4096 /dev/urandom >init.bin
head -c $((0xFFFF00)) app64.bin >boot16.bin

# Sanity: the tools agree with their peers on these very files.
"$xip_tool" app64.bin init.bin check.bin >/dev/null
objcopy -I binary -O binary --reverse-bytes=4 app64.bin check.oc
cmp -s <(cat init.bin check.oc) check.bin || { echo "XIP image differs from objcopy" >&2; exit 1; }
"$boot_tool" boot16.bin check.boot 0 0 0 0 1 >/dev/null
tail -c +257 check.boot | cmp -s - boot16.bin || { echo "boot image body differs" >&2; exit 1; }
rm -f check.*

# name|input file|command...; each command writes out.bin
xip_set=(
    "cp|app64.bin|cp app64.bin out.bin"
    "norvelle_xip_tool|app64.bin|$xip_tool app64.bin init.bin out.bin"
    "objcopy --reverse-bytes=4|app64.bin|objcopy -I binary -O binary --reverse-bytes=4 app64.bin out.bin"
    "dd conv=swab bs=1M|app64.bin|dd if=app64.bin of=out.bin conv=swab bs=1M status=none"
    "dd bs=256K (plain copy)|app64.bin|dd if=app64.bin of=out.bin bs=256K status=none"
)
boot_set=(
    "cp|boot16.bin|cp boot16.bin out.bin"
    "norvboot_tool|boot16.bin|$boot_tool boot16.bin out.bin"
    "norvboot_tool (no exchange)|boot16.bin|$boot_tool boot16.bin out.bin 0 0 0 0 1"
    "dd conv=swab bs=1M|boot16.bin|dd if=boot16.bin of=out.bin conv=swab bs=1M status=none"
    "objcopy --reverse-bytes=4|boot16.bin|objcopy -I binary -O binary --reverse-bytes=4 boot16.bin out.bin"
    "dd bs=256K (plain copy)|boot16.bin|dd if=boot16.bin of=out.bin bs=256K status=none"
)

declare -A mibs
# measure SET_NAME ENTRIES...: every round runs each command once, in turn.
measure() {
    local set_name=$1
    shift
    local -a entries=("$@") times
    local round i start end
    for ((i = 0; i < ${#entries[@]}; i++)); do times[i]=""; done
    for ((round = 0; round < rounds; round++)); do
        for ((i = 0; i < ${#entries[@]}; i++)); do
            IFS='|' read -r _ _ command <<<"${entries[i]}"
            rm -f out.bin
            start=$EPOCHREALTIME
            $command >/dev/null
            end=$EPOCHREALTIME
            times[i]+="$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }') "
        done
    done
    echo "== $set_name ($rounds rounds, median)"
    printf '   %-30s %10s %10s\n' program ms MiB/s
    for ((i = 0; i < ${#entries[@]}; i++)); do
        IFS='|' read -r name input _ <<<"${entries[i]}"
        local size median
        size=$(stat -c %s "$input")
        median=$(tr ' ' '\n' <<<"${times[i]}" | grep . | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
        mibs["$set_name/$name"]=$(awk -v s="$size" -v t="$median" 'BEGIN { printf "%.0f", s / 1048576 / t }')
        printf '   %-30s %10.1f %10s\n' "$name" "$(awk -v t="$median" 'BEGIN { print t * 1000 }')" \
            "${mibs["$set_name/$name"]}"
    done
}

# goal SET TOOL PEER FACTOR
goal() {
    local tool=${mibs["$1/$2"]} peer=${mibs["$1/$3"]}
    local verdict
    verdict=$(awk -v a="$tool" -v b="$peer" -v f="$4" 'BEGIN { print (a >= f * b ? "met" : "NOT met") }')
    printf '   %-26s >= %sx %-26s %6s vs %6s MiB/s: %s\n' "$2" "$4" "$3" "$tool" "$peer" "$verdict"
}

echo "files in $NW_BENCH_DIR ($(df -T "$NW_BENCH_DIR" | awk 'NR == 2 { print $2 }')), $(nproc) cores"
measure "XIP, 64 MiB" "${xip_set[@]}"
measure "boot, 16 MiB - 256 B" "${boot_set[@]}"
echo "== goals"
goal "XIP, 64 MiB" norvelle_xip_tool cp 1
goal "XIP, 64 MiB" norvelle_xip_tool "objcopy --reverse-bytes=4" 3
goal "boot, 16 MiB - 256 B" norvboot_tool cp 1
goal "boot, 16 MiB - 256 B" norvboot_tool "dd conv=swab bs=1M" 3
