#!/usr/bin/env bash
# The exception handlers on nwsim, with the fault-test images.
#   fault_handlers.sh msp|psp|svc|pendsv NWSIM IMAGE.elf
#     msp, psp  a hard fault in thread mode on the main / process stack prints the dump of the frame
#               the core stacked: the values the image loaded and the PC of its undefined instruction
#     svc       an SVC prints "SVC_Handler"
#     pendsv    a pended PendSV prints "PendSV_Handler"
set -uo pipefail
what=$1 nwsim=$2 image=$3
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# run UNTIL [nwsim options...]: the console in $tmp/out; fails unless UNTIL was printed.
run() {
    local until=$1
    shift
    "$nwsim" run --max-ms 200 --until "$until" "$@" "$image" </dev/null >"$tmp/out" 2>"$tmp/err"
    local status=$?
    [ "$status" -eq 0 ] || fail "nwsim ended with status $status before printing $until"
}

expect_console() {
    printf '%s' "$1" >"$tmp/expected"
    if ! cmp -s "$tmp/expected" "$tmp/out"; then
        diff "$tmp/expected" "$tmp/out" >&2
        fail "console differs"
    fi
}

symbol() {
    arm-none-eabi-nm -C "$image" | awk -v name="$1" '$3 == name {print $1}'
}

case $what in
msp | psp)
    udf=$(symbol fault_test_udf)
    [ -n "$udf" ] || fail "no fault_test_udf in $image"
    run "---------------------------"$'\n' --trace "$tmp/trace"
    printf -v dump '%s\n' "----HardFault_Handler_c----" "R0=c0de0000" "R1=c0de0001" "R2=c0de0002" \
        "R3=c0de0003" "R12=c0de000c" "LR[R14]=c0de000e" "PC[R15]=$(printf '%x' "0x$udf")" \
        "PSR=61000000" "SCB_SHCSR=0" "---------------------------"
    expect_console "$dump"
    # Where the core stacked R0: on the process stack exactly when the case says so.
    frame=$(awk '/ udf #0$/ {getline; print $2; exit}' "$tmp/trace")
    stack=$(symbol "main::process_stack")
    on_psp=no
    if [ -n "$stack" ] && [ $((frame)) -ge $((16#$stack)) ] && [ $((frame)) -lt $((16#$stack + 256)) ]; then
        on_psp=yes
    fi
    [ "$on_psp" = "$([ "$what" = psp ] && echo yes || echo no)" ] ||
        fail "the frame was stacked at $frame: not on the $what"
    ;;
svc)
    run "SVC_Handler"$'\n'
    expect_console "SVC_Handler"$'\n'
    ;;
pendsv)
    run "PendSV_Handler"$'\n'
    expect_console "PendSV_Handler"$'\n'
    ;;
*)
    echo "usage: $0 msp|psp|svc|pendsv NWSIM IMAGE.elf" >&2
    exit 2
    ;;
esac
echo "fault handlers $what: ok"
