#!/usr/bin/env bash
# Writes a note of about 20 MB in 250,000 CRLF lines, with accented Windows-1252 bytes, to $1;
# of $2 lines of 80 bytes when given.
set -euo pipefail
LC_ALL=C awk -v lines="${2:-250000}" 'BEGIN {
    line = "Ligne de la note avec des caract\350res accentu\351s, des chiffres et du texte";
    for (i = 1; i <= lines; i++) printf "%06d %s\r\n", i, line;
}' >"$1"
