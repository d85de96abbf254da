#!/usr/bin/env bash
# An application outside the kit's tree: project/template copied to a fresh directory, built
# against the kit through NW40XX_KIT, and its download image run on nwsim.
#   own_application.sh KIT NWSIM XIP_TOOL
set -uo pipefail
kit=$1 nwsim=$2 xip_tool=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -30 "$tmp/log" >&2
    exit 1
}
cp -r "$kit/project/template" "$tmp/app"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
NW40XX_KIT=$kit cmake -S "$tmp/app" -B "$tmp/app/build" "${generator[@]}" \
    -DNW_XIP_TOOL="$xip_tool" >"$tmp/log" 2>&1 || fail "configure failed"
cmake --build "$tmp/app/build" >>"$tmp/log" 2>&1 || fail "build failed"
# The link reports the image's use of the chip's flash (after the 4 KiB initialisation area) and RAM.
grep -Eq '^ +XIP: +[0-9]+ B +508 KB +[0-9.]+%$' "$tmp/log" || fail "no flash use in the build's output"
grep -Eq '^ +RAM: +[0-9]+ B +64 KB +[0-9.]+%$' "$tmp/log" || fail "no RAM use in the build's output"
for f in my_application.elf my_application.bin my_application.xip my_application.memory; do
    [ -s "$tmp/app/build/$f" ] || fail "no $f"
done
"$nwsim" run --max-ms 200 --until "hello from my application" "$tmp/app/build/my_application.xip" \
    >"$tmp/out" 2>>"$tmp/log" </dev/null || fail "nwsim ended with status $? before the greeting"
grep -q "__START__" "$tmp/out" && fail "the template printed the examples' banner"
echo "own application: ok"
