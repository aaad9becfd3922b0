#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each for a bounded
# time: scripts/fuzz.sh [seconds per target, default 60] [target...]
# Each run starts from the seeds in fuzz/corpus/<target> and grows a working
# corpus in the build directory, so the seeds stay small. Crash inputs land in
# build-fuzz/artifacts/. Prints each target's inputs per second at the end.
# Exits non-zero when a target finds a failure, and when a target ran fewer
# than FUZZ_MIN_INPUTS (default 10000) inputs in its time: then it has become
# too slow to search, which is a failure of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
min_inputs=${FUZZ_MIN_INPUTS:-10000}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

CXX=${FUZZ_CXX:-clang++} cmake -S "$root/fuzz" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_number_text fuzz_line_raster fuzz_plane_redraw fuzz_zoom fuzz_link_fragment
           fuzz_trace_sound fuzz_algebra)
fi

# Targets whose every input costs far more than the others' get a multiple of
# the time, so that the same floor of inputs holds: the exact values work
# with integers of hundreds of digits and check each against a 50-digit
# reckoning (some 3 ms an input on a busy machine).
declare -A time_factor=([fuzz_algebra]=3)

mkdir -p "$build/artifacts" "$build/logs"
found=()
slow=()
rows=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dict=()
  if [[ -f "$root/fuzz/${target#fuzz_}.dict" ]]; then
    dict=(-dict="$root/fuzz/${target#fuzz_}.dict")
  fi
  target_seconds=$((seconds * ${time_factor[$target]:-1}))
  echo "== $target: ${target_seconds}s"
  log="$build/logs/$target.log"
  status=0
  "$build/$target" "$corpus" "$root/fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$target_seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" 2>&1 | tee "$log" ||
    status=$?
  # The count of inputs run: libFuzzer's final stats, else its DONE line.
  runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
  if [[ -z "$runs" ]]; then
    runs=$(sed -n 's/^#\([0-9]*\)[[:space:]]*DONE.*/\1/p' "$log" | tail -n 1)
  fi
  runs=${runs:-0}
  verdict=ok
  if ((status != 0)); then
    verdict="found a failure (exit $status)"
    found+=("$target")
  elif ((runs < min_inputs)); then
    verdict="too slow to search: fewer than $min_inputs inputs"
    slow+=("$target")
  fi
  rows+=("$(printf '%-20s %10d %8d   %s' "$target" "$runs" $((runs / target_seconds)) "$verdict")")
done

echo
printf '%-20s %10s %8s   %s\n' target inputs "per s" verdict
printf '%s\n' "${rows[@]}"
if ((${#found[@]} > 0)); then
  echo "fuzz: a failure found by ${found[*]}; inputs in $build/artifacts/" >&2
fi
if ((${#slow[@]} > 0)); then
  echo "fuzz: ${slow[*]} ran fewer than $min_inputs inputs in their time:" \
    "too slow to search (not a failure found in the program)" >&2
fi
if ((${#found[@]} > 0 || ${#slow[@]} > 0)); then
  exit 1
fi
