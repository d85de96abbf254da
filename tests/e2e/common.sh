# Sourced by the end-to-end scripts: a temporary directory $tmp removed at exit, and fail(),
# which reports the console ($tmp/out) and nwsim's stderr ($tmp/err) and ends the test.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- console:" >&2
    cat "$tmp/out" >&2
    echo "--- nwsim stderr:" >&2
    head -30 "$tmp/err" >&2
    exit 1
}
