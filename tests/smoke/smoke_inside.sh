#!/usr/bin/env bash
set -euo pipefail
game=$1
work=$2
fail() { echo "smoke: $*" >&2; exit 1; }

"$game" >"$work/first.log" 2>&1 &
first=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --pid "$first" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the title screen did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 400 ] && [ "$HEIGHT" = 223 ] || fail "title screen is ${WIDTH}x${HEIGHT}, not 400x223"
# Centred on the 1024 by 768 screen, and no title for a taskbar to show.
[ "$X" = 312 ] && [ "$Y" = 272 ] || fail "title screen at $X,$Y, not centred at 312,272"
name=$(xdotool getwindowname "$window")
[ -z "${name// /}" ] || fail "the title screen is titled '$name'"
echo "smoke: title screen up at $X,$Y"

start=$(date +%s%N)
"$game" >"$work/second.log" 2>&1 &
second=$!
code=0
for _ in $(seq 1 50); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then kill "$second"; fail "a second copy kept running"; fi
wait "$second" || code=$?
[ "$code" = 0 ] || fail "the second copy ended with code $code"
ms=$(( ($(date +%s%N) - start) / 1000000 ))
windows=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | wc -l || true)
[ "$windows" = 0 ] || fail "the second copy showed a window"
echo "smoke: second copy ended in ${ms} ms without a window"

# The game's pictures are read as what they are: no image plugin is loaded to guess (by now the
# window icon is set too).
if grep -q 'plugins/imageformats/' "/proc/$first/maps"; then
  fail "image plugins were loaded: $(grep -o '[^/]*imageformats/[^ ]*' "/proc/$first/maps" | sort -u | tr '\n' ' ')"
fi

# Exit on the title screen ends the program.
xdotool mousemove $((X + 290)) $((Y + 185)) click 1
for _ in $(seq 1 50); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$first" 2>/dev/null; then kill "$first"; fail "Exit did not end the game"; fi
wait "$first" || fail "the game ended with an error: $(cat "$work/first.log")"
echo "smoke: Exit ended the game"
