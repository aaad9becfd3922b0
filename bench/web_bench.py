"""Speed and size figures of the web edition, in headless Chromium.

    /usr/bin/python3 bench/web_bench.py --site build-web/site \
        --bench-page build-web-bench/bench --native-bench build-rel/bench/bench_redraw

Prints, beside the aims:
  - the gzip-compressed size of everything the page loads;
  - the time from navigation to the grid on screen, cold cache (median),
    beside the same time for a floor page that only puts one plane-sized
    ImageData on a canvas, loaded in the same harness in turn with the page,
    and where the page's time goes (the browser's resource timings and the
    module's start-up marks, medians);
  - one animation tick in the page: step, three edits, repaint and
    putImageData (median over a few hundred ticks);
  - the WebAssembly repaint (bench/web_redraw.cpp) against the native one
    (bench_redraw's BM_Redraw), each beside a plain fill, in the same run;
  - the QR code's dialog: from the click on its menu item to the frame
    after it opened (median);
  - with --native-gif-bench, saving the animation's cycle in the page
    against the desktop's (bench_gif's BM_SaveAnimation), in the same run,
    with the page's longest slice.
scripts/measure_web.sh builds everything this needs and runs it.
"""

import argparse
import gzip
import json
import os
import statistics
import subprocess
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from web_browser import new_driver, ready_page, serve, wait_for


# Marks the first frame after the form is ready, i.e. the grid on screen.
GRID_SHOWN = """
new MutationObserver((changes, observer) => {
  if (!document.documentElement || document.documentElement.dataset.ready !== '1') return;
  observer.disconnect();
  requestAnimationFrame(() => { window.gridShown = performance.now(); });
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""

# The module's start-up, marked without touching the page: when compiling
# starts and ends, when the C++ runtime is up and when main() has returned.
MARK_START_UP = """
window.startUpMarks = {};
const mark = name => { if (!(name in startUpMarks)) startUpMarks[name] = performance.now(); };
for (const name of ['instantiateStreaming', 'instantiate']) {
  const original = WebAssembly[name];
  WebAssembly[name] = function(...args) {
    mark('compile started');
    return original.apply(this, args).then(result => { mark('compiled'); return result; });
  };
}
window.Module = window.Module || {};
Module.preRun = [() => mark('runtime started')];
Module.postRun = [() => mark('main returned')];
"""

# The browser's floor: one plane-sized picture on a canvas, nothing else.
FLOOR_PAGE = """<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>floor</title></head>
<body><canvas id="Plane" width="854" height="520"></canvas>
<script>
const picture = new ImageData(854, 520);
picture.data.fill(255);
document.getElementById('Plane').getContext('2d').putImageData(picture, 0, 0);
document.documentElement.dataset.ready = '1';
</script></body></html>
"""

# Times every tick the page's timer delivers to the module.
TIME_TICKS = """
window.tickTimes = [];
const fired = window._zw_timer_fired;
window._zw_timer_fired = function(timer, generation) {
  const start = performance.now();
  fired(timer, generation);
  tickTimes.push(performance.now() - start);
};
"""


def cold_load(url, origin, site, sizes, marks, viewport=None):
    """One navigation with an empty cache; the time to the grid on screen.
    A viewport (width, height) is set exactly, the window's frame aside."""
    driver = new_driver()
    try:
        if viewport:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": viewport[0], "height": viewport[1], "deviceScaleFactor": 1,
                "mobile": False})
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        for source in (GRID_SHOWN, MARK_START_UP):
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        driver.get_log("performance")
        driver.get(url)
        shown = wait_for(lambda: driver.execute_script("return window.gridShown"))
        time.sleep(0.5)
        if sizes is None:
            return shown
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if url.startswith(origin + "/"):
                    path = url[len(origin) + 1:].split("?")[0] or "index.html"
                    sizes[path] = len(gzip.compress(open(os.path.join(site, path), "rb").read(), 9))
        timeline = driver.execute_script("""
            const nav = performance.getEntriesByType('navigation')[0];
            const result = {'HTML: arrived': nav.responseEnd};
            for (const r of performance.getEntriesByType('resource')) {
              const name = r.name.replace(location.origin + '/', '');
              result[name + ': requested'] = r.requestStart || r.startTime;
              result[name + ': arrived'] = r.responseEnd;
            }
            for (const m of performance.getEntriesByType('mark'))
              result['page: ' + m.name.replace('zahyou: ', '')] = m.startTime;
            for (const [name, at] of Object.entries(window.startUpMarks || {}))
              result['module: ' + name] = at;
            return result;""")
        timeline["ready, grid on screen"] = shown
        for name, at in timeline.items():
            marks.setdefault(name, []).append(at)
        return shown
    finally:
        driver.quit()


def load_figures(origin, site, floor_origin, runs):
    """Cold loads of the page and of the floor page, taken in turn so that
    both meet the same machine."""
    times, floor_times, sizes, marks = [], [], {}, {}
    for _ in range(runs):
        floor_times.append(cold_load(floor_origin + "/", floor_origin, None, None, None))
        times.append(cold_load(origin + "/", origin, site, sizes, marks))
    return times, floor_times, sizes, marks


