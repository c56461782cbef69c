#!/usr/bin/env bash
# Starts the real game under Xvfb and checks the title screen and the single running copy.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
# The single-copy lock of this run only.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
# -noreset: left without clients when a game ends, Xvfb would reset and refuse the next one.
exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" bash "$(dirname "$0")/smoke_inside.sh" "$game" "$work"
