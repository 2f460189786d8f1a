#!/usr/bin/env bash
# Makes the Debian package and the portable archive afresh in <build>/packages, for the tests
# that check them.
set -euo pipefail
build=${1:?usage: $0 build-directory}
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages"
rm -rf "$build/packages/_CPack_Packages"