def tick_figures(origin, ticks):
    driver = ready_page(origin)
    try:
        driver.execute_script(TIME_TICKS)
        ActionChains(driver).double_click(driver.find_element(By.ID, "EditAF")).perform()
        wait_for(lambda: driver.execute_script("return tickTimes.length >= %d" % ticks), timeout=60)
        samples = driver.execute_script("return tickTimes")
        return statistics.median(samples), len(samples)
    finally:
        driver.quit()


# The browser's save dialog answered at once with a file in memory, and the
# times of the save: from the dialog's answer to the file closed, each slice
# of the recording, and any task over 50 ms the browser saw meanwhile.
TIME_GIF_SAVE = """
window.gifSave = {start: 0, end: 0, size: 0, slices: [], longTasks: []};
window.showSaveFilePicker = function(options) {
  gifSave.start = performance.now();
  return Promise.resolve({kind: 'file', name: options.suggestedName,
    createWritable: () => Promise.resolve({
      write: blob => { gifSave.size = blob.size; return Promise.resolve(); },
      close: () => { gifSave.end = performance.now(); return Promise.resolve(); },
      abort: () => Promise.resolve()}),
    getFile: () => Promise.resolve(new Blob([])),
    remove: () => Promise.resolve()});
};
const handler = Object.getOwnPropertyDescriptor(MessagePort.prototype, 'onmessage');
Object.defineProperty(MessagePort.prototype, 'onmessage', {
  configurable: true,
  get() { return handler.get.call(this); },
  set(work) {
    handler.set.call(this, function(e) {
      const start = performance.now();
      work.call(this, e);
      gifSave.slices.push(performance.now() - start);
    });
  },
});
new PerformanceObserver(list => {
  for (const entry of list.getEntries()) gifSave.longTasks.push(entry.duration);
}).observe({type: 'longtask'});
"""


def gif_save_figures(origin, runs):
    """Saving the animation in the page (アニメーションを保存, a = b = c = 1,
    a animated): the median time of runs saves, each in a fresh page, the
    longest slice, the tasks over 50 ms, and the file's size."""
    times, longest, long_tasks, size = [], 0.0, [], 0
    for _ in range(runs):
        driver = ready_page(origin)
        try:
            driver.execute_script(TIME_GIF_SAVE)
            ActionChains(driver).context_click(driver.find_element(By.ID, "Plane")).perform()
            ActionChains(driver).send_keys("a").perform()
            wait_for(lambda: driver.execute_script("return gifSave.end > 0"), timeout=120)
            save = driver.execute_script("return gifSave")
            times.append(save["end"] - save["start"])
            longest = max([longest] + save["slices"])
            long_tasks += save["longTasks"]
            size = save["size"]
        finally:
            driver.quit()
    return {"ms": statistics.median(times), "runs": times, "longest_slice_ms": longest,
            "long_tasks": long_tasks, "bytes": size}


# Times, in the page, from the click on QRコードを表示 to the frame after its
# dialog opened.
TIME_QR_DIALOG = """
window.qrDialog = {start: 0, end: 0};
document.addEventListener('click', e => {
  if (e.target.closest && e.target.closest('#MenuShowQrCode')) qrDialog.start = performance.now();
}, true);
new MutationObserver(() => {
  const d = document.getElementById('PictureDialog');
  if (d && d.open && !qrDialog.seen) {
    qrDialog.seen = true;
    requestAnimationFrame(() => setTimeout(() => { qrDialog.end = performance.now(); }));
  }
}).observe(document.body, {childList: true, subtree: true, attributes: true});
"""


def qr_dialog_figures(origin, runs):
    """The QR code's dialog over a page opened with a link: median ms from
    the click on its item to the frame after it opened."""
    dialog = []
    for _ in range(runs):
        driver = new_driver()
        try:
            driver.get(origin + "/#a=2&b=0&c=-1&hide=g")
            wait_for(lambda: driver.execute_script("return document.documentElement.dataset.ready"))
            wait_for(lambda: driver.execute_script("return location.hash.includes('2.00')"))
            driver.execute_script(TIME_QR_DIALOG)
            ActionChains(driver).context_click(driver.find_element(By.ID, "Plane")).perform()
            driver.find_element(By.ID, "MenuShowQrCode").click()
            wait_for(lambda: driver.execute_script("return qrDialog.end > 0"))
            times = driver.execute_script("return qrDialog")
            dialog.append(times["end"] - times["start"])
        finally:
            driver.quit()
    return {"dialog_ms": statistics.median(dialog), "dialog_runs": dialog}


