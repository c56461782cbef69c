#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of its own and runs the whole test suite there. Any report fails the run.
# Usage: scripts/sanitize.sh [build-folder]   (default: build-sanitize)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}

# The first report ends the program with an error; leaks count as reports. Only leaks proven to
# lie inside Qt or the system libraries are suppressed, in tests/sanitizer.supp.
# strict_string_checks stays off: it flags valid strndup calls inside libxkbcommon-x11.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer.supp:print_suppressions=0"

"$root/scripts/setup.sh" "$build" -DTARNOVIA_SANITIZE=ON -DTARNOVIA_BENCH=OFF -DTARNOVIA_FUZZ=OFF
ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$(nproc)"
