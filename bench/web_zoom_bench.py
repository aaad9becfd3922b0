"""The page at the screen's own pixels, in headless Chromium: what a zoom
costs, beside zoom 1 in the same run.

    /usr/bin/python3 bench/web_zoom_bench.py --site build-web/site \\
        [--old-site DIR-of-a-site-built-before-the-zoom]

Prints:
  - the browser's CPU time per animation tick (all of its processes, read
    from /proc over a few seconds of a animated) at device pixel ratios 1, 2
    and 3 in a viewport that holds the form at its design size, so z is the
    ratio; the runs taken in turn, medians;
  - the ticks the page delivers a second at each ratio (the timer's pace is
    62.5 a second);
  - with --old-site, the time from navigation to the grid on screen (cold
    cache) and the memory of the browser's processes after Execute and 3 s
    of animation, at zoom 1, for this site and the old one in turn.
scripts/measure_web.sh --zoom builds everything this needs and runs it.
"""

import argparse
import os
import statistics
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from web_bench import GRID_SHOWN, TIME_TICKS
from web_browser import new_driver, ready_page, serve, wait_for

# The viewport that holds the form at its design size: z is the pixel ratio.
VIEWPORT = (854, 602)
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def browser_processes(driver):
    """The browser's processes: every one started with its profile folder."""
    profile = driver.capabilities["chrome"]["userDataDir"]
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                if profile.encode() in f.read():
                    pids.append(pid)
        except OSError:
            pass
    return pids


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / CLOCK_TICKS


def memory_mib(pids):
    """Proportional set size of the processes together: shared pages once."""
    total = 0
    for pid in pids:
        try:
            with open("/proc/%s/smaps_rollup" % pid) as f:
                for line in f:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def animate(driver):
    driver.execute_script(TIME_TICKS)
    ActionChains(driver).double_click(driver.find_element(By.ID, "EditAF")).perform()
    wait_for(lambda: driver.execute_script("return tickTimes.length > 10"))


def ready_at_design_size(origin, ratio):
    """The page in a viewport of VIEWPORT at ratio: the window's frame, which
    --window-size includes, added on."""
    driver = ready_page(origin, VIEWPORT, ratio)
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    outer = driver.get_window_size()
    driver.set_window_size(outer["width"] + VIEWPORT[0] - inner[0],
                           outer["height"] + VIEWPORT[1] - inner[1])
    wait_for(lambda: driver.execute_script("return [innerWidth, innerHeight]") == list(VIEWPORT))
    time.sleep(0.2)  # the redraw at the new size, at most a frame later
    return driver


def tick_run(origin, ratio, seconds):
    """CPU per tick and ticks a second over seconds of animation at ratio."""
    driver = ready_at_design_size(origin, ratio)
    try:
        width = driver.execute_script("return document.getElementById('Plane').width")
        zoom = width / 854
        animate(driver)
        time.sleep(1)  # past the first ticks' compilation
        pids = browser_processes(driver)
        cpu0, ticks0, t0 = cpu_seconds(pids), driver.execute_script("return tickTimes.length"), time.monotonic()
        time.sleep(seconds)
        cpu1, ticks1, t1 = cpu_seconds(pids), driver.execute_script("return tickTimes.length"), time.monotonic()
        handler = statistics.median(driver.execute_script("return tickTimes.slice(-300)"))
        ticks = ticks1 - ticks0
        return {"zoom": zoom, "cpu_us": (cpu1 - cpu0) / ticks * 1e6, "per_second": ticks / (t1 - t0),
                "handler_ms": handler}
    finally:
        driver.quit()


def start_up_run(origin):
    """A cold load at zoom 1: the time to the grid on screen, and the main
    thread's busy time until then (which load on the machine moves less)."""
    driver = new_driver()
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": VIEWPORT[0], "height": VIEWPORT[1], "deviceScaleFactor": 1, "mobile": False})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": GRID_SHOWN})
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.get(origin + "/")
        shown = wait_for(lambda: driver.execute_script("return window.gridShown"))
        metrics = {m["name"]: m["value"]
                   for m in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
        return shown, metrics["TaskDuration"] * 1000
    finally:
        driver.quit()


def memory_run(origin):
    """The browser's memory after Execute and 3 s of animation at zoom 1."""
    driver = ready_at_design_size(origin, 1)
    try:
        driver.find_element(By.ID, "ButtonJikkou").click()
        animate(driver)
        time.sleep(3)
        return memory_mib(browser_processes(driver))
    finally:
        driver.quit()


def print_ticks(runs, args):
    print("== The animation (a animated) at each device pixel ratio, viewport %d x %d, "
          "medians of %d runs of %.0f s" % (*VIEWPORT, args.runs, args.seconds))
    base = statistics.median(r["cpu_us"] for r in next(iter(runs.values())))
    for ratio, rs in runs.items():
        cpu = statistics.median(r["cpu_us"] for r in rs)
        print("  ratio %d (z = %.2f): CPU per tick %6.0f us (%.2f x ratio 1; runs: %s), "
              "%.1f ticks a second, handler %.2f ms"
              % (ratio, rs[0]["zoom"], cpu, cpu / base, " ".join("%.0f" % r["cpu_us"] for r in rs),
                 statistics.median(r["per_second"] for r in rs),
                 statistics.median(r["handler_ms"] for r in rs)))
    print("  aims: ratio 2 at most 4.5 x ratio 1; 62.5 ticks a second at ratio 3")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--old-site", help="a site built before the zoom, to compare start-up and memory")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--ratios", default="1,2,3",
                        help="the pixel ratios to animate at, 1 first; none: start-up only")
    args = parser.parse_args()

    httpd, origin = serve(os.path.abspath(args.site))
    old = serve(os.path.abspath(args.old_site)) if args.old_site else None
    ratios = [int(r) for r in args.ratios.split(",") if r]
    runs = {ratio: [] for ratio in ratios}
    loads, busy, memory = ({"new": [], "old": []} for _ in range(3))
    try:
        for _ in range(args.runs):
            for ratio in ratios:
                runs[ratio].append(tick_run(origin, ratio, args.seconds))
        if old:
            for _ in range(args.runs):
                for name, at in (("old", old[1]), ("new", origin)):
                    shown, task = start_up_run(at)
                    loads[name].append(shown)
                    busy[name].append(task)
                    memory[name].append(memory_run(at))
    finally:
        httpd.shutdown()
        if old:
            old[0].shutdown()

    if ratios:
        print_ticks(runs, args)
    if old:
        print("== Zoom 1: this site against the one before the zoom, in turn, medians of %d" % args.runs)
        for name in ("old", "new"):
            print("  %s: grid on screen %4.0f ms (runs: %s), the main thread busy %4.0f ms "
                  "(runs: %s), memory after 3 s of animation %5.1f MiB"
                  % (name, statistics.median(loads[name]), " ".join("%.0f" % t for t in loads[name]),
                     statistics.median(busy[name]), " ".join("%.0f" % t for t in busy[name]),
                     statistics.median(memory[name])))


if __name__ == "__main__":
    main()
