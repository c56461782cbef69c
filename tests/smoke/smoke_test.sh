#!/usr/bin/env bash
# Starts the real game under Xvfb and checks the title screen and the single running copy.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/smoke_inside.sh" "$game" "$work"
