#!/usr/bin/env bash
# Every catalogue is complete: lupdate over the sources finds no text that a .ts file lacks or
# keeps, and lrelease reports no unfinished entry.
# Usage: scripts/check_translations.sh [lupdate] [lrelease]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
lrelease=${2:-/usr/lib/qt6/bin/lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/translations/tarnovia_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  (cd "$root" && "$lupdate" -silent -tr-function-alias translate+=Tr -locations none -no-obsolete \
     src -ts "$work/$name") >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name: out of step with the sources (run: cmake --build build --target update_translations):"
    diff -u "$ts" "$work/$name" | grep '^[-+] *<source>' | head -20 || true
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
    echo "$name: $report"
    status=1
  fi
  if grep -q 'type="\(unfinished\|obsolete\|vanished\)"' "$ts"; then
    echo "$name: holds unfinished or obsolete entries"
    status=1
  fi
done
[ $status -eq 0 ] && echo "translations complete"
exit $status
