#!/usr/bin/env bash
set -euo pipefail
game=$1
work=$2
saves=$(dirname "$game")
autosave="$saves/autosave - last turn.tns"
# What a killed game must leave whole beside it.
kept=("$autosave")
lock_name="tarnovia-$(id -u).lock"
fail() {
  echo "restart: $*" >&2
  for log in "$work"/tmp-*/log; do [ -s "$log" ] && { echo "== $log"; tail -n 5 "$log"; } >&2; done
  exit 1
}

starts=0
# Starts the game in the background with its own TMPDIR; $1 the runtime folder ("" for none).
start() {
  starts=$((starts + 1))
  local tmp="$work/tmp-$starts"
  mkdir -p "$tmp"
  if [ -n "$1" ]; then
    env TMPDIR="$tmp" XDG_RUNTIME_DIR="$1" HOME="$work/home" "$game" >"$tmp/log" 2>&1 &
  else
    env -u XDG_RUNTIME_DIR TMPDIR="$tmp" HOME="$work/home" "$game" >"$tmp/log" 2>&1 &
  fi
  pid=$!
}
runtime() {  # a fresh runtime folder of the user's own
  local folder="$work/run-$1"
  mkdir -p "$folder"
  chmod 700 "$folder"
  echo "$folder"
}
# shellcheck source=tests/support/drive.sh
source "$(dirname "$0")/../support/drive.sh"
stop() { kill -9 "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
# Waits until a file's bytes differ from the given checksum; prints the new one.
changed() {
  local sum=""
  for _ in $(seq 1 100); do
    sum=$(md5sum <"$autosave" 2>/dev/null || true)
    [ -n "$sum" ] && [ "$sum" != "$1" ] && { echo "$sum"; return 0; }
    sleep 0.1
  done
  fail "the autosave was not written at $2"
}

# Lock files that hold no running copy let the game start, in the runtime folder or planted in
# the shared temporary folder.
for kind in empty garbage foreign; do
  run=$(runtime "$kind")
  tmp="$work/tmp-$((starts + 1))"
  mkdir -p "$tmp"
  for lock in "$run/$lock_name" "$tmp/$lock_name"; do
    case $kind in
      empty) : >"$lock" ;;
      garbage) printf '\001\376 not a lock\n\n' >"$lock" ;;
      # A live process that is not the game.
      foreign) printf '%s\nsomething-else\n\n' "$$" >"$lock" ;;
    esac
  done
  start "$run"
  window_of "$pid" >/dev/null || fail "the $kind lock file kept the game from starting"
  stop "$pid"
  echo "restart: the $kind lock file is taken over"
done

# Starts that race, with different TMPDIR values, give one window: once with a runtime folder,
# once falling back to the user's own folder.
for shared in "$(runtime race)" ""; do
  start "$shared"; a=$pid
  start "$shared"; b=$pid
  # One of them shows its window; the other has a moment more to show one too, or end.
  for _ in $(seq 1 100); do
    [ -n "$(xdotool search --onlyvisible --pid "$a" 2>/dev/null; xdotool search --onlyvisible \
      --pid "$b" 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep 1
  windows=$(( $(xdotool search --onlyvisible --pid "$a" 2>/dev/null | wc -l || true) +
              $(xdotool search --onlyvisible --pid "$b" 2>/dev/null | wc -l || true) ))
  alive=0
  for p in "$a" "$b"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
  stop "$a"; stop "$b"
  if [ "$windows" != 1 ] || [ "$alive" != 1 ]; then
    fail "two starts gave $windows windows and $alive running copies (runtime '${shared}')"
  fi
done
echo "restart: two starts at once give one window"

# Two turns of Ann against a computer, then a kill at the start of the third.
run=$(runtime game)
start "$run"
title=$(window_of "$pid") || fail "the title screen did not appear"
start_two_player_game "$title"
sum=$(changed "" "the first turn")
for turn in 1 2; do
  report=$(wait_window "Tarnovia - Upkeep")
  click "$report" 210 309                    # Continue
  map=$(wait_window "Tarnovia - Ann's turn")
  click "$map" 577 445                       # End Turn
  report=$(wait_window "Computer player CompPlayer2's status")
  click "$report" 210 309
  sum=$(changed "$sum" "turn $((turn + 1))")
done
wait_window "Tarnovia - Upkeep" >/dev/null
stop "$pid"
for f in "${kept[@]}"; do [ -s "$f" ] || fail "$(basename "$f") is missing after the kill"; done
cp "$autosave" "$work/written.tns"
echo "restart: killed at the start of Ann's third turn"

# Started again, the autosave is in the load dialog and opens that turn.
start "$(runtime again)"
title=$(window_of "$pid") || fail "the title screen did not come back"
click "$title" 290 161                       # Load Game
load=$(wait_window "Tarnovia - Load Game")
click "$load" 60 50                          # the only saved game
click "$load" 70 233                         # Load Game
map=$(wait_window "Tarnovia - Ann's turn")
# A load saves again at once: the same bytes show the game is exactly the one written.
sleep 0.5
cmp -s "$autosave" "$work/written.tns" || fail "the loaded game is not the one autosaved"
for f in "${kept[@]}"; do [ -s "$f" ] || fail "$(basename "$f") is missing after the load"; done
eval "$(xdotool getwindowgeometry --shell "$map")"
[ "$WIDTH" = 750 ] || fail "the main map is ${WIDTH} wide"
[ -z "${TARNOVIA_SHOTS:-}" ] || import -window root "$TARNOVIA_SHOTS/restart_loaded.png"
stop "$pid"
echo "restart: the autosave loads at the start of the last human turn"
