#!/usr/bin/env bash
# nwsim's GDB server driven by gdb-multiarch in batch mode.
#   gdb_session.sh session|monitor|stuck|interrupt|robust NWSIM ELF
#     session    debug_target.elf: break main, continue, info registers, x/4wx, step into a
#                function, finish, watchpoint hits with old and new value (within a `next`, then
#                on continue), exit status 7
#     monitor    debug_target.elf in extended-remote: monitor regs, info mem (the memory map),
#                monitor reset halt, run again from the start, exit status 7
#     stuck      sleep_test_1.elf without --gdb-wait: it sleeps for ever, nwsim waits for a
#                debugger, which finds it halted; after the detach nwsim ends with status 4
#     interrupt  uart_example_main.elf (waits for input): Ctrl-C halts it; kill ends nwsim
#     robust     malformed packets and a dropped connection: nwsim answers, then ends (status 6)
#     readme     uart_example_main.elf: the session of README.md (its "(gdb)" lines), with a
#                character on UART0 for its watchpoint
#   gdb_session.sh readme NWSIM ELF README
set -uo pipefail
what=$1 nwsim=$2 elf=$3
tmp=$(mktemp -d)
nwsim_pid=
cleanup() {
    [ -n "$nwsim_pid" ] && kill "$nwsim_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- gdb:" >&2
    cat "$tmp/gdb" >&2 2>/dev/null
    echo "--- nwsim:" >&2
    cat "$tmp/nwsim" >&2 2>/dev/null
    exit 1
}
command -v gdb-multiarch >/dev/null || fail "gdb-multiarch is not installed (scripts/lib/packages.sh)"

# A free port: nwsim reports an error at once when the port is taken, so try a few.
start_nwsim() {
    local attempt wait=--gdb-wait
    [ "${1:-}" = --no-wait ] && wait= && shift
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 40000))
        "$nwsim" run --gdb "$port" $wait --max-ms 5000 "$@" "$elf" >"$tmp/nwsim" 2>&1 \
            <"${input:-/dev/null}" &
        nwsim_pid=$!
        for _ in $(seq 50); do
            grep -q "GDB server on" "$tmp/nwsim" && return 0
            kill -0 "$nwsim_pid" 2>/dev/null || break
            sleep 0.05
        done
        wait "$nwsim_pid" 2>/dev/null
        nwsim_pid=
    done
    fail "nwsim did not start its GDB server"
}

# Waits for nwsim to end; its status in $status.
wait_nwsim() {
    local _
    for _ in $(seq 100); do
        kill -0 "$nwsim_pid" 2>/dev/null || break
        sleep 0.05
    done
    wait "$nwsim_pid"
    status=$?
    nwsim_pid=
}

run_gdb() {
    local target=remote
    [ "$1" = --extended ] && target=extended-remote && shift
    timeout 60 gdb-multiarch -nx -batch -ex "set pagination off" -ex "set confirm off" \
        -ex "target $target :$port" "$@" "$elf" >"$tmp/gdb" 2>&1
}

expect_gdb() {
    grep -Eq -- "$1" "$tmp/gdb" || fail "gdb output lacks: $1"
}

case $what in
session)
    start_nwsim
    run_gdb -ex "break main" -ex "continue" -ex "info registers" -ex "x/4wx &debug_counter" \
        -ex "break debug_add_two" -ex "continue" -ex "step" -ex "finish" \
        -ex "delete" -ex "watch debug_counter" -ex "next" -ex "next" -ex "continue" \
        -ex "delete" -ex "continue"
    expect_gdb "^Breakpoint 1, main \(\) at .*debug_target.c"
    for reg in r0 r12 sp lr pc xpsr msp psp primask control; do
        expect_gdb "^$reg +0x[0-9a-f]+"
    done
    expect_gdb "^pc +0x110[0-9a-f]+ +0x110[0-9a-f]+ <main\+[0-9]+>"
    expect_gdb "^0x100[0-9a-f]+ <debug_counter>:[[:space:]]+0x00000000([[:space:]]+0x[0-9a-f]{8}){3}"
    expect_gdb "^Breakpoint 2, debug_add_two \(value=0\)"
    expect_gdb "^20[[:space:]]+result \+= 1u;"      # step: the next line
    expect_gdb "^Value returned is \\\$1 = 2"
    expect_gdb "^Old value = 0"
    expect_gdb "^New value = 2"
    expect_gdb "^Old value = 2"
    expect_gdb "^New value = 4"
    expect_gdb "exited with code 07"
    wait_nwsim
    [ "$status" -eq 7 ] || fail "nwsim ended with status $status, not the program's 7"
    ;;
monitor)
    start_nwsim
    run_gdb --extended -ex "break main" -ex "continue" -ex "monitor regs UART0" \
        -ex "monitor regs UART0.UART_TCR" -ex "monitor regs NOPE" -ex "info mem" \
        -ex "monitor reset halt" -ex "maintenance flush register-cache" -ex "info registers pc" \
        -ex "run" -ex "delete" -ex "continue"
    expect_gdb "^UART_TCR = 0x[0-9A-F]{8}$"
    expect_gdb "^UART_RBR: not read"
    expect_gdb "^  dlab \[7\] = [01]$"
    expect_gdb "^no block named 'NOPE'"
    expect_gdb "0x10000000 0x10010000 rw"
    expect_gdb "0x11000000 0x11080000 flash blocksize 0x1000"
    expect_gdb "0x40010000 0x40010100 rw"
    expect_gdb "^pc +0x[0-9a-f]+ +0x[0-9a-f]+ <Reset_Handler>"
    [ "$(grep -c "^Breakpoint 1, main" "$tmp/gdb")" -eq 2 ] || fail "run did not start the program again"
    expect_gdb "exited with code 07"
    wait_nwsim
    [ "$status" -eq 7 ] || fail "nwsim ended with status $status, not the program's 7"
    ;;
