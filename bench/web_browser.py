"""The harness the web benchmarks share: the site served on a port of its
own, headless Chromium at a window size and pixel ratio, and waiting for a
state of the page."""

import functools
import http.server
import socketserver
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve(root):
    handler = functools.partial(QuietHandler, directory=root)
    httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    httpd.daemon_threads = True
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, "http://127.0.0.1:%d" % httpd.server_address[1]


def new_driver(size=(1000, 800), ratio=1):
    """Headless Chromium with a window of that size at that device pixel ratio."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--disable-quic",
                 "--window-size=%d,%d" % size, "--force-device-scale-factor=%r" % ratio,
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="zahyou-bench-")):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(options=options, service=Service("/usr/bin/chromedriver"))


def wait_for(condition, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.01)
    raise TimeoutError("the page did not answer")


def ready_page(origin, size=(1000, 800), ratio=1):
    """A fresh browser on the page, once the page is ready."""
    driver = new_driver(size, ratio)
    try:
        driver.get(origin + "/")
        wait_for(lambda: driver.execute_script("return document.documentElement.dataset.ready"))
    except BaseException:
        driver.quit()
        raise
    return driver
