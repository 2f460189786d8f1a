#!/usr/bin/env bash
# Shared steps of the end-to-end tests of papirel.exe under Wine: the Linux program's harness
# (tests/e2e/lib.sh: Xvfb with openbox, a fresh folder, xdotool), which starts the program by
# Wine in the prefix that tests/wine/prefix.sh made for this test run.
# Usage in a test: source "$(dirname "$0")/lib.sh" build-windows/papirel.exe PREFIX_STATE
PAPIREL_WINE_STATE=${2:?usage: $0 papirel.exe PREFIX_STATE}
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" "$1"
