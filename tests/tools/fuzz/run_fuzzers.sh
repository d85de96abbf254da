#!/usr/bin/env bash
# Builds the image tools' fuzz targets with clang in a directory of its own and runs each for a
# fixed number of inputs from a fixed seed. Exits 77 (skipped) when clang or libFuzzer is missing.
#   run_fuzzers.sh SOURCE_DIR BUILD_DIR [RUNS]
# 30000 inputs each by default: every target has reached all the code edges it reaches (seed 1)
# by 15000; longer runs (RUNS) only add rarer paths through the same code.
set -euo pipefail
source_dir=$1
build_dir=$2
runs=${3:-30000}

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
    ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "SKIPPED: clang++ with libFuzzer not found (Debian packages clang libclang-rt-dev)"
    exit 77
fi

{
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DNW_TOOLS_ONLY=ON -DNW_FUZZ=ON -DNW_WITH_FIRMWARE=OFF &&
        cmake --build "$build_dir" -j 2
} >"$build_dir.log" 2>&1 || { cat "$build_dir.log"; exit 1; }

for fuzzer in xip_image_fuzz boot_image_fuzz tool_args_fuzz; do
    if ! "$build_dir/tools/fuzz/$fuzzer" -runs="$runs" -seed=1 -max_len=12000 \
        >"$build_dir/$fuzzer.log" 2>&1; then
        cat "$build_dir/$fuzzer.log"
        echo "$fuzzer: FAILED"
        exit 1
    fi
    echo "$fuzzer: $(tail -1 "$build_dir/$fuzzer.log")"
done