def native_gif_save(bench):
    """The desktop's save of the same cycle (bench_gif's BM_SaveAnimation)."""
    output = subprocess.run(
        [bench, "--benchmark_filter=^BM_SaveAnimation$", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    for b in json.loads(output)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            return {"ms": b["real_time"], "longest_slice_ms": b["longest_slice_ms"],
                    "bytes": b["bytes"]}
    raise RuntimeError("bench_gif gave no median")


def wasm_redraw(bench_dir):
    page = os.path.join(bench_dir, "index.html")
    with open(page, "w") as f:
        f.write('<!DOCTYPE html><meta charset="utf-8"><body>'
                '<script src="bench_redraw_web.js"></script></body>')
    httpd, origin = serve(bench_dir)
    driver = new_driver()
    try:
        driver.get(origin + "/")
        result = wait_for(lambda: driver.execute_script(
            "return document.documentElement.dataset.result"), timeout=120)
        return json.loads(result)
    finally:
        driver.quit()
        httpd.shutdown()


def native_redraw(bench):
    output = subprocess.run(
        [bench, "--benchmark_filter=^BM_(Redraw|PlainFill)$", "--benchmark_repetitions=9",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True,
        env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    medians = {b["run_name"]: b["real_time"] / 1000.0 for b in json.loads(output)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    return {"redraw_us": medians["BM_Redraw"], "plain_fill_us": medians["BM_PlainFill"]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--bench-page", required=True, help="folder of bench_redraw_web.js/.wasm")
    parser.add_argument("--native-bench", required=True, help="the native bench_redraw")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--ticks", type=int, default=300)
    parser.add_argument("--native-gif-bench",
                        help="the native bench_gif: also time saving the animation")
    parser.add_argument("--gif-runs", type=int, default=5)
    args = parser.parse_args()

    floor_dir = tempfile.mkdtemp(prefix="zahyou-floor-")
    with open(os.path.join(floor_dir, "index.html"), "w") as f:
        f.write(FLOOR_PAGE)
    httpd, origin = serve(os.path.abspath(args.site))
    floor_httpd, floor_origin = serve(floor_dir)
    try:
        load_runs, floor_runs, sizes, marks = load_figures(
            origin, os.path.abspath(args.site), floor_origin, args.runs)
        tick_ms, tick_count = tick_figures(origin, args.ticks)
        gif = gif_save_figures(origin, args.gif_runs) if args.native_gif_bench else None
        qr = qr_dialog_figures(origin, args.runs)
    finally:
        httpd.shutdown()
        floor_httpd.shutdown()
    load_ms = statistics.median(load_runs)
    floor_ms = statistics.median(floor_runs)
    wasm = wasm_redraw(os.path.abspath(args.bench_page))
    native = native_redraw(args.native_bench)

    total = sum(sizes.values())
    print("== What the page loads, gzip -9")
    for path, size in sorted(sizes.items(), key=lambda item: -item[1]):
        print("  %-28s %7.1f KB" % (path, size / 1000))
    print("  %-28s %7.1f KB   (aim: at most 400 KB)" % ("together", total / 1000))
    print("== Navigation to the grid on screen, cold cache, median of %d runs" % len(load_runs))
    print("  floor page: %4.0f ms   runs: %s" % (floor_ms, " ".join("%.0f" % t for t in floor_runs)))
    print("  the page:   %4.0f ms   runs: %s" % (load_ms, " ".join("%.0f" % t for t in load_runs)))
    print("  page / floor: %.2f (aim: at most 1.3)" % (load_ms / floor_ms))
    print("== Where a cold load's time goes, ms after navigation (medians)")
    for name, at in sorted(marks.items(), key=lambda item: statistics.median(item[1])):
        print("  %6.0f  %s" % (statistics.median(at), name))
    print("== One animation tick in the page: median %.3f ms of %d ticks (aim: at most 1 ms)"
          % (tick_ms, tick_count))
    print("== The QR code's dialog, click to dialog on screen: median %.0f ms (runs: %s;"
          " aim: at most 100 ms)" % (qr["dialog_ms"], " ".join("%.0f" % t for t in qr["dialog_runs"])))
    print("== Repaint, median of one Redraw")
    print("  WebAssembly: %.1f us (plain fill %.1f us)" % (wasm["redraw_us"], wasm["plain_fill_us"]))
    print("  native:      %.1f us (plain fill %.1f us)" % (native["redraw_us"], native["plain_fill_us"]))
    print("  WebAssembly / native: %.2f (aim: at most 2.5)" % (wasm["redraw_us"] / native["redraw_us"]))
    if gif:
        desktop = native_gif_save(args.native_gif_bench)
        print("== Saving the animation, a = b = c = 1, a animated (one full cycle)")
        print("  page:    median %.0f ms of %d saves (runs: %s), longest slice %.1f ms, "
              "tasks over 50 ms: %d, %d bytes"
              % (gif["ms"], len(gif["runs"]), " ".join("%.0f" % t for t in gif["runs"]),
                 gif["longest_slice_ms"], len(gif["long_tasks"]), gif["bytes"]))
        print("  desktop: median %.0f ms, longest slice %.1f ms, %d bytes"
              % (desktop["ms"], desktop["longest_slice_ms"], desktop["bytes"]))
        print("  page / desktop: %.2f (aim: at most 2); longest slice aim: at most 50 ms"
              % (gif["ms"] / desktop["ms"]))


if __name__ == "__main__":
    main()
