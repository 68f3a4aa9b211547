#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only fails on those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(getconf _NPROCESSORS_ONLN)" -n 32 clang-format-19 "${mode[@]}"
