#!/usr/bin/env bash
# Reproduces the speed and memory figures of docs/performance.md:
#  1. one animation tick through the window against the plane's own repaint
#     in the same run (bench/bench_tick.cpp), medians of repeated runs, and
#     the ratio of the two;
#  2. start-up: from starting the program to its window being mapped on an
#     Xvfb screen, median of several runs;
#  3. the program's peak resident memory over start, Execute, a few seconds
#     of animation and Close;
#  4. the CPU time of a tick as the user's program spends it: the real window
#     on the Xvfb screen, a animated from a = b = c = 1, the process's CPU time
#     over a fixed span against the repaint's median from 1., and the ratio;
#     beside it the floor (bench/show_floor.cpp): the plane alone in a window
#     of the same size, shown again every 16 ms, with and without a repaint.
# usage: scripts/measure.sh [runs, default 10]
# Figures are noisy on a busy machine; CPU times are steadier than wall times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
build=${MEASURE_BUILD_DIR:-$root/build-rel}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target zahyou bench_tick show_floor >/dev/null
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
# Large enough for the window at zoom 2.
exec 3< <(Xvfb -displayfd 1 -screen 0 2600x1800x24 -nolisten tcp 2>"$out/xvfb.log")
read -r -t 20 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
xvfb_pid=$!
trap '[[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$out"' EXIT
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

window_name="２次関数"
shown() { xdotool search --onlyvisible --name "$window_name" 2>/dev/null | head -1; }

# Runs the command (the program) in the background until its window shows:
# sets pid, window and start, the time it was started. Now and then Xvfb
# refuses the program's connection while xdotool polls it, and the program
# ends at once; it is then started again.
start_shown() {
  local tries=0
  while ((tries++ < 3)); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # Polled rather than waited for with --sync, which looks only twice a second.
    until window=$(shown) && [[ -n $window ]]; do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null || true
        continue 2
      fi
      sleep 0.002
    done
    return 0
  done
  echo "the program did not start" >&2
  exit 1
}

echo "== Start-up to the window being mapped, $runs runs"
for ((i = 0; i < runs; i++)); do
  start_shown "$app"
  echo $((($(date +%s%N) - start) / 1000000)) >>"$out/startup.txt"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
echo "start-up: median $(median <"$out/startup.txt") ms (runs: $(tr '\n' ' ' <"$out/startup.txt"))"

echo "== Peak memory: start, Execute, 3 s of animation, Close"
start_shown /usr/bin/time -f '%M' -o "$out/rss.txt" "$app"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y
xdotool key alt+g
xdotool mousemove $((X + 125)) $((Y + 22)) click --repeat 2 --delay 80 1  # animate a
sleep 3
xdotool key alt+s alt+x
wait "$pid"
echo "peak resident memory: $(($(cat "$out/rss.txt") / 1024)) MiB ($(cat "$out/rss.txt") KiB)"

