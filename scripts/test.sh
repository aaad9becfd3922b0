#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the Release build and all its tests;
#  2. the web edition: its site (scripts/web.sh), the core's and the
#     algebra's tests under node, and the page against the desktop window's
#     pictures in each browser engine: Chromium, WebKit and Firefox;
#  3. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#     (build-asan), where any report fails the test;
#  4. a short run of each fuzz target (scripts/fuzz.sh, FUZZ_SECONDS each).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/setup.sh"

echo "== Release build and tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

echo "== Web edition: site, core tests under node, browser tests"
"$root/scripts/web.sh" --build-only
# Debian's emscripten finds its node modules only through NODE_PATH.
NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$root/build-web-tests" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build "$root/build-web-tests" --target test_platform_core test_algebra -j"$jobs"
(cd "$root/build-web-tests" && ctest --output-on-failure -j"$jobs")
# The same browser tests in each engine; every engine runs even when one
# fails. Debian's python3, which has selenium; another may come first on PATH.
took=()
failed=()
for engine in chromium webkit firefox; do
  echo "== Browser tests in $engine"
  start=$SECONDS
  /usr/bin/python3 "$root/tests/web/browser_test.py" --engine "$engine" \
    --site "$root/build-web/site" --window-picture "$root/build/tests/window_picture" ||
    failed+=("$engine")
  took+=("$engine $((SECONDS - start)) s")
done
echo "Browser tests took: $(IFS=,; echo "${took[*]}" | sed 's/,/, /g')"
if ((${#failed[@]})); then
  echo "Browser tests failed in: ${failed[*]}" >&2
  exit 1
fi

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
