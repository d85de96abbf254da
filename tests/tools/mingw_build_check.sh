#!/usr/bin/env bash
# Cross-builds the image tools for 64-bit Windows with the `mingw` preset into a directory of its
# own, and checks that both programs link into Windows console programs that need no DLL beyond
# the system's. Exits 77 (skipped) when the cross compiler is not installed.
#   mingw_build_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

if ! command -v x86_64-w64-mingw32-g++ >/dev/null; then
    echo "SKIPPED: x86_64-w64-mingw32-g++ not found (Debian package g++-mingw-w64-x86-64)"
    exit 77
fi

cd "$source_dir"
cmake --preset mingw -B "$build_dir" >"$build_dir.log" 2>&1 ||
    { cat "$build_dir.log"; exit 1; }
cmake --build "$build_dir" -j 2 >>"$build_dir.log" 2>&1 ||
    { cat "$build_dir.log"; exit 1; }

status=0
for program in norvelle_xip_tool/norvelle_xip_tool.exe norvboot_tool/norvboot_tool.exe; do
    exe="$build_dir/tools/$program"
    header=$(x86_64-w64-mingw32-objdump -p "$exe")
    if ! grep -q 'file format pei-x86-64' <<<"$header" || ! grep -q 'Subsystem.*(Windows CUI)' <<<"$header"; then
        echo "$program: not a 64-bit Windows console program"
        status=1
    fi
    foreign=$(grep 'DLL Name:' <<<"$header" | awk '{print $3}' |
        grep -viE '^(kernel32|msvcrt|ucrtbase|api-ms-win-.*)\.dll$' || true)
    if [ -n "$foreign" ]; then
        echo "$program: needs DLLs that do not come with Windows: $foreign"
        status=1
    fi
    echo "$program: $(grep -c 'DLL Name:' <<<"$header") system DLL(s)"
done
exit $status
