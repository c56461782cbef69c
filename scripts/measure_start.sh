#!/usr/bin/env bash
# Measures what a player waits for at start, side by side with plain Qt windows, under a virtual
# X display: start to a painted title screen (floor: a window of six lines of Arial text) and its
# resident memory, and a click on "Continue >" or "Load Game" to a painted main map and
# territory selection (floor: a click that opens a window showing a ready 750x525 picture).
# Prints the median of TARNOVIA_RUNS runs (default 11) of each. The programs' temporary and
# runtime folder (the game's lock, synced when taken, and its saved games) is made in
# TARNOVIA_MEASURE_TMP: by default /dev/shm, in memory like a desktop session's runtime folder.
# Usage: scripts/measure_start.sh [build-folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}

if [ -z "${TARNOVIA_MEASURE_INSIDE:-}" ]; then
  "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DTARNOVIA_TESTS=OFF \
    -DTARNOVIA_BENCH=ON >/dev/null
  [ -x "$build/bench/floor_text" ] || { echo "The floors were not built (libbenchmark-dev?)" >&2; exit 1; }
  export TARNOVIA_MEASURE_INSIDE=1
  # -noreset: left without clients between two programs, Xvfb would reset and refuse the next.
  exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bash "$0" "$build"
fi

runs=${TARNOVIA_RUNS:-11}
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d -p "${TARNOVIA_MEASURE_TMP:-$shm}")
trap 'rm -rf "$work"' EXIT
export TARNOVIA_TIMING=1 TMPDIR=$work XDG_RUNTIME_DIR=$work
# A copy of the game in a folder of its own: its saved games live beside it.
cp "$build/tarnovia" "$work/"
[ -f "$build/libtarnovia_sound.so" ] && cp "$build/libtarnovia_sound.so" "$work/"
cp "$root/tests/saves/corpus/game_2_players" "$work/a.tns"

now_us() { echo $(( $(date +%s%N) / 1000 )); }
# The time of a note in the log, waiting for it (10 s at most): "painted frm3" etc.
mark() {
  local log=$1 what=$2 name=$3 line
  for _ in $(seq 1 1000); do
    line=$(grep -m1 "^tarnovia-timing $what $name " "$log" || true)
    [ -n "$line" ] && { echo "$line" | cut -d' ' -f4; return; }
    sleep 0.01
  done
  echo "no '$what $name' in $log" >&2
  return 1
}
last_release() { grep '^tarnovia-timing release ' "$1" | tail -n1 | cut -d' ' -f4; }
rss_of() { grep -m1 "^tarnovia-timing painted $2 " "$1" | cut -d' ' -f5; }
rss_now() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
window_of() {
  local id
  for _ in $(seq 1 500); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.01
  done
  return 1
}
# Clicks at x,y inside the window whose id is given.
click_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
# Clicks at x,y inside the first window of the program started last ($pid).
click_first() { click_in "$(xdotool search --onlyvisible --pid "$pid" | head -n1)" "$1" "$2"; }
record() { echo "$2" >>"$work/$1.values"; }
# Starts the game with its log in $log and its id in $pid, and waits for the title screen.
start_game() {
  log=$work/$1-$run.log
  "$work/tarnovia" 2>"$log" &
  pid=$!
  mark "$log" painted frm1 >/dev/null
  sleep 0.3
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

for run in $(seq 1 "$runs"); do
  # Start to a painted window.
  for program in floor_text tarnovia; do
    log=$work/$program-$run.log
    exe=$build/bench/floor_text name=floorText
    [ $program = tarnovia ] && exe=$work/tarnovia name=frm1
    t0=$(now_us)
    "$exe" 2>"$log" &
    pid=$!
    t1=$(mark "$log" painted $name)
    record "$program-start" $(( t1 - t0 ))
    record "$program-rss-painted" "$(rss_of "$log" $name)"
    sleep 1
    record "$program-rss-1s" "$(rss_now $pid)"
    stop $pid
  done

  # A click to a painted picture window.
  log=$work/floor_picture-$run.log
  "$build/bench/floor_picture" 2>"$log" &
  pid=$!
  mark "$log" painted floorStart >/dev/null
  sleep 0.3
  click_first 307 209
  t1=$(mark "$log" painted floorPicture)
  record floor-open $(( t1 - $(last_release "$log") ))
  stop $pid

  # A new game: Play Game, two players, names, Continue.
  start_game new
  click_first 290 137
  mark "$log" painted frm2 >/dev/null
  w=$(window_of "Tarnovia - New Game")
  click_in "$w" 307 209
  sleep 0.1
  xdotool type --delay 5 Ann
  click_in "$w" 240 81
  xdotool type --delay 5 comp
  sleep 0.3
  click_in "$w" 307 209
  t1=$(mark "$log" painted frm3)
  t2=$(mark "$log" painted frmSelect)
  t0=$(last_release "$log")
  record new-map $(( t1 - t0 ))
  record new-select $(( t2 - t0 ))
  stop $pid

  # A load: Load Game, the first saved game, Load Game.
  start_game load
  click_first 290 161
  mark "$log" painted frmLoad >/dev/null
  w=$(window_of "Tarnovia - Load Game")
  click_in "$w" 60 50
  sleep 0.2
  click_in "$w" 70 233
  t1=$(mark "$log" painted frm3)
  record load-map $(( t1 - $(last_release "$log") ))
  record load-rss "$(rss_of "$log" frm3)"
  stop $pid
done

median() { sort -n "$work/$1.values" | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ms() { awk -v us="$(median "$1")" 'BEGIN {printf "%.1f ms", us / 1000}'; }
mb() { awk -v kb="$(median "$1")" 'BEGIN {printf "%.1f MB", kb / 1024}'; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {printf "%.2f", a / b}'; }

echo "Medians of $runs runs under Xvfb ($(nproc) cores)"
printf '%-44s %10s %10s %6s\n' "What" "Game" "Floor" "Ratio"
row() { printf '%-44s %10s %10s %6s\n' "$1" "$2" "$3" "$4"; }
row "Start to painted title screen" "$(ms tarnovia-start)" "$(ms floor_text-start)" \
  "$(ratio tarnovia-start floor_text-start)"
row "Resident memory, title painted" "$(mb tarnovia-rss-painted)" "$(mb floor_text-rss-painted)" \
  "$(ratio tarnovia-rss-painted floor_text-rss-painted)"
row "Resident memory, 1 s later (sound loaded)" "$(mb tarnovia-rss-1s)" "$(mb floor_text-rss-1s)" \
  "$(ratio tarnovia-rss-1s floor_text-rss-1s)"
row "Continue > to painted main map" "$(ms new-map)" "$(ms floor-open)" "$(ratio new-map floor-open)"
row "Continue > to painted territory selection" "$(ms new-select)" "$(ms floor-open)" \
  "$(ratio new-select floor-open)"
row "Load Game to painted main map" "$(ms load-map)" "$(ms floor-open)" "$(ratio load-map floor-open)"
row "Resident memory, loaded game's map painted" "$(mb load-rss)" "" ""
