#!/usr/bin/env bash
# Reproduces the web edition's speed and size figures of the README
# (bench/web_bench.py): what the page loads, gzip-compressed; navigation to
# the grid on screen with a cold cache; one animation tick in the page; the
# WebAssembly repaint against the native one; and saving the animation in
# the page against the desktop, each pair measured in the same run.
# usage: scripts/measure_web.sh [cold loads, default 7]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
"$root/scripts/setup.sh"
"$root/scripts/web.sh" --build-only >/dev/null
# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$root/build-web-bench" -DCMAKE_BUILD_TYPE=Release \
  -DZAHYOU_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-web-bench" --target bench_redraw_web -j"$(nproc)" >/dev/null
native=${MEASURE_BUILD_DIR:-$root/build-rel}
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" --target bench_redraw -j"$(nproc)" >/dev/null
cmake --build "$native" --target bench_gif -j"$(nproc)" >/dev/null
# Debian's python3, which has selenium; another may come first on PATH.
/usr/bin/python3 "$root/bench/web_bench.py" --site "$root/build-web/site" \
  --bench-page "$root/build-web-bench/bench" --native-bench "$native/bench/bench_redraw" \
  --runs "$runs" --native-gif-bench "$native/bench/bench_gif"
