# shellcheck shell=bash
# Sourced by scripts/demo and scripts/test: configures and builds a preset with the whole output
# kept in a log, showing the build's progress meanwhile.
#   nw_build PRESET LOG JOBS
# On a terminal, one line that updates shows ninja's latest "[n/N] ..." step (cut to the
# terminal's width); elsewhere nothing is shown until the end. On failure the errors and the log's
# name go to standard error and the status is the build's.
nw_build() {
    local preset=$1 log=$2 jobs=$3 status=0
    mkdir -p "$(dirname "$log")"
    : >"$log"
    if [ -t 1 ]; then
        local width
        width=$(tput cols 2>/dev/null || echo 80)
        { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"; } 2>&1 |
            tee -a "$log" |
            awk -v width="$((width - 1))" '
                /^\[[0-9]+\/[0-9]+\] / { printf "\r\033[K%s", substr($0, 1, width); fflush() }
                END { printf "\r\033[K"; fflush() }'
        status=${PIPESTATUS[0]}
    else
        { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"; } >>"$log" 2>&1 ||
            status=$?
    fi
    if [ "$status" -ne 0 ]; then
        grep -E -A3 'error|FAILED|Error' "$log" | head -60 >&2
        echo "build of preset '${preset}' failed; full log: ${log}" >&2
    fi
    return "$status"
}
