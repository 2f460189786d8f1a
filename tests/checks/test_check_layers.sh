#!/usr/bin/env bash
# The layer check on small trees: each case adds one file to a tree that keeps the order, and
# the check must pass it or name exactly that file's offending line.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree that keeps the order platform < helpers < {left, right} < top.
make_tree() {
    rm -rf "$work/src"
    mkdir -p "$work/src/platform/qt" "$work/src/platform/memory" "$work/src/helpers" \
             "$work/src/left/qt" "$work/src/right" "$work/src/top"
    echo '#pragma once' >"$work/src/platform/Window.h"
    echo '#include "platform/Window.h"' >"$work/src/platform/qt/QtWindow.h"
    echo '#include "platform/Window.h"' >"$work/src/platform/memory/MemoryWindow.h"
    echo '#include "platform/Window.h"' >"$work/src/helpers/Help.h"
    printf '#include <vector>\n#include "helpers/Help.h"\n' >"$work/src/left/Left.h"
    printf '#include "left/Left.h"\n#include "platform/qt/QtWindow.h"\n' \
        >"$work/src/left/qt/LeftWindow.cpp"
    echo '#include "helpers/Help.h"' >"$work/src/right/Right.h"
    printf '#include "left/Left.h"\n#include "right/Right.h"\n' >"$work/src/top/Top.cpp"
    printf '#include "top/Top.h"\n#include "platform/qt/QtWindow.h"\n' >"$work/src/main.cpp"
}

# expect NAME FILE CONTENT EXPECTED: EXPECTED is "pass", or the line number the check must
# report in FILE.
expect() {
    local name=$1 file=$2 content=$3 expected=$4 output status=0
    make_tree
    mkdir -p "$(dirname "$work/src/$file")"
    printf '%b' "$content" >"$work/src/$file"
    output=$("$check" "$work/src" platform helpers left,right top 2>/dev/null) || status=$?
    if [ "$expected" = pass ]; then
        if [ "$status" -ne 0 ] || [ -n "$output" ]; then
            echo "FAIL $name: expected a pass, got status $status: $output"
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
        [[ $output != "$work/src/$file:$expected: "* ]]; then
        echo "FAIL $name: expected $file:$expected alone, got status $status: $output"
        failures=$((failures + 1))
    fi
}

expect "clean tree" top/Top.h '#pragma once\n' pass
expect "own folder and every lower layer" top/All.cpp \
    '#include "top/Top.h"\n#include "left/Left.h"\n#include "helpers/Help.h"\n#include "platform/Window.h"\n' pass
expect "qt code includes qt code" right/qt/RightWindow.h '#include "platform/qt/QtWindow.h"\n' pass
expect "higher layer" helpers/Up.h '#include "platform/Window.h"\n#include "top/Top.h"\n' 2
expect "same layer" left/Side.cpp '\n#include "right/Right.h"\n' 2
expect "same layer from qt code" left/qt/Side.cpp '#include "right/Right.h"\n' 1
expect "spaces inside the directive" helpers/Spaced.h '  #  include   "left/Left.h"\n' 1
expect "logic includes qt code" right/Bad.cpp '#include "platform/qt/QtWindow.h"\n' 1
expect "logic includes the memory platform" top/Mem.cpp '#include "platform/memory/MemoryWindow.h"\n' 1
expect "logic includes posix code" helpers/Files.cpp '#include "platform/posix/PosixFiles.h"\n' 1
expect "win32 code includes posix code" left/win32/Files.cpp '#include "platform/posix/PosixFiles.h"\n' 1
expect "qt code includes posix code" platform/qt/QtFiles.h '#include "platform/posix/PosixFiles.h"\n' pass
expect "folder in no layer" extra/Extra.h '#include "platform/Window.h"\n' 1
expect "header of no layer" right/Odd.h '#include "Odd.h"\n' 1

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "check-layers: ok"
