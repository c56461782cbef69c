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
# speaks English unless a row sets its language.
run() {
  local settings=$1
  shift
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb $settings timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
}

# Each row: environment | arguments | exit code | text expected on standard output | on
# standard error
while IFS='|' read -r settings args code out err; do
  # shellcheck disable=SC2086
  run "$settings" $args
  got=$?
  [ "$got" = "$code" ] || fail "'$args' exits $got, not $code"
  if [ -n "$out" ]; then grep -q -- "$out" "$work/out" || fail "'$args' prints no '$out'"; fi
  if [ -n "$err" ]; then
    grep -q -- "$err" "$work/err" || fail "'$args' says no '$err' on standard error"
    [ -s "$work/out" ] && fail "'$args' writes on standard output too"
  fi
done <<'ROWS'
|--help|0|--lang <code>|
|-h|0|Usage:|
|--version|0|^tarnovia [0-9][0-9.]*$|
|-v|0|^tarnovia [0-9]|
|--help --lang de|0|--version|
|--bogus|2||Unknown option 'bogus'
|--lang|2||Missing value after '--lang'
|stray|2||unexpected argument 'stray'
|--lang de --bogus|2||Unbekannte Option „bogus“
|--lang fr --help|0|Affiche la version|
|--lang xx --help|0|Displays version information|
LANG=es_ES.UTF-8|--bogus|2||Opción desconocida «bogus»
LC_MESSAGES=fr_FR.UTF-8|--bogus|2||Option inconnue « bogus »
LC_ALL=de_DE.UTF-8 LANG=fr_FR.UTF-8|--bogus|2||Unbekannte Option
LANGUAGE=fr:de LANG=de_DE.UTF-8|--bogus|2||Option inconnue
LANGUAGE=en:de LANG=de_DE.UTF-8|--bogus|2||Unknown option
LANG=de_DE.UTF-8|--lang en --bogus|2||Unknown option
LANG=pt_BR.UTF-8|--bogus|2||Unknown option
ROWS

# Help and the version answer before the program takes its single-copy lock.
mkdir -m 700 "$work/run" "$work/cache"
for args in --help --version; do
  run "XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache" $args ||
    fail "$args fails with a folder for the lock"
done
if find "$work/run" "$work/cache" -name '*.lock' | grep -q .; then
  fail "--help or --version took the single-copy lock"
fi

if [ $failures -eq 0 ]; then echo "command line: all rows passed"; fi
exit $((failures > 0))
