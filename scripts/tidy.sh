#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ source of src/, tests/ and benchmarks/, or over the
# sources given; headers are checked through the sources that include them. It reads the compile commands of the
# release preset (configure it first), less the precompiled headers, which go stale as soon as a header is edited.
# Fails on any finding. TIDY_JOBS sets how many run at once (3 by default): the whole tree takes the better part of an
# hour.
set -euo pipefail
cd "$(dirname "$0")/.."

commands=build/release/compile_commands.json
[[ -f $commands ]] || { echo "tidy: configure first: cmake --preset release" >&2; exit 2; }
db=build/release/tidy
mkdir -p "$db"
sed -E -e 's/ -Xclang -include-pch -Xclang [^ "]+//g' -e 's/ -Xclang -include -Xclang [^ "]+cmake_pch\.hxx//g' \
    -e 's/ -Winvalid-pch| -Xclang -fno-pch-timestamp//g' "$commands" >"$db/compile_commands.json"

patterns=()
if (($#)); then
    for file in "$@"; do
        path=$(realpath "$file")
        patterns+=("^$(printf '%s' "$path" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$")
    done
else
    patterns=("^$PWD/(src|tests|benchmarks)/.*\\.cpp\$")
fi
nice run-clang-tidy-19 -quiet -p "$db" -j "${TIDY_JOBS:-3}" -warnings-as-errors='*' "${patterns[@]}"
