#!/usr/bin/env bash
# An application that names a kit library wrongly: the configure stops and its message names the
# wrong name and lists the kit's libraries (not a link error later).
#   misspelt_library.sh KIT
set -uo pipefail
kit=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$kit/project/template" "$tmp/app"
sed -i 's/LIBRARIES nw_example_bringup nw_drv_uart/LIBRARIES nw_example_bringup nw_drv_uartt/' \
    "$tmp/app/CMakeLists.txt"
grep -q nw_drv_uartt "$tmp/app/CMakeLists.txt" || { echo "FAIL: template not as expected" >&2; exit 1; }
if NW40XX_KIT=$kit cmake -S "$tmp/app" -B "$tmp/app/build" >"$tmp/log" 2>&1; then
    echo "FAIL: the configure accepted a misspelt library" >&2
    exit 1
fi
for text in "'nw_drv_uartt' is not a library" "the kit's libraries are:" "nw_drv_uart " "nw_drv_rtc"; do
    tr -s ' \n' ' ' <"$tmp/log" | grep -qF "$text" || {
        echo "FAIL: the configure's message lacks \"$text\"" >&2
        cat "$tmp/log" >&2
        exit 1
    }
done
echo "misspelt library: ok"
