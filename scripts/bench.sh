#!/usr/bin/env bash
# Builds the benchmarks in Release and prints the median of five runs of each.
# Usage: scripts/bench.sh [build-folder] [benchmark options, e.g. --benchmark_filter=Battle]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
shift || true

"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DTARNOVIA_TESTS=OFF -DTARNOVIA_BENCH=ON

mapfile -t benches < <(find "$build/bench" -maxdepth 1 -type f -executable -name '*_bench' | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benchmarks were built (is libbenchmark-dev installed?)" >&2
  exit 1
fi

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "Medians of 5 repetitions, Release build"
status=0
for bench in "${benches[@]}"; do
  if ! out=$("$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
             "$@" 2>/dev/null); then
    echo
    echo "== $(basename "$bench")"
    echo "$out"
    echo "$(basename "$bench") failed" >&2
    status=1
    continue
  fi
  # A filter may leave nothing of this one.
  grep -qE '_median|ERROR' <<<"$out" || continue
  echo
  echo "== $(basename "$bench")"
  printf '%s\n' "$out" | grep -E '^(Benchmark|-{10})' | head -2 || true
  printf '%s\n' "$out" | grep -E '_median|ERROR' || true
done
exit $status
