#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the Release build and all its tests;
#  2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#     (build-asan), where any report fails the test;
#  3. a short run of each fuzz target (scripts/fuzz.sh, FUZZ_SECONDS each).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/setup.sh"

echo "== Release build and tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

echo "== Sanitizer build and tests"
# Set before building too: test discovery runs the test programs. Leaks are
# detected at every test program's exit; on the offscreen platform Qt leaves
# none, so nothing is suppressed.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAHYOU_SANITIZE=ON \
  -DZAHYOU_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs")

echo "== Fuzzing, ${FUZZ_SECONDS:=30}s per target"
"$root/scripts/fuzz.sh" "$FUZZ_SECONDS"
