#!/usr/bin/env bash
# Installs the game into a temporary prefix, validates its desktop entry and AppStream metainfo,
# and plays the installed program under a virtual X display up to a saved game: the title screen
# must appear and the game must be saved into the per-user data folder, since the program's own
# folder is not writable.
# Usage: scripts/check_install.sh [build-folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "check_install: $*" >&2; exit 1; }

if [ "${1:-}" = --inside ]; then
  # Under Xvfb: $2 the installed program, $3 the player's home, $4 how to run as the player.
  game=$2
  home=$3
  runas=$4
  # shellcheck source=tests/support/drive.sh
  source "$root/tests/support/drive.sh"

  # shellcheck disable=SC2086
  $runas env -u XAUTHORITY -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$home" XDG_DATA_HOME= "$game" \
    >"$home/game.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  if ! title=$(window_of "$pid"); then
    kill -0 "$pid" 2>/dev/null || fail "the program ended at once: $(cat "$home/game.log")"
    fail "the title screen did not appear"
  fi
  eval "$(xdotool getwindowgeometry --shell "$title")"
  if [ "$WIDTH" != 400 ] || [ "$HEIGHT" != 223 ]; then
    fail "the title screen is ${WIDTH}x${HEIGHT}, not 400x223"
  fi
  echo "check_install: the installed program shows its title screen"

  start_two_player_game "$title"
  report=$(wait_window "Tarnovia - Upkeep")
  click "$report" 210 309                      # Continue
  map=$(wait_window "Tarnovia - Ann's turn")
  click "$map" 577 473                         # Save
  save=$(wait_window "Tarnovia - Save Game")
  click "$save" 100 65                         # name box
  type_text "First Game"
  xdotool key Return
  for _ in $(seq 1 50); do
    saved=$(find "$home" -name 'first game.tns' 2>/dev/null | head -n 1)
    [ -n "$saved" ] && break
    sleep 0.1
  done
  [ -n "${saved:-}" ] || fail "the game was not saved anywhere in the player's home"
  case "$saved" in
    "$home"/.local/share/*/"first game.tns") ;;
    *) fail "the game was saved as $saved, not in the per-user data folder" ;;
  esac
  echo "check_install: saved into the per-user folder: ${saved#"$home"/}"
  exit 0
fi

build=${1:-$root/build}
packages=(desktop-file-utils appstream xvfb xauth xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$root/scripts/setup.sh" "$build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for f in bin/tarnovia share/applications/tarnovia.desktop \
         share/icons/hicolor/scalable/apps/tarnovia.svg share/metainfo/tarnovia.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "the install tree lacks $f"
done
cmp -s "$share/icons/hicolor/scalable/apps/tarnovia.svg" "$root/assets/icon.svg" ||
  fail "the installed icon is not the game's icon"
grep -qx 'Categories=Game;StrategyGame;' "$share/applications/tarnovia.desktop" ||
  fail "the desktop entry is not in the Game and StrategyGame categories"
desktop-file-validate "$share/applications/tarnovia.desktop"
# The game has no domain name of its own to build a reverse-domain id from, so that hint is
# only pedantic; every other remark fails the check.
appstreamcli validate-tree --no-net --strict --override=cid-desktopapp-is-not-rdns=pedantic \
  "$prefix"
echo "check_install: desktop entry and metainfo are valid"

# The player may not write into the program's folder, as in a real installation.
home=$work/home
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$home"
  runas="setpriv --reuid=nobody --regid=nogroup --clear-groups"
else
  chmod a-w "$prefix/bin"
  runas=""
fi
# -noreset: left without clients between two starts, Xvfb would reset and refuse the next one.
xvfb-run -a -s "-ac -noreset -screen 0 1024x768x24" \
  bash "$0" --inside "$prefix/bin/tarnovia" "$home" "$runas"
if compgen -G "$prefix/bin/*.tns" >/dev/null; then fail "a saved game landed in the program's folder"; fi
[ "$(id -u)" -eq 0 ] || chmod u+w "$prefix/bin"
echo "check_install: passed"
