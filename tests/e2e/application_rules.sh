#!/usr/bin/env bash
# What an application of its own meets, on a copy of project/template:
#  - configured first without NW40XX_KIT, it stops with a message, and recovers once it is set;
#  - a printf conversion the console's printf does not have is a compile-time warning that does
#    not stop the build, unless the application asks for errors (NW_WARNINGS_AS_ERRORS);
#  - malloc stops the link with a message that says the kit has no heap.
#   application_rules.sh KIT XIP_TOOL
set -uo pipefail
kit=$1 xip_tool=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -30 "$tmp/log" >&2
    exit 1
}
app=$tmp/app
cp -r "$kit/project/template" "$app"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
configure() {
    cmake -S "$app" -B "$app/build" "${generator[@]}" -DNW_XIP_TOOL="$xip_tool" "$@" >"$tmp/log" 2>&1
}
build() {
    cmake --build "$app/build" >"$tmp/log" 2>&1
}

(unset NW40XX_KIT && configure) && fail "configured without the kit"
grep -q "is not the nw40xx kit" "$tmp/log" || fail "no message naming NW40XX_KIT"
NW40XX_KIT=$kit configure || fail "no recovery once NW40XX_KIT is set"

main=$app/src/main.c
sed -i 's|printf("hello from my application\\n");|&\n    printf("%y\\n", 5);|' "$main"
grep -q '%y' "$main" || fail "template not as expected"
build || fail "a warning stopped the application's build"
grep -q "unknown conversion type character 'y'" "$tmp/log" || fail "no warning for %y"
configure -DNW_WARNINGS_AS_ERRORS=ON || fail "configure with NW_WARNINGS_AS_ERRORS"
build && fail "NW_WARNINGS_AS_ERRORS=ON did not make the warning an error"
grep -q "error: unknown conversion type character 'y'" "$tmp/log" || fail "not the warning's error"

configure -DNW_WARNINGS_AS_ERRORS=OFF || fail "configure"
sed -i 's|printf("%y\\n", 5);|printf("%p\\n", malloc(8));|; s|#include <stdio.h>|&\n#include <stdlib.h>|' "$main"
build && fail "an application calling malloc linked"
grep -q "the nw40xx kit has no heap" "$tmp/log" || fail "the link error does not say there is no heap"
echo "application rules: ok"
