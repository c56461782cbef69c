#!/usr/bin/env bash
# The program's command line: help and version on standard output without any display or
# lock, a wrong option refused on standard error.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No display at all: a window would fail to open, so passing shows none was tried. The system
# speaks English unless a row asks for another language.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
          timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"; }

# Each row: arguments | exit code | text expected on standard output | on standard error
while IFS='|' read -r args code out err; do
  # shellcheck disable=SC2086
  run $args
  got=$?
  [ "$got" = "$code" ] || fail "'$args' exits $got, not $code"
  if [ -n "$out" ]; then grep -q -- "$out" "$work/out" || fail "'$args' prints no '$out'"; fi
  if [ -n "$err" ]; then
    grep -q -- "$err" "$work/err" || fail "'$args' says no '$err' on standard error"
    [ -s "$work/out" ] && fail "'$args' writes on standard output too"
  fi
done <<'ROWS'
--help|0|--lang <code>|
-h|0|Usage:|
--version|0|^tarnovia [0-9][0-9.]*$|
-v|0|^tarnovia [0-9]|
--help --lang de|0|--version|
--bogus|2||Unknown option 'bogus'
--lang|2||Missing value after '--lang'
stray|2||unexpected argument 'stray'
--lang de --bogus|2||Unbekannte Option „bogus“
--lang fr --help|0|Affiche la version|
--lang xx --help|0|Displays version information|
ROWS

# Help while another copy holds the lock still answers.
lock="${TMPDIR:-/tmp}/tarnovia-$(id -u).lock"
if [ ! -e "$lock" ]; then
  echo "$$" >"$lock"
  run --version || fail "--version refused while the lock is held"
  rm -f "$lock"
fi

if [ $failures -eq 0 ]; then echo "command line: all rows passed"; fi
exit $((failures > 0))
