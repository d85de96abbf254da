# Debian packages the kit needs, and the check that installs the missing ones.
# Sourced by the scripts in scripts/; not run on its own.

# What scripts/demo builds and runs, the demo preset (nwsim, the image tools, the examples' images),
# by what opens it. Essential packages (bash, coreutils, diffutils, findutils, grep, sed) are not
# listed.
NW_DEMO_PACKAGES=(
    # host tree: configure and build
    cmake ninja-build gcc g++
    # firmware tree: Arm compiler and binutils (as, ld, objcopy, nm, objdump, readelf, size),
    # the nano C library and nosys, the C++ headers and libstdc++_nano for newlib
    gcc-arm-none-eabi binutils-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib
    # awk of the build's progress line and of the end-to-end and firmware checks
    mawk
)
# What the tests add (scripts/test installs both lists).
NW_TEST_PACKAGES=(
    # the generator and the checks in Python, GoogleTest
    python3 libgtest-dev
    # image tools: objcopy as a test peer, the Windows cross build, the fuzz targets (libFuzzer)
    binutils g++-mingw-w64-x86-64 clang libclang-rt-dev
    # virtual chip: Unicorn, the reference core of the lockstep test
    libunicorn-dev
    # the GDB session tests
    gdb-multiarch
    # the API reference (the docs target and its test)
    doxygen
    # the source layout check (scripts/format --check)
    clang-format
)
# bench/nwsim_speed.sh installs qemu-system-arm itself when it is run.

nw_missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$pkg"
        fi
    done
}

# nw_ensure_packages PKG...: quiet when all are present; installs the rest when run as root
# (one apt-get update, then one apt-get install); otherwise prints the command and fails.
nw_ensure_packages() {
    local missing
    mapfile -t missing < <(nw_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
    echo "Installing Debian packages: ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
}
