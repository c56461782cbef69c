# shellcheck shell=bash
# The real game played under an X display with xdotool, as a player would, for the checks of an
# installed copy. Sourced; the caller defines fail (message, then exit).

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

# The title screen of the program $1 (a pid), once it is up and of its size.
wait_title_screen() {
  local title=""
  for _ in $(seq 1 150); do
    title=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$title" ] && break
    kill -0 "$1" 2>/dev/null || fail "the program ended at once"
    sleep 0.1
  done
  [ -n "$title" ] || fail "the title screen did not appear"
  eval "$(xdotool getwindowgeometry --shell "$title")"
  if [ "$WIDTH" != 400 ] || [ "$HEIGHT" != 223 ]; then
    fail "the title screen is ${WIDTH}x${HEIGHT}, not 400x223"
  fi
  echo "$title"
}

# From the title screen $1 to the map of Ann, who plays territory 9 against a computer.
new_game_to_map() {
  click "$1" 290 137                         # Play Game
  local setup pick report
  setup=$(wait_window "Tarnovia - New Game")
  click "$setup" 300 209                     # Continue > with two players
  click "$setup" 240 49                      # first name box
  type_text "Ann"
  click "$setup" 240 81                      # second name box
  type_text "Computer"
  xdotool key Return
  pick=$(wait_window "Tarnovia - Territory Select")
  click "$pick" 226 110                      # territory number box
  type_text "9"
  xdotool key Return
  report=$(wait_window "Tarnovia - Upkeep")
  click "$report" 210 309                    # Continue
  wait_window "Tarnovia - Ann's turn"
}

# Saves the game shown on the map $1 under the name $2.
save_game() {
  click "$1" 577 473                         # Save
  local save
  save=$(wait_window "Tarnovia - Save Game")
  click "$save" 100 65                       # name box
  type_text "$2"
  xdotool key Return
}

# From the title screen $1, loads the first saved game of the list; ends on Ann's map.
load_first_game() {
  click "$1" 290 161                         # Load Game
  local load
  load=$(wait_window "Tarnovia - Load Game")
  click "$load" 80 50                        # first saved game of the list
  click "$load" 70 233                       # Load Game
  wait_window "Tarnovia - Ann's turn"
}
