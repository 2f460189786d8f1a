#!/usr/bin/env bash
# A few kills at random moments of the save of a 20 MB note; kill_while_saving.sh with its
# default count runs a hundred.
exec bash "$(dirname "$0")/kill_while_saving.sh" "$1" 6
