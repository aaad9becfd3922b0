#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each for a bounded
# time: scripts/fuzz.sh [seconds per target, default 60] [target...]
# Each run starts from the seeds in fuzz/corpus/<target> and grows a working
# corpus in the build directory, so the seeds stay small. Crash inputs land in
# build-fuzz/artifacts/. Exits non-zero when a target finds a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

CXX=${FUZZ_CXX:-clang++} cmake -S "$root/fuzz" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_number_text fuzz_line_raster fuzz_plane_redraw)
fi

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dict=()
  if [[ -f "$root/fuzz/${target#fuzz_}.dict" ]]; then
    dict=(-dict="$root/fuzz/${target#fuzz_}.dict")
  fi
  echo "== $target: ${seconds}s"
  "$build/$target" "$corpus" "$root/fuzz/corpus/$target" "${dict[@]}" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-"
done
