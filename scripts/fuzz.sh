#!/usr/bin/env bash
# Fuzzes the saved-game reader and the chronicle reader for a bounded time with clang's libFuzzer,
# each starting from its real files in tests/<folder>/corpus. Inputs that once crashed a reader
# (tests/<folder>/corpus-crashes) are replayed first. A new crash fails the run and its input is
# kept in that reader's corpus-crashes.
# Usage: scripts/fuzz.sh [seconds] [build-folder]   (defaults: 60, build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
# A quarter of the time goes to the chronicle's reader.
chronicle_seconds=$((seconds / 4))
seconds=$((seconds - chronicle_seconds))
build=${2:-$root/build-fuzz}

# clang and its libFuzzer runtime, installed when missing and possible.
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"; } || echo "fuzz: could not install ${missing[*]}"
fi
probe=$(mktemp -d)
temporaries=("$probe")
trap 'rm -rf "${temporaries[@]}"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null 2>&1 ||
   ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ with libFuzzer is not available"
  exit 0
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNOVIA_FUZZ=ON -DTARNOVIA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target saves_reader_fuzz chronicle_reader_fuzz

# Fuzzes one reader: fuzz_reader target folder seconds label [libFuzzer options...]. The label
# names the reader in the messages ("" for the saved-game reader, "chronicle " for the other).
fuzz_reader() {
  local fuzzer=$build/tests/$1 folder=$root/tests/$2 seconds=$3 label=$4
  shift 4
  local crashes=$folder/corpus-crashes
  [ "$seconds" -gt 0 ] || return 0

  # Inputs that crashed before must not crash any more.
  if compgen -G "$crashes/*" >/dev/null; then
    echo "fuzz: replaying $(find "$crashes" -type f | wc -l) earlier ${label}crash inputs"
    "$fuzzer" -runs=1 "$crashes"/* ||
      { echo "fuzz: FAILED, an earlier crash input still crashes the ${label}reader" >&2; exit 1; }
  fi

  # The fuzzer grows a copy of the corpus; the repository keeps only the real files.
  local work artifacts status=0
  work=$(mktemp -d)
  artifacts=$(mktemp -d)
  temporaries+=("$work" "$artifacts")
  cp "$folder"/corpus/* "$work"/
  "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    "$@" -artifact_prefix="$artifacts/" "$work" || status=$?
  if compgen -G "$artifacts/*" >/dev/null; then
    mkdir -p "$crashes"
    cp "$artifacts"/* "$crashes"/
    echo "fuzz: FAILED, ${label}crash inputs kept in tests/$2/corpus-crashes:" >&2
    ls "$artifacts" >&2
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "fuzz: FAILED, the ${label}fuzzer ended with code $status" >&2
    exit 1
  fi
  echo "fuzz: no crash ${label:+of the ${label}reader }in ${seconds} s, corpus grew from $(find "$folder/corpus" -type f | wc -l) to $(find "$work" -type f | wc -l) inputs"
}

# Twice the reader's 64 KB guard, so oversized files and very long saved-game lines are tried too.
max_len=${TARNOVIA_FUZZ_MAX_LEN:-131072}
fuzz_reader saves_reader_fuzz saves "$seconds" "" -max_len="$max_len"
fuzz_reader chronicle_reader_fuzz chronicle "$chronicle_seconds" "chronicle "
