#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools, checks it with lintian, installs it into a
# clean minimal Debian made for the check and plays the installed game there as an ordinary user
# under a virtual X display: the title screen, a new game up to the map, a save into the player's
# folder and, in a new start, its load. Then removes the package and checks that nothing of it is
# left outside the player's folder. Prints how long each step took.
# The clean system is kept between runs in TARNOVIA_CHECK_CACHE (default
# /var/cache/tarnovia-check), with the packages it downloaded, and made anew when the archive has
# newer packages than it holds. Screenshots of the installed game are left in its shots/ folder.
# Usage: scripts/check_package.sh   (as root, or through sudo; DEB_BUILD_OPTIONS is passed on)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "check_package: $*" >&2; exit 1; }
say() { echo "check_package: $*"; }

if [ "${1:-}" = --inside ]; then
  # Under Xvfb: $2 the clean system, $3 the player's uid, $4 where the screenshots go, $5 the
  # menu entry's command.
  sysroot=$2
  uid=$3
  shots=$4
  command=$5
  log=$sysroot/home/player/game.log
  # shellcheck source=tests/support/drive.sh
  source "$root/tests/support/drive.sh"
  shoot() { sleep 0.5; import -window root "$shots/$1.png"; }
  # Starts the game by the menu entry's command in a login shell of the player, as a desktop
  # does; sets game (its pid) and title (its title screen).
  start_game() {
    chroot "$sysroot" su -l player -c \
      "DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/run/user/$uid exec $command" >>"$log" 2>&1 &
    local launcher=$!
    game=""
    for _ in $(seq 1 150); do
      game=$(pgrep -u "$uid" -x tarnovia | head -n 1 || true)
      [ -n "$game" ] && break
      kill -0 "$launcher" 2>/dev/null || fail "the game did not start: $(cat "$log")"
      sleep 0.1
    done
    [ -n "$game" ] || fail "the game did not start: $(cat "$log")"
    title=$(window_of "$game") || fail "the title screen did not appear: $(cat "$log")"
    eval "$(xdotool getwindowgeometry --shell "$title")"
    if [ "$WIDTH" != 400 ] || [ "$HEIGHT" != 223 ]; then
      fail "the title screen is ${WIDTH}x${HEIGHT}, not 400x223"
    fi
  }
  stop_game() {
    kill "$game"
    for _ in $(seq 1 50); do
      kill -0 "$game" 2>/dev/null || return 0
      sleep 0.1
    done
    fail "the game did not end"
  }

  start_game
  shoot title
  say "the installed game shows its title screen"
  start_two_player_game "$title"
  report=$(wait_window "Tarnovia - Upkeep")
  click "$report" 210 309                      # Continue
  map=$(wait_window "Tarnovia - Ann's turn")
  shoot map
  say "a new game reaches the map"
  click "$map" 577 473                         # Save
  save=$(wait_window "Tarnovia - Save Game")
  click "$save" 100 65                         # name box
  type_text "First Game"
  xdotool key Return
  saved=$sysroot/home/player/.local/share/Tarnovia/"first game.tns"
  for _ in $(seq 1 50); do
    [ -f "$saved" ] && break
    sleep 0.1
  done
  [ -f "$saved" ] || fail "the game was not saved into ~/.local/share/Tarnovia"
  say "saved into the player's folder: ${saved#"$sysroot"}"
  stop_game

  start_game
  click "$title" 290 161                       # Load Game
  load=$(wait_window "Tarnovia - Load Game")
  click "$load" 80 50                          # the only saved game of the list
  click "$load" 70 233                         # Load Game
  wait_window "Tarnovia - Ann's turn" >/dev/null
  shoot loaded
  say "the saved game loads again in a new start"
  stop_game
  exit 0
fi

[ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"

cache=${TARNOVIA_CHECK_CACHE:-/var/cache/tarnovia-check}
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ -n "$suite" ] || fail "cannot tell which Debian release this machine runs"

summary=()
timed() {  # a step's name, then the function that does it
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  summary+=("$(printf '%-46s %5d s' "$name" $((SECONDS - start)))")
}

apt_install() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

work=$(mktemp -d /var/tmp/tarnovia-package.XXXXXX)
chmod 755 "$work"
sysroot=$work/system
src=$work/tarnovia

