#!/bin/sh
# Linker launcher of the firmware images: runs the link, which prints the use of the memory regions
# of the linker script (-Wl,--print-memory-usage), passes its output on and keeps that table in
# REPORT, so that listings (scripts/demo) show it without linking again.
#   link_memory_report.sh REPORT LINK-COMMAND...
report=$1
shift
"$@" >"$report.tmp"
status=$?
cat "$report.tmp"
if [ "$status" -eq 0 ]; then
    mv "$report.tmp" "$report"
else
    rm -f "$report.tmp"
fi
exit "$status"
