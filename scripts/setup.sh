# Shared by play.sh, test.sh and .ci/run: installs what is missing and builds. Source it; it only defines things.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '%s\n' "$*" >&2; }

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        say "There is no sudo here. Install those packages as root, then try again."
        return 1
    fi
}

# install_packages [EXTRA...]: everything in packages.txt, and the extras.
install_packages() {
    local wanted package missing=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    wanted+=("$@")

    if ! command -v apt-get >/dev/null; then
        say "No apt here, so nothing is installed. The build needs your system's equivalents of: ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing: ${missing[*]}"
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Reports on standard error, which leaves standard output to the game.
build() {
    local preset=$1
    shift
    if [[ -n ${CI:-} ]]; then
        cmake -S "$root" --preset "$preset" -DFIZZWICK_WERROR=ON >&2
    elif [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" >&2
    fi
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    (cd "$root" && ctest --parallel "$(getconf _NPROCESSORS_ONLN)" --preset "$@")
}