# Nothing is deleted while something is still mounted inside the clean system.
mounted_under() { findmnt -rn -o TARGET | grep -F "$1/" | sort -r || true; }
release_mounts() {
  local m
  for m in $(mounted_under "$1"); do umount -l "$m" || true; done
}
cleanup() {
  release_mounts "$sysroot"
  release_mounts "$cache/$suite.new"
  if [ -n "$(mounted_under "$work")" ]; then
    echo "check_package: $work is still in use, left in place" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
set -o errtrace
trap 'echo "check_package: failed at line $LINENO" >&2' ERR

tools() {
  apt_install dpkg-dev debhelper fakeroot lintian debootstrap debian-archive-keyring \
    xvfb xauth xdotool imagemagick procps
  mkdir -p "$src"
  tar -C "$root" --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - . |
    tar -C "$src" -xf -
  if ! (cd "$src" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=600 "$src"
  fi
}

build() {
  (cd "$src" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b) \
    >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; fail "the package did not build"; }
  grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/build.log" || true
  deb=$(ls "$work"/tarnovia_*.deb)
  say "built $(basename "$deb")"
}

check_lintian() {
  # lintian would rather not run as root, and needs nothing of it.
  install -d -o nobody "$work/lintian"
  chown nobody: "$work"/tarnovia_*
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$work/lintian" TMPDIR="$work/lintian" \
    lintian --pedantic --info --fail-on error,warning "$work"/tarnovia_*.changes ||
    fail "lintian found errors or warnings"
  say "lintian: no error, no warning"
}

# The Debian archive this machine's apt uses: its first URI for the release itself.
archive_uri() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '
      function stanza_end() {
        if (!done && deb && hit && uri != "") { print uri; done = 1; exit }
        deb = 0; hit = 0; uri = ""
      }
      /^[[:space:]]*$/ { stanza_end(); next }
      /^Types:/ { if ((" " $0 " ") ~ / deb /) deb = 1 }
      /^Suites:/ { if ((" " $0 " ") ~ (" " suite " ")) hit = 1 }
      /^URIs:/ { uri = $2 }
      END { stanza_end() }' "$f"
  done
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
}

