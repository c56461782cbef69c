# shellcheck shell=bash
# Drives the real game under a virtual X display with xdotool. Sourced; the caller defines
# fail (prints its message and exits).

# The visible window of a process, waited for; fails when the process ends first or no window
# comes.
window_of() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

wait_window() {  # a visible window by its exact title
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "the window \"$1\" did not appear"
}

click() {  # window, x and y inside it
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.3
}

type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }

# From the title screen ($1) to Ann's first territory, taken, against one computer: the game then
# goes on to Ann's first upkeep report.
start_two_player_game() {
  local setup pick
  click "$1" 290 137                           # Play Game
  setup=$(wait_window "Tarnovia - New Game")
  click "$setup" 300 209                       # Continue > with two players
  click "$setup" 240 49                        # first name box
  type_text "Ann"
  click "$setup" 240 81                        # second name box
  type_text "Computer"
  xdotool key Return
  pick=$(wait_window "Tarnovia - Territory Select")
  click "$pick" 226 110                        # territory number box
  type_text "9"
  xdotool key Return
}
