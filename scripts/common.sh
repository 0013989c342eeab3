# What run.sh, test.sh and bench.sh share. Sourced with $root set to the top of the source tree.

build_packages=(g++ cmake ninja-build libsdl2-dev)

# Installs those of the named Debian packages that are missing.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: assuming that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build DIRECTORY [CMAKE OPTION]...: configures the directory the first time, and brings it up to date.
build() {
    local directory=$1
    shift
    [ -f "$directory/build.ninja" ] || cmake -S "$root" -B "$directory" -G Ninja --log-level=WARNING "$@" >&2
    cmake --build "$directory" </dev/null >&2
}
