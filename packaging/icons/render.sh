#!/usr/bin/env bash
# Renders the icon's drawing at the hicolor theme's sizes beside it (Debian's librsvg2-bin).
# The 32-pixel icon is the hand-drawn resources/papirel.png, which the windows show too.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 48 64 128 256; do
    mkdir -p "$size"
    rsvg-convert -w "$size" -h "$size" papirel.svg -o "$size/papirel.png"
done
