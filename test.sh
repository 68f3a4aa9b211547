#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all the tests. Arguments go to ctest: try -L engine.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release
run_tests release "$@"
