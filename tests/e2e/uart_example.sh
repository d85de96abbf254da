#!/usr/bin/env bash
# The UART example's download image booted on nwsim.
#   uart_example.sh banner|until|systick|pins NWSIM IMAGE
#     banner   the console shows exactly "__START__\n", then the demo's line, and nothing more
#     until    --until ends the run on an echo whose last byte leaves the UART while the core sleeps
# (The echo of frames itself is the scenario script scripts/uart_echo.script.)
# With no more input the example waits for an interrupt: nwsim ends the run because nothing can wake
# the core (status 4), or at the time limit (124).
#     systick  after clock_init SysTick reloads 319999 at the lowest priority with TICKINT clear
#     pins     the console sees nothing when it sits on pins UART0 is not routed to; a port on a
#              file gets the banner there, none on stdout; the waveform dump of pin 18 decodes
#              back to the banner at 115200 baud
set -uo pipefail
what=$1 nwsim=$2 image=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- console (od -c):" >&2
    od -c "$tmp/out" | head -20 >&2
    echo "--- nwsim stderr:" >&2
    head -20 "$tmp/err" >&2
    exit 1
}

demo=$'uart demo: every 5 bytes received on UART0 are sent back\n'

# run INPUT [nwsim options...]: the console in $tmp/out, nwsim's exit status in $status.
run() {
    printf '%s' "$1" >"$tmp/in"
    shift
    "$nwsim" run "$@" "$image" <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
    status=$?
}

# expect_console TEXT: the console holds exactly TEXT.
expect_console() {
    printf '%s' "$1" >"$tmp/expected"
    cmp -s "$tmp/expected" "$tmp/out" || fail "console differs from: $(printf '%q' "$1")"
}

expect_idle() {
    [ "$status" -eq 4 ] || [ "$status" -eq 124 ] ||
        fail "nwsim ended with status $status, not waiting for input"
}

case $what in
banner)
    run "" --max-ms 200
    expect_idle
    expect_console "__START__"$'\n'"$demo"
    ;;
until)
    run "hello" --max-ms 200 --until "hello"
    [ "$status" -eq 0 ] || fail "nwsim ended with status $status after the echo it waited for"
    expect_console "__START__"$'\n'"${demo}hello"
    ;;
systick)
    run "" --max-ms 200 --until "__START__" --trace "$tmp/trace"
    [ "$status" -eq 0 ] || fail "nwsim ended with status $status before the banner"
    # Every write to SysTick and to the SysTick priority up to the banner.
    awk '$1 == "W32" && ($2 ~ /^SYST_/ || $2 == "SCB_SHPR3") {print $2, $5}' "$tmp/trace" \
        >"$tmp/systick"
    printf '%s\n' "SYST_RVR 0x0004e1ff" "SCB_SHPR3 0xc0000000" "SYST_CVR 0x00000000" \
        "SYST_CSR 0x00000007" "SYST_CSR 0x00000005" >"$tmp/expected"
    if ! cmp -s "$tmp/expected" "$tmp/systick"; then
        diff "$tmp/expected" "$tmp/systick" >&2
        fail "SysTick writes up to the banner differ (reload 319999, priority 3, then TICKINT off)"
    fi
    ;;
pins)
    run "" --max-ms 50 --serial 20,21=stdio
    expect_idle
    expect_console ""
    run "" --max-ms 50 --serial 18,19=file:"$tmp/serial"
    expect_idle
    expect_console ""
    printf '%s' "__START__"$'\n'"$demo" >"$tmp/expected"
    cmp -s "$tmp/expected" "$tmp/serial" || fail "the serial file holds: $(od -c "$tmp/serial" | head -5)"
    run "" --max-ms 200 --until "$demo" --vcd "$tmp/wave.vcd"
    [ "$status" -eq 0 ] || fail "nwsim ended with status $status before the demo's line"
    grep -q '\$var wire 1 .* irq11_UART0 ' "$tmp/wave.vcd" || fail "no UART0 interrupt line in the dump"
    python3 "$(dirname "$0")/vcd_uart.py" "$tmp/wave.vcd" gpio18 115200 >"$tmp/decoded" ||
        fail "the dump could not be decoded"
    cmp -s "$tmp/out" "$tmp/decoded" || fail "pin 18 in the dump decodes to: $(od -c "$tmp/decoded" | head -5)"
    ;;
*)
    echo "usage: $0 banner|until|systick|pins NWSIM IMAGE" >&2
    exit 2
    ;;
esac
echo "uart example $what: ok"