stuck)
    start_nwsim --no-wait
    for _ in $(seq 100); do
        grep -q "waiting for a debugger" "$tmp/nwsim" && break
        sleep 0.05
    done
    grep -q "the core sleeps and nothing can wake it; waiting for a debugger" "$tmp/nwsim" ||
        fail "nwsim does not wait for a debugger"
    run_gdb -ex "info registers pc" -ex "detach"
    expect_gdb "^pc +0x1[01]0[0-9a-f]+"
    wait_nwsim
    [ "$status" -eq 4 ] || fail "nwsim ended with status $status after the detach, not 4"
    ;;
interrupt)
    # Raw packets: GDB's batch mode cannot wait for the stop that its interrupt causes.
    start_nwsim
    exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "cannot connect"
    # reply PACKET: sends it and reads the answer's payload into $payload.
    reply() {
        local sum=0 i c
        for ((i = 0; i < ${#1}; i++)); do
            printf -v c '%d' "'${1:i:1}"
            sum=$(((sum + c) & 255))
        done
        printf '$%s#%02x' "$1" "$sum" >&3
        IFS= read -r -t 5 -d '#' payload <&3 || fail "no answer to $1"
        payload=${payload##*\$}
        IFS= read -r -t 5 -n 2 _ <&3
    }
    printf '+$c#63' >&3
    sleep 0.5
    printf '\003' >&3
    IFS= read -r -t 5 -d '#' payload <&3 || fail "no stop reply after Ctrl-C"
    payload=${payload##*\$}
    IFS= read -r -t 5 -n 2 _ <&3
    [ "${payload:0:3}" = "T02" ] || fail "stop reply after Ctrl-C is '$payload', not T02"
    printf '+' >&3
    reply "pf"
    pc=$((16#${payload:6:2}${payload:4:2}${payload:2:2}${payload:0:2}))
    printf '+' >&3
    reply "m$(printf '%x' $((pc - 2))),2"
    # The example sleeps in WFI (0xbf30), waiting for UART input.
    [ "$payload" = "30bf" ] || fail "the instruction before pc $pc is '$payload', not WFI"
    printf '+$k#6b' >&3
    exec 3>&-
    wait_nwsim
    [ "$status" -eq 6 ] || fail "nwsim ended with status $status after kill, not 6"
    grep -q "the debugger ended the run" "$tmp/nwsim" || fail "nwsim did not say the debugger ended it"
    ;;
robust)
    start_nwsim
    # Garbage, a bad checksum, an oversized packet, a packet cut short, then the connection drops.
    {
        printf 'garbage\x03+-'
        printf '$g#00'
        printf '$m%s#00' "$(head -c 20000 /dev/zero | tr '\0' 'f')"
        printf '$?#3f'
        printf '$m10000000,zz#f5'
        printf '$m10000000'
        sleep 0.3
    } | timeout 10 bash -c "cat >/dev/tcp/127.0.0.1/$port" 2>/dev/null
    wait_nwsim
    [ "$status" -eq 6 ] || fail "nwsim ended with status $status after the connection dropped"
    grep -q "connection was lost" "$tmp/nwsim" || fail "nwsim did not report the lost connection"
    # And it still serves a debugger after malformed input on a fresh run.
    start_nwsim
    run_gdb -ex "maint packet m10000000,zz" -ex "maint packet Z9,0,2" -ex "break main" \
        -ex "continue" -ex "kill"
    expect_gdb 'received: "E01"'
    expect_gdb "^Breakpoint 1, main"
    wait_nwsim
    ;;
readme)
    # The commands as the README shows them, without their comments; run_gdb connects itself.
    commands=()
    while IFS= read -r line; do
        commands+=(-ex "$line")
    done < <(sed -n '/^## Debugging with GDB/,/^## [^D]/p' "$4" | sed -n 's/^    (gdb) //p' |
        sed 's/ *#.*//' | grep -v '^target remote')
    [ "${#commands[@]}" -ge 8 ] || fail "README.md's GDB session not found"
    printf 'A' >"$tmp/typed"
    input=$tmp/typed start_nwsim
    run_gdb "${commands[@]}"
    expect_gdb "^Breakpoint 1, main \(\) at .*/uart/app/src/main.cpp:10"
    expect_gdb "^pc +0x110[0-9a-f]+ +0x110[0-9a-f]+ <main\(\)"
    expect_gdb "^0x40000000:"
    expect_gdb "^clock_init \(\) at "
    expect_gdb "^Hardware watchpoint 2: uart_rxbuffer\[0\].head_index"
    expect_gdb "^Old value = 0"
    expect_gdb "^New value = 1"
    expect_gdb "killed"
    wait_nwsim
    ;;
*)
    echo "usage: $0 session|monitor|stuck|interrupt|robust|readme NWSIM ELF [README]" >&2
    exit 2
    ;;
esac
echo "gdb $what: ok"
