# The firmware toolchain checked by use: a tiny C++ program is compiled and linked with the kit's
# Arm toolchain file (its flags, nano.specs and nosys.specs). Package names alone do not show a
# missing library; this does, and names the Debian package that brings it.
# Sourced by the scripts in scripts/ after nw_ensure_packages; not run on its own.

# nw_toolchain_diagnosis LOG: what the failed probe's output says is missing, as
# "what (Debian package)" lines; nothing when the failure has another cause.
nw_toolchain_diagnosis() {
    local log=$1
    # pattern|what is missing|package
    local rules=(
        "CMAKE_(C|CXX|ASM)_COMPILER:|cannot execute '(cc1|cc1plus)'|the Arm cross compiler|gcc-arm-none-eabi"
        "cannot execute '(as|ld|collect2)'|the Arm assembler and linker|binutils-arm-none-eabi"
        'cannot find -lstdc\+\+_nano|cannot find -lsupc\+\+_nano|the C++ library for newlib (libstdc++_nano)|libstdc++-arm-none-eabi-newlib'
        'cstdint|cstdio|cstring: No such file|the C++ headers for arm-none-eabi|libstdc++-arm-none-eabi-dev'
        'nano\.specs|nosys\.specs|cannot find -lc_nano|cannot find -lnosys|cannot find -lg_nano|the nano C library (newlib)|libnewlib-arm-none-eabi'
        'stdint\.h|stdio\.h|string\.h: No such file|the newlib headers|libnewlib-dev'
        'CMAKE_MAKE_PROGRAM|Ninja.*not found|the ninja build tool|ninja-build'
    )
    local rule pattern what package
    for rule in "${rules[@]}"; do
        package=${rule##*|}
        rule=${rule%|*}
        what=${rule##*|}
        pattern=${rule%|*}
        if grep -Eq -- "$pattern" "$log"; then
            printf '  %s (Debian package %s)\n' "$what" "$package"
        fi
    done
}

# nw_check_firmware_toolchain: quiet when the probe links; otherwise says what is missing and fails.
nw_check_firmware_toolchain() {
    local dir=build/toolchain-probe
    local log=$dir.log
    mkdir -p build
    rm -rf "$dir"
    if {
        cmake -S scripts/lib/toolchain_probe -B "$dir" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-none-eabi.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel &&
            cmake --build "$dir"
    } >"$log" 2>&1; then
        return 0
    fi
    echo "The Arm firmware toolchain cannot build a firmware program with the kit's flags." >&2
    local missing
    missing=$(nw_toolchain_diagnosis "$log")
    if [ -n "$missing" ]; then
        echo "Missing:" >&2
        echo "$missing" >&2
        echo "Install with:" >&2
        echo "  sudo apt-get install -y $(sed -n 's/.*(Debian package \(.*\))$/\1/p' <<<"$missing" | sort -u | tr '\n' ' ')" >&2
    else
        grep -E -B2 -A6 'error|Error' "$log" | head -40 >&2
    fi
    echo "Full output of the toolchain check: $log" >&2
    return 1
}
