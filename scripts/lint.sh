#!/usr/bin/env bash
# The style checks of the test command; any finding fails the run:
# - every C++ file is formatted as the root .clang-format says;
# - colours are written only in the look palette (src/screens/look.*);
# - clang-tidy (the checks of the root .clang-tidy) finds nothing in src/.
# Usage: scripts/lint.sh [build-folder]   (a built tree: clang-tidy reads its compile commands)
# LINT_JOBS sets how many clang-tidy runs go in parallel (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
jobs=${LINT_JOBS:-$(nproc)}

bash "$root/scripts/install_missing.sh" clang-format clang-tidy

cd "$root"
status=0

echo "== formatting (clang-format)"
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'lint: not formatted: %s\n' "${unformatted[@]}" >&2
  echo "lint: run  clang-format -i ${unformatted[*]}" >&2
  status=1
fi

echo "== colours outside the look palette"
colour='QColor( +[A-Za-z_][A-Za-z0-9_]*)? *[({] *([0-9]|"|Q)|QColor::from|qRgba?\(|QColorConstants::|Qt::(white|black|transparent|color[01]|lightGray|(dark)?([Rr]ed|[Gg]reen|[Bb]lue|[Cc]yan|[Mm]agenta|[Yy]ellow|[Gg]ray))\b|rgba?\(|#[0-9a-fA-F]{6}\b|(color|background)[-a-z]*: *(white|black|transparent|red|green|blue|gr[ae]y)\b'
if grep -rnE "$colour" src --include='*.cpp' --include='*.h' | grep -v '^src/screens/look\.'; then
  echo "lint: give these colours a name in src/screens/look.h" >&2
  status=1
fi

echo "== clang-tidy over src/"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build/compile_commands.json is missing; build first (scripts/setup.sh $build)" >&2
  exit 1
fi
# g++'s own warning options in the compile commands are unknown to clang.
if ! find src -name '*.cpp' | sort |
    xargs -P"$jobs" -n2 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
      2>/dev/null; then
  echo "lint: clang-tidy found the faults above" >&2
  status=1
fi
[ "$status" = 0 ] && echo "lint: clean"
exit "$status"
