#!/usr/bin/env bash
# Starts the real game under Xvfb: lock files that must not keep it out, one window for starts
# that race, and a game killed with SIGKILL that comes back from its autosave.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so its saved games land in the work folder.
mkdir -p "$work/bin"
cp "$game" "$work/bin/tarnovia"
# -noreset: left without clients when a game is killed, Xvfb would reset and refuse the next one.
exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" \
  bash "$(dirname "$0")/restart_inside.sh" "$work/bin/tarnovia" "$work"