# The same archive for the clean system: the release, its updates and its security fixes, with
# the settings apt uses to reach it here.
configure_apt() {
  local target=$1 f
  rm -f "$target"/etc/apt/sources.list "$target"/etc/apt/sources.list.d/*
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '
      BEGIN { RS = ""; ORS = "\n\n" }
      { if (match($0, /(^|\n)Suites:[^\n]*/)) {
          line = substr($0, RSTART, RLENGTH); sub(/^\n?Suites: */, "", line)
          n = split(line, s, " "); ok = n > 0
          for (i = 1; i <= n; i++) if (s[i] !~ ("^" suite "(-updates|-security)?$")) ok = 0
          if (ok) print } }' "$f" >>"$target/etc/apt/sources.list.d/debian.sources"
  done
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk -v suite="$suite" '$1 == "deb" && $3 ~ ("^" suite "(-updates|-security)?$")' \
      >"$target/etc/apt/sources.list"
  for f in /etc/apt/apt.conf.d/*; do
    if grep -q '^[[:space:]]*Acquire::' "$f" 2>/dev/null; then cp "$f" "$target/etc/apt/apt.conf.d/"; fi
  done
  cp /etc/resolv.conf "$target/etc/resolv.conf" 2>/dev/null || true
}

# The cached system is the release with its updates and security fixes; it is current while the
# archive has nothing newer for it.
cache_is_current() {
  local base=$cache/$suite
  [ -f "$base/.made-by-check" ] || return 1
  configure_apt "$base"
  chroot "$base" apt-get update -qq >/dev/null 2>&1 || return 1
  [ "$(chroot "$base" apt-get -s -qq dist-upgrade | grep -c '^Inst ' || true)" = 0 ]
}

clean_system() {
  local base=$cache/$suite
  mkdir -p "$cache/archives/partial"
  # Another check on this machine waits until this one is done with the cache.
  exec 9>"$cache/lock"
  flock -w 3600 9 || fail "another check kept $cache locked for an hour"
  if cache_is_current; then
    say "the cached $suite system is current"
  else
    local uri
    uri=$(archive_uri | head -n 1)
    [ -n "$uri" ] || fail "no Debian archive for $suite in this machine's apt sources"
    say "making a clean $suite system from $uri"
    rm -rf "$base.new"
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
      "$suite" "$base.new" "$uri" >"$work/debootstrap.log" 2>&1 ||
      { tail -n 30 "$work/debootstrap.log"; fail "debootstrap failed"; }
    configure_apt "$base.new"
    chroot "$base.new" apt-get update -qq
    mount -t proc proc "$base.new/proc"
    chroot "$base.new" env DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -qq \
      >>"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log"; fail "upgrade failed"; }
    chroot "$base.new" apt-get clean
    umount "$base.new/proc"
    touch "$base.new/.made-by-check"
    rm -rf "$base"
    mv "$base.new" "$base"
  fi
  cp -a "$base" "$sysroot"
  rm -f "$sysroot/.made-by-check"
  mount -t proc proc "$sysroot/proc"
  mount --bind "$cache/archives" "$sysroot/var/cache/apt/archives"
}

# Every path of the system but the player's folder, the per-session folders and apt's and
# dpkg's own records.
system_paths() {
  (cd "$sysroot" && find . -xdev \
    \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
       -o -path ./var/tmp -o -path ./home/player -o -path ./var/cache/apt -o -path ./var/lib/apt \
       -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./var/cache/debconf \) -prune \
    -o -print | sort)
}

install_package() {
  cp "$deb" "$sysroot/tmp/"
  chmod 644 "$sysroot/tmp/$(basename "$deb")"
  # Only what the package depends on: a recommended package must not be what makes it work.
  chroot "$sysroot" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -n 30 "$work/install.log"; fail "the package did not install"; }
  rm -f "$sysroot/tmp/$(basename "$deb")"
  chroot "$sysroot" apt-get autoclean -qq  # the kept downloads: only what the archive still has
  say "$(grep -c '^Setting up' "$work/install.log") packages set up from the archive and the .deb"
  chroot "$sysroot" dpkg -L tarnovia >"$work/package-files"
  [ -x "$sysroot/usr/games/tarnovia" ] || fail "the package has no /usr/games/tarnovia"
  local entry=$sysroot/usr/share/applications/tarnovia.desktop
  [ -f "$entry" ] || fail "the package has no menu entry"
  grep -qE '^Categories=(.*;)?Game;' "$entry" || fail "the menu entry is not in the Games menu"
  command=$(sed -n 's/^Exec=//p' "$entry")
  [ -n "$command" ] || fail "the menu entry has no command"
  # The game's Arial is Liberation Sans, and the rest of the interface needs a sans-serif font
  # that is not the monospaced Liberation.
  local arial sans
  arial=$(chroot "$sysroot" fc-match -f '%{family}' Arial)
  sans=$(chroot "$sysroot" fc-match -f '%{family}' sans-serif)
  [[ $arial == *"Liberation Sans"* ]] || fail "Arial is $arial on the clean system, not Liberation Sans"
  [[ $sans == *"DejaVu Sans"* ]] || fail "sans-serif is $sans on the clean system, not DejaVu Sans"
  chroot "$sysroot" useradd --create-home --shell /bin/bash player
  uid=$(chroot "$sysroot" id -u player)
  install -d -m 700 -o "$uid" -g "$uid" "$sysroot/run/user/$uid"
  system_paths >"$work/before"
}

# Run as the player without any display: help and the version answer without a window.
as_player() { chroot "$sysroot" su -l player -c "$1" >"$work/out" 2>"$work/err"; }

command_line() {
  [ -f "$sysroot/usr/share/man/man6/tarnovia.6.gz" ] || fail "the manual page is not installed"
  # A program built without a command line of its own has no --help to ask.
  if ! grep -rqs QCommandLineParser "$src/src"; then
    say "the game has no command line of its own yet"
    return 0
  fi
  as_player "tarnovia --help" || fail "tarnovia --help failed: $(cat "$work/err")"
  grep -q -- --lang "$work/out" || fail "tarnovia --help does not name --lang: $(cat "$work/out")"
  local version
  version=$(cd "$src" && dpkg-parsechangelog -S Version)
  as_player "tarnovia --version" || fail "tarnovia --version failed: $(cat "$work/err")"
  grep -qx "tarnovia $version" "$work/out" ||
    fail "tarnovia --version says \"$(cat "$work/out")\", not tarnovia $version"
  if as_player "tarnovia --no-such-option"; then fail "an unknown option was accepted"; fi
  if [ ! -s "$work/err" ] || [ -s "$work/out" ]; then
    fail "an unknown option is not reported on standard error alone"
  fi
  say "tarnovia --help and --version answer without a window; a wrong option is refused"
}

play() {
  local shots=$cache/shots
  rm -rf "$shots"
  mkdir -p "$shots"
  # -noreset: left without clients between two starts, Xvfb would reset and refuse the next one.
  xvfb-run -a -s "-ac -noreset -screen 0 1024x768x24" \
    bash "$0" --inside "$sysroot" "$uid" "$shots" "$command"
  say "screenshots: $shots/title.png, map.png, loaded.png"
}

remove_package() {
  chroot "$sysroot" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q tarnovia \
    >"$work/remove.log" 2>&1 || { tail -n 30 "$work/remove.log"; fail "the package did not remove"; }
  if chroot "$sysroot" dpkg -s tarnovia >/dev/null 2>&1; then fail "dpkg still knows tarnovia"; fi
  local f left=0
  while read -r f; do
    if [ -e "$sysroot$f" ] && [ ! -d "$sysroot$f" ]; then
      echo "left behind: $f" >&2
      left=1
    fi
  done <"$work/package-files"
  system_paths >"$work/after"
  if comm -13 "$work/before" "$work/after" | grep .; then
    fail "the game or its removal left these files outside the player's folder"
  fi
  [ "$left" = 0 ] || fail "files of the package are left after its removal"
  [ -f "$sysroot/home/player/.local/share/Tarnovia/first game.tns" ] ||
    fail "the removal took the player's saved game"
  say "removed: nothing of it left outside the player's folder, the saved game kept"
}

timed "tools and a copy of the tree" tools
timed "package build (with the suite, offscreen)" build
timed "lintian" check_lintian
timed "clean $suite system" clean_system
timed "install with its dependencies" install_package
timed "the command line of the installed game" command_line
timed "play the installed game" play
timed "remove" remove_package
echo "== how long each step took"
printf '%s\n' "${summary[@]}"
say "passed"
