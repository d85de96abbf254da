# shellcheck shell=bash
# Sourced by scripts/demo: runs an image on nwsim with UART0 on this terminal.
#   nw_run_on_terminal NWSIM IMAGE
# Ctrl-C is the normal way out: nwsim restores the terminal and ends by the signal, and the
# script goes on with status 0. While nwsim runs, the script's own SIGINT runs a handler instead
# of ending it; a handler, unlike an ignored signal, is not inherited by nwsim, so Ctrl-C still
# stops the simulation.
nw_run_on_terminal() {
    local status=0
    trap ':' INT
    "$1" run "$2" || status=$?
    trap - INT
    echo
    if [ "$status" -eq 130 ]; then  # 128 + SIGINT: Ctrl-C
        return 0
    fi
    return "$status"
}
