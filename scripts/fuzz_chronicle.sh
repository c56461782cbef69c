#!/usr/bin/env bash
# Fuzzes the chronicle reader for a bounded time, from the chronicles in tests/chronicle/corpus,
# with the fuzzer scripts/fuzz.sh has built. Inputs that once crashed it
# (tests/chronicle/corpus-crashes) are replayed first; a new crash fails the run and is kept there.
# Usage: scripts/fuzz_chronicle.sh seconds build-folder
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=$1
fuzzer=$2/tests/chronicle_reader_fuzz
crashes=$root/tests/chronicle/corpus-crashes
[ "$seconds" -gt 0 ] || exit 0

if compgen -G "$crashes/*" >/dev/null; then
  echo "fuzz: replaying $(find "$crashes" -type f | wc -l) earlier chronicle crash inputs"
  "$fuzzer" -runs=1 "$crashes"/* ||
    { echo "fuzz: FAILED, an earlier crash input still crashes the chronicle reader" >&2; exit 1; }
fi

work=$(mktemp -d)
artifacts=$(mktemp -d)
trap 'rm -rf "$work" "$artifacts"' EXIT
cp "$root"/tests/chronicle/corpus/* "$work"/
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$work" || status=$?
if compgen -G "$artifacts/*" >/dev/null; then
  mkdir -p "$crashes"
  cp "$artifacts"/* "$crashes"/
  echo "fuzz: FAILED, chronicle crash inputs kept in tests/chronicle/corpus-crashes:" >&2
  ls "$artifacts" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "fuzz: FAILED, the chronicle fuzzer ended with code $status" >&2
  exit 1
fi
echo "fuzz: no crash of the chronicle reader in ${seconds} s, corpus grew from $(find "$root/tests/chronicle/corpus" -type f | wc -l) to $(find "$work" -type f | wc -l) inputs"
