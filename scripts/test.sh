#!/usr/bin/env bash
# Sets everything up and runs every test: the suite (rules, windows, the real program; built with
# warnings as errors) and the style checks, then the same suite under the sanitizers, a minute of
# fuzzing of the saved-game readers, a check of the installed program and of the Debian package on
# a clean system. TARNOVIA_QUICK=1 stops after the style checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" -DTARNOVIA_WERROR=ON
ctest --test-dir "$root/build" --no-tests=error --output-on-failure -j"$(nproc)"
echo "== formatting, palette and clang-tidy"
bash "$root/scripts/lint.sh" "$root/build"
if [ "${TARNOVIA_QUICK:-0}" != 1 ]; then
  echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  bash "$root/scripts/sanitize.sh"
  echo "== fuzzing the saved-game reader"
  bash "$root/scripts/fuzz.sh" 60
  echo "== the installed program"
  bash "$root/scripts/check_install.sh" "$root/build"
  echo "== the Debian package, built, installed on a clean system and played there"
  bash "$root/scripts/check_package.sh"
fi
