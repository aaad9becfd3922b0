#!/usr/bin/env bash
# Reproduces the web edition's speed and size figures of docs/performance.md
# (bench/web_bench.py): what the page loads, gzip-compressed; navigation to
# the grid on screen with a cold cache; one animation tick in the page; the
# WebAssembly repaint against the native one; and saving the animation in
# the page against the desktop, each pair measured in the same run.
# With --zoom it measures the page at pixel ratios 1, 2 and 3 instead
# (bench/web_zoom_bench.py), and with a site built before the zoom (for
# example by scripts/web.sh --build-only in a worktree of that commit) also
# start-up and memory at zoom 1 against it.
# usage: scripts/measure_web.sh [cold loads, default 7]
#        scripts/measure_web.sh --zoom [OLD-SITE-FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/web.sh" --build-only >/dev/null
if [[ ${1:-} == --zoom ]]; then
  old=()
  [[ -n ${2:-} ]] && old=(--old-site "$2")
  cd "$root/bench"
  exec /usr/bin/python3 web_zoom_bench.py --site "$root/build-web/site" "${old[@]}"
fi
runs=${1:-7}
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