# The ticks are counted from the span and the timer's rate: a precise 16 ms
# Qt timer keeps to its schedule, 62.5 ticks a second, as long as a tick
# takes far less than 16 ms; one it cannot deliver in time is dropped, not
# queued, so a machine stalled by other work makes the figure read low. The
# CPU time is that of all the process's threads, which live as long as it
# does (/proc, in nanoseconds); Xvfb's, which copies each frame to its
# screen, is shown beside it.
span=10
tick_runs=5
echo "== CPU time per tick in the real window, a animated, $tick_runs runs of $span s"
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%.0f\n", ns}'; }
# Appends to file the CPU time per tick of the running program $pid and of
# Xvfb over the span, and the share of one core.
measure_span() {
  local c0 x0 t0 c1 x1 t1
  c0=$(cpu_ns "$pid") x0=$(cpu_ns "$xvfb_pid") t0=$(date +%s%N)
  sleep "$span"
  c1=$(cpu_ns "$pid") x1=$(cpu_ns "$xvfb_pid") t1=$(date +%s%N)
  awk -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) \
    'BEGIN {ticks = t / 1e9 * 62.5; printf "%.1f %.1f %.2f\n", c / 1e3 / ticks, x / 1e3 / ticks, 100 * c / t}' \
    >>"$1"
}
# The same at zoom 2 (QT_SCALE_FACTOR=2: four times the plane's pixels),
# run by run in turn with zoom 1, so both meet the same machine.
# With a third argument, the values panel is opened first (Alt+V), and
# the form is given the focus again.
tick_run() {  # factor, file[, panel]
  start_shown env QT_SCALE_FACTOR="$1" "$app"
  xdotool windowfocus --sync "$window"
  if [[ -n ${3:-} ]]; then
    xdotool key alt+v
    until xdotool search --onlyvisible --name "式と値" >/dev/null 2>&1; do sleep 0.01; done
    xdotool windowfocus --sync "$window"
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y
  # Animate a: a double-click on its edit, at the zoom.
  xdotool mousemove $((X + 125 * ${1%.*})) $((Y + 22 * ${1%.*})) click --repeat 2 --delay 80 1
  sleep 1 # past the start
  measure_span "$2"
  xdotool key alt+s alt+x
  wait "$pid"
}
for ((i = 0; i < tick_runs; i++)); do
  tick_run 1 "$out/tick.txt"
  tick_run 2 "$out/tick2.txt"
  tick_run 1 "$out/tick-panel.txt" panel
done
redraw=$(awk '$1 == "BM_Redraw_median" {print $4}' "$out/bench.txt")
tick=$(cut -d' ' -f1 "$out/tick.txt" | median)
awk -v tick="$tick" -v redraw="$redraw" \
  -v xvfb="$(cut -d' ' -f2 "$out/tick.txt" | median)" -v core="$(cut -d' ' -f3 "$out/tick.txt" | median)" \
  -v runs="$(cut -d' ' -f1 "$out/tick.txt" | tr '\n' ' ')" \
  'BEGIN {printf "CPU per tick: median %.0f us (%.1f %% of one core; runs: %s), Xvfb %.0f us besides\n", tick, core, runs, xvfb
         printf "against the repaint (Redraw) %.0f us: %.2f x\n", redraw, tick / redraw}'
tick2=$(cut -d' ' -f1 "$out/tick2.txt" | median)
awk -v tick="$tick" -v tick2="$tick2" -v runs="$(cut -d' ' -f1 "$out/tick2.txt" | tr '\n' ' ')" \
  'BEGIN {printf "CPU per tick at zoom 2: median %.0f us (runs: %s), %.2f x zoom 1\n", tick2, runs, tick2 / tick}'
tick_panel=$(cut -d' ' -f1 "$out/tick-panel.txt" | median)
awk -v tick="$tick" -v panel="$tick_panel" -v runs="$(cut -d' ' -f1 "$out/tick-panel.txt" | tr '\n' ' ')" \
  'BEGIN {printf "CPU per tick with the values panel open: median %.0f us (runs: %s), %.2f x without it\n", panel, runs, panel / tick}'

echo "== The floor: the plane alone shown every 16 ms, $tick_runs runs of $span s each"
window_name="show floor"
for variant in show redraw; do
  for ((i = 0; i < tick_runs; i++)); do
    if [[ $variant == show ]]; then start_shown "$build/bench/show_floor"; else start_shown "$build/bench/show_floor" --redraw; fi
    sleep 1
    measure_span "$out/floor-$variant.txt"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  awk -v floor="$(cut -d' ' -f1 "$out/floor-$variant.txt" | median)" -v redraw="$redraw" -v variant="$variant" \
    'BEGIN {printf "%s: median %.0f us per tick, %.2f x the repaint\n",
            variant == "show" ? "shown again, nothing drawn" : "repainted and shown", floor, floor / redraw}'
done
