#!/usr/bin/env bash
# Reproduces the speed and memory figures of the README:
#  1. one animation tick through the window against the plane's own repaint
#     in the same run (bench/bench_tick.cpp), medians of repeated runs, and
#     the ratio of the two;
#  2. start-up: from starting the program to its window being mapped on an
#     Xvfb screen, median of several runs;
#  3. the program's peak resident memory over start, Execute, a few seconds
#     of animation and Close.
# usage: scripts/measure.sh [runs, default 10]
# Figures are noisy on a busy machine; CPU times are steadier than wall times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
build=${MEASURE_BUILD_DIR:-$root/build-rel}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target zahyou bench_tick >/dev/null
app=$build/app/zahyou
out=$(mktemp -d)

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== One tick and one repaint, medians of $runs repetitions"
"$build/bench/bench_tick" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_time_unit=us | tee "$out/bench.txt" | grep -E '^(Benchmark|BM_.*_median)'
awk '$1 == "BM_Redraw_median" {wr = $2; cr = $4} $1 == "BM_Tick_median" {wt = $2; ct = $4}
     END {printf "tick / repaint: %.2f (CPU time), %.2f (wall time)\n", ct / cr, wt / wr}' \
  "$out/bench.txt"

# An X server of its own, on a display number it picks itself.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$out/xvfb.log")
read -r -t 20 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
xvfb_pid=$!
trap '[[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$out"' EXIT
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

shown() { xdotool search --onlyvisible --name "２次関数" 2>/dev/null | head -1; }

echo "== Start-up to the window being mapped, $runs runs"
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$app" >/dev/null 2>&1 &
  pid=$!
  # Polled rather than waited for with --sync, which looks only twice a second.
  until [[ -n $(shown) ]]; do sleep 0.002; done
  echo $((($(date +%s%N) - start) / 1000000)) >>"$out/startup.txt"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
echo "start-up: median $(median <"$out/startup.txt") ms (runs: $(tr '\n' ' ' <"$out/startup.txt"))"

echo "== Peak memory: start, Execute, 3 s of animation, Close"
/usr/bin/time -f '%M' -o "$out/rss.txt" "$app" >/dev/null 2>&1 &
pid=$!
until window=$(shown) && [[ -n $window ]]; do sleep 0.01; done
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y
xdotool key alt+g
xdotool mousemove $((X + 125)) $((Y + 22)) click --repeat 2 --delay 80 1  # animate a
sleep 3
xdotool key alt+s alt+x
wait "$pid"
echo "peak resident memory: $(($(cat "$out/rss.txt") / 1024)) MiB ($(cat "$out/rss.txt") KiB)"
