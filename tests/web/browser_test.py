"""The web edition in a browser engine: Chromium, WebKit or Firefox.

    /usr/bin/python3 tests/web/browser_test.py --site build-web/site \
        --window-picture build/tests/window_picture \
        [--engine chromium|webkit|firefox] [unittest options]

Chromium (headless) and WebKit (Debian's MiniBrowser, under an Xvfb of its
own when there is no display) are driven through Selenium; Firefox (headless)
through firefox_bridge.mjs, puppeteer-core over WebDriver BiDi. The tests
talk to the page only through Page's helpers, so each engine runs the same
list; what an engine's driver cannot do is a skip that says why.

Serves the built site on a loopback port of its own and checks the page as a
user meets it: the start, Execute (click, Alt+G, Enter), text that is no
number and the error report, the plane pixel for pixel against the desktop
window (window_picture, built natively in the same run), a language that
writes a decimal comma, the animation by double-click, double tap and
Ctrl+Enter, a tick that fails, the keyboard's way through the window, the
curve toggles and their switches for screen readers, the plane's context menu
(its keys, the picture copied to the clipboard and saved as PNG, exactly the
canvas's pixels), Close, a reload offline, the page's origin as the only one
it asks, a new version reaching a returning visitor, and a narrow
viewport with its hint to turn a phone sideways.
"""

import argparse
import atexit
import base64
import functools
import glob
import http.server
import json
import math
import os
import re
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ENGINE = "chromium"
VERSION = None  # the engine's, as its driver tells
SITE = None
WINDOW_PICTURE = None
WINDOW_ANIMATION = None

CAPTION = "\u3000２次関数およびその逆数と平方根のグラフ"
WIDTH, HEIGHT = 854, 520
WIDTH_OF_FORM, HEIGHT_OF_FORM = 854, 602  # the window's design size
OVERFLOW = "浮動小数点オーバーフロー"
RANGE = "範囲チェックエラー"
INVALID = "無効な浮動小数点演算"
# The plane's menu, as on the desktop.
# Where the browser has the Fullscreen API, the presenter's view follows them.
FULL_SCREEN_ITEM = ("MenuFullScreen", "全画面表示(F)", "F")
# The audio trace's, after them.
TRACE_ITEM = ("MenuTrace", "音で聞く(T)", "T")
# The values panel's, after it.
VALUES_ITEM = ("MenuValues", "式と値を表示(V)", "V")
MENU_ITEMS = [("MenuCopyPicture", "画像をコピー(C)", "C"), ("MenuSavePicture", "画像を保存(S)...", "S"),
              ("MenuSaveAnimation", "アニメーションを保存(A)...", "A")]
NOT_COPIED = "画像をクリップボードにコピーできませんでした。"
# The graph's link: the page knows its own address, so the plane's menu
# hands the link on, after the items above.
LINK_ITEMS = [("MenuCopyLink", "リンクをコピー(L)", "L"),
              ("MenuShowQrCode", "QRコードを表示(Q)...", "Q")]
UNREADABLE = "リンクを読み取れませんでした。"
TURN_SIDEWAYS = "画面を横向きにすると、大きく表示されます。"

# A function for the page: a PNG blob's [width, height, pixels that differ
# from the plane's canvas].
COMPARE_WITH_PLANE = """
async function compareWithPlane(blob) {
  const picture = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                 premultiplyAlpha: 'none'});
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext('2d');
  context.drawImage(picture, 0, 0);
  const got = context.getImageData(0, 0, picture.width, picture.height).data;
  const plane = document.getElementById('Plane');
  const want = plane.getContext('2d').getImageData(0, 0, plane.width, plane.height).data;
  let differing = 0;
  for (let i = 0; i < Math.min(got.length, want.length); i += 4)
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2] ||
        got[i + 3] !== 255) ++differing;
  return [picture.width, picture.height, differing];
}
"""


# A stand-in for the browser's save dialog (showSaveFilePicker): it answers
# as window.saveDialogAnswer says ("choose", the default, "close", or
# "refuse" the write), and keeps each file chosen in savedFiles with the
# dialog's options, what was written and whether it was closed or removed.
SAVE_DIALOG_STUB = """
window.savedFiles = [];
window.saveDialogAnswer = 'choose';
window.showSaveFilePicker = function(options) {
  if (saveDialogAnswer === 'close')
    return Promise.reject(new DOMException('The user aborted a request.', 'AbortError'));
  const file = {options: options, blob: null, closed: false, removed: false};
  savedFiles.push(file);
  return Promise.resolve({
    kind: 'file',
    name: options.suggestedName,
    createWritable: () => saveDialogAnswer === 'refuse'
      ? Promise.reject(new DOMException('Refused.', 'NotAllowedError'))
      : Promise.resolve({
          write: blob => { file.blob = blob; return Promise.resolve(); },
          close: () => { file.closed = true; return Promise.resolve(); },
          abort: () => Promise.resolve(),
        }),
    getFile: () => Promise.resolve(new Blob(file.closed ? [file.blob] : [])),
    remove: () => { file.removed = true; return Promise.resolve(); },
  });
};
"""

# The first file the stand-in saved, base64-encoded.
READ_SAVED_FILE = """
return savedFiles[0].blob.arrayBuffer().then(buffer => {
  const bytes = new Uint8Array(buffer);
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text);
});
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".woff2": "font/woff2",
    }

    def log_message(self, *args):
        pass


class Server:
    """The site on 127.0.0.1 at a free port, in a thread of its own."""

    def __init__(self, root):
        handler = functools.partial(QuietHandler, directory=root)
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# Key names as the page's KeyboardEvent.key has them.
SELENIUM_KEYS = {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "ArrowUp": Keys.ARROW_UP,
                 "ArrowDown": Keys.ARROW_DOWN, "Backspace": Keys.BACKSPACE, "Tab": Keys.TAB,
                 "F10": Keys.F10, "F11": Keys.F11, "Alt": Keys.ALT, "Control": Keys.CONTROL, "Shift": Keys.SHIFT,
                 # The audio trace's.
                 "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT, "Home": Keys.HOME,
                 "End": Keys.END}


class SeleniumBrowser:
    """Chromium through chromedriver, WebKit through WebKitWebDriver."""

    def __init__(self, engine, width, height, language=None, ratio=1):
        self.engine = engine
        if engine == "chromium":
            options = webdriver.ChromeOptions()
            options.binary_location = "/usr/bin/chromium"
            for flag in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--no-first-run",
                         "--disable-quic", "--window-size=%d,%d" % (width, height),
                         "--force-device-scale-factor=%r" % ratio,
                         "--screen-info={0,0 2560x1600}",
                         # The language of the browser and the one it gives pages.
                         "--lang=" + (language or "en-US"), "--accept-lang=" + (language or "en-US"),
                         "--user-data-dir=" + tempfile.mkdtemp(prefix="zahyou-chromium-")):
                options.add_argument(flag)
            options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
            self.driver = webdriver.Chrome(
                options=options, service=Service(executable_path="/usr/bin/chromedriver"))
        else:
            options = WebKitGTKOptions()
            options.binary_location = minibrowser()
            options.add_argument("--automation")
            # WebKitGTK takes the language from the C library's locale, set
            # by the environment MiniBrowser inherits through its driver.
            saved = dict(os.environ)
            if language:
                os.environ["LC_ALL"] = language.replace("-", "_") + ".UTF-8"
            # GTK's scale, whole numbers only, is WebKit's device pixel ratio.
            if ratio != 1:
                os.environ["GDK_SCALE"] = str(int(ratio))
            try:
                with warnings.catch_warnings():  # Selenium's own use of what it deprecated
                    warnings.simplefilter("ignore", DeprecationWarning)
                    self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                                      options=options)
            finally:
                os.environ.clear()
                os.environ.update(saved)
        # Chromium's window size is its frame's too, as WebKit's is.
        self.set_viewport(width, height)

    def quit(self):
        self.driver.quit()

    def version(self):
        return self.driver.capabilities.get("browserVersion")

    def get(self, url):
        self.driver.get(url)

    def refresh(self):
        self.driver.refresh()

    def execute(self, source, *args):
        return self.driver.execute_script(source, *args)

    def execute_async(self, source, *args):
        return self.driver.execute_async_script(source, *args)

    def pointer(self, x, y, button="left", count=1):
        actions = ActionChains(self.driver)
        actions.w3c_actions.pointer_action.move_to_location(x, y)
        if button == "right":
            actions.context_click()
        elif count == 2:
            actions.double_click()
        else:
            actions.click()
        actions.perform()

    def move(self, x, y):
        actions = ActionChains(self.driver)
        actions.w3c_actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def keys(self, keys, modifiers=()):
        if "ContextMenu" in keys:
            # No WebDriver key stands for it; Chromium's DevTools protocol
            # presses it as the keyboard does.
            if self.engine != "chromium" or len(keys) != 1 or modifiers:
                raise NotImplementedError("the menu key")
            for kind in ("rawKeyDown", "keyUp"):
                self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": kind, "key": "ContextMenu", "code": "ContextMenu",
                    "windowsVirtualKeyCode": 93, "nativeVirtualKeyCode": 93})
            return
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(SELENIUM_KEYS[modifier])
        for key in keys:
            actions.send_keys(SELENIUM_KEYS.get(key, key))
        for modifier in reversed(modifiers):
            actions.key_up(SELENIUM_KEYS[modifier])
        actions.perform()

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def screenshot(self):
        """The viewport as shown: a PNG, base64-encoded."""
        if self.engine == "chromium":
            return self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        return self.driver.get_screenshot_as_base64()

    def set_viewport(self, width, height):
        """The window sized so that the viewport has this size: the window's
        frame differs between engines."""
        outer = [width, height]
        before = self.execute("return [window.innerWidth, window.innerHeight]")
        for _ in range(4):
            self.driver.set_window_size(*outer)
            # WebKit's window takes its new size a moment later.
            inner, deadline = None, time.monotonic() + 2
            while time.monotonic() < deadline:
                time.sleep(0.05)
                now = self.execute("return [window.innerWidth, window.innerHeight]")
                if now == [width, height] or (now == inner and now != before):
                    break
                inner = now
            inner = now
            if inner == [width, height]:
                return
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]


class FirefoxBridge:
    """firefox_bridge.mjs: one Firefox for the whole run, over JSON lines."""

    instance = None

    @classmethod
    def get(cls):
        if cls.instance is None:
            cls.instance = cls()
        return cls.instance

    def __init__(self):
        self.process = subprocess.Popen(
            ["node", os.path.join(HERE, "firefox_bridge.mjs")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")
        atexit.register(self.close)

    def call(self, op, **args):
        self.process.stdin.write(json.dumps({"op": op, "args": args}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox bridge ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("firefox: " + answer["error"])
        return answer["value"]

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()


# Seen by the page from its first script on, where the engine's driver can
# run a script before the page's own.
VIOLATIONS_FROM_START = """
window.zahyouViolations = [];
document.addEventListener('securitypolicyviolation',
    e => window.zahyouViolations.push(e.violatedDirective + ' ' + e.blockedURI));
"""


class FirefoxBrowser:
    """Firefox through puppeteer-core over WebDriver BiDi."""

    def __init__(self, engine, width, height, language=None, ratio=1):
        self.engine = engine
        self.bridge = FirefoxBridge.get()
        # One Firefox serves the whole run, with one language; a test's own
        # is the one the page reads, navigator.language, from before the
        # page's first script.
        preload = VIOLATIONS_FROM_START
        if language:
            preload += ("Object.defineProperty(Navigator.prototype, 'language',"
                        " {get: () => %s, configurable: true});" % json.dumps(language))
        self.bridge.call("open_context", width=width, height=height, preload=preload)
        if ratio != 1:
            self.set_pixel_ratio(ratio, width, height)

    def quit(self):
        self.bridge.call("close_context")

    def version(self):
        return self.bridge.call("version")

    def get(self, url):
        self.bridge.call("get", url=url)

    def refresh(self):
        self.bridge.call("refresh")

    def execute(self, source, *args):
        return self.bridge.call("evaluate", expression="(function () {%s\n}).apply(null, %s)" % (
            source, json.dumps(args)))

    def execute_async(self, source, *args):
        return self.bridge.call(
            "evaluate", expression="new Promise(done => (function () {%s\n}).apply(null, %s))" % (
                source, "%s.concat([done])" % json.dumps(args)))

    def pointer(self, x, y, button="left", count=1):
        self.bridge.call("pointer", x=x, y=y, button=button, count=count)

    def move(self, x, y):
        self.bridge.call("move", x=x, y=y)

    def keys(self, keys, modifiers=()):
        self.bridge.call("keys", keys=list(keys), modifiers=list(modifiers))

    def type(self, text):
        self.bridge.call("type", text=text)

    def set_viewport(self, width, height):
        self.bridge.call("set_viewport", width=width, height=height)

    def set_pixel_ratio(self, ratio, width, height):
        self.bridge.call("set_viewport", width=width, height=height, ratio=ratio)

    def screenshot(self):
        return self.bridge.call("screenshot")


def minibrowser():
    found = glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")
    if not found:
        sys.exit("browser_test.py: no MiniBrowser (Debian's libwebkit2gtk-4.1-0)")
    return found[0]


def start_xvfb():
    """A display of our own for MiniBrowser, which has no headless mode."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    # Written once the server is up. The pipe stays open: Xvfb ends on a
    # write to a closed one.
    number = os.read(read, 16).decode().strip()
    if not number:
        sys.exit("browser_test.py: Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    atexit.register(xvfb.terminate)


def new_browser(width=854, height=602, language=None, ratio=1):
    """A browser whose viewport has this size, in the language given (a
    BCP 47 tag such as de-DE) or in US English, at ratio device pixels per
    CSS pixel."""
    if ENGINE == "firefox":
        return FirefoxBrowser(ENGINE, width, height, language, ratio)
    return SeleniumBrowser(ENGINE, width, height, language, ratio)


def desktop_picture(*coefficients, zoom=None):
    """The desktop window's plane (R, G, B bytes), edit texts and reports;
    at that zoom (device pixels per design pixel) if given."""
    picture, edits, _, reports = desktop_window(*coefficients, zoom=zoom)
    return picture, edits, reports


def desktop_window(*coefficients, language=None, zoom=None):
    """The desktop window's plane, edit texts, the plane's description for
    screen readers, and reports; in the locale of language (such as de-DE)
    if given, at zoom if given."""
    env = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
    if language:
        env["LC_ALL"] = language.replace("-", "_") + ".UTF-8"
    # repr: the very double the page computed.
    zooming = ["--zoom", repr(float(zoom))] if zoom is not None else []
    with tempfile.NamedTemporaryFile(suffix=".rgb") as out:
        result = subprocess.run([WINDOW_PICTURE, *zooming, *coefficients, out.name], check=True,
                                capture_output=True, text=True, env=env)
        lines = result.stdout.split("\n")[:-1]
        return out.read(), lines[:3], lines[3], lines[4:]


def desktop_link_picture(link):
    """The desktop program's plane (R, G, B bytes), edit texts and reports
    when started with link (or a bare fragment) as its argument; an animation
    the link starts is stopped before any tick."""
    env = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
    with tempfile.NamedTemporaryFile(suffix=".rgb") as out:
        result = subprocess.run([WINDOW_PICTURE, "--link", link, out.name], check=True,
                                capture_output=True, text=True, env=env)
        lines = result.stdout.split("\n")[:-1]
        return out.read(), lines[:3], lines[4:]


def read_qr_code(png):
    """What zbarimg reads in a PNG (bytes): the text of each code, or []."""
    with tempfile.NamedTemporaryFile(suffix=".png") as image:
        image.write(png)
        image.flush()
        result = subprocess.run(["zbarimg", "-q", "--raw", image.name],
                                capture_output=True, text=True)
        return result.stdout.split("\n")[:-1]


class Element:
    """An element of the page, found anew by a script at every use, so that
    every engine answers the same questions the same way."""

    def __init__(self, page, locator):
        self.page = page
        self.locator = locator  # a script expression that gives the element

    def _run(self, body, *args):
        return self.page.script(
            "const e = %s; if (!e) throw new Error('gone: ' + %s); %s" % (
                self.locator, json.dumps(self.locator), body), *args)

    @property
    def text(self):
        """The text as rendered, as Selenium's .text gives it."""
        # WebKit's innerText gives a space for a line break that white-space:
        # pre-line keeps and shows; for such an element of text alone, the
        # lines are taken as pre-line lays them out.
        return self._run("""
            if (/^pre-line$/.test(getComputedStyle(e).whiteSpace) && !e.children.length)
              return e.textContent.split('\\n').map(line => line.replace(/[ \\t]+/g, ' ').trim())
                  .join('\\n').trim();
            return e.innerText.trim();""")

    @property
    def rect(self):
        return self._run("return e.getBoundingClientRect().toJSON()")

    @property
    def size(self):
        rect = self.rect
        return {"width": rect["width"], "height": rect["height"]}

    def get_attribute(self, name):
        return self._run("return e.getAttribute(arguments[0])", name)

    def value_of_css_property(self, name):
        return self._run("return getComputedStyle(e).getPropertyValue(arguments[0])", name)

    def is_enabled(self):
        return self._run("return !e.disabled")

    def is_displayed(self):
        return self._run("return e.getClientRects().length > 0 &&"
                         " getComputedStyle(e).visibility === 'visible'")

    def click(self):
        rect = self.rect
        self.page.browser.pointer(round(rect["x"] + rect["width"] / 2),
                                  round(rect["y"] + rect["height"] / 2))

    def clear(self):
        self._run("e.focus(); e.select();")
        self.page.keys("Backspace")

    def focus(self):
        self._run("e.focus()")

    def send_keys(self, text):
        """Types at the end of the element's text, as Selenium does."""
        self._run("e.focus(); if (typeof e.setSelectionRange === 'function')"
                  " e.setSelectionRange(e.value.length, e.value.length);")
        self.page.type(text)

    def find_elements(self, selector):
        count = self._run("return e.querySelectorAll(arguments[0]).length", selector)
        return [Element(self.page, "%s.querySelectorAll(%s)[%d]" % (
            self.locator, json.dumps(selector), i)) for i in range(count)]

    def find_element(self, selector):
        found = self.find_elements(selector)
        if not found:
            raise LookupError("no %s in %s" % (selector, self.locator))
        return found[0]


class Page(unittest.TestCase):
    """A fresh browser on the page for each test, through helpers every
    engine provides."""

    server = None
    # The viewport that holds the window at its design size: the plane at
    # zoom 1, as the desktop's.
    VIEWPORT = (854, 602)
    LANGUAGE = None  # the browser's, US English unless a test class says

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.engine = ENGINE
        self.server = type(self).server
        self.browser = new_browser(*self.VIEWPORT, language=self.LANGUAGE)
        self.addCleanup(lambda: self.browser.quit())  # the one in use at the end
        global VERSION
        VERSION = VERSION or self.browser.version()
        # Selenium's for Chromium and WebKit, the bridge for Firefox.
        self.driver = getattr(self.browser, "driver", self.browser)

    def skip_in(self, engines, reason):
        """Skips the test, or the subtest, in those engines, saying why."""
        if self.engine in engines:
            self.skipTest("%s: %s" % (self.engine, reason))

    def needs_devtools(self, what):
        self.skip_in(("webkit", "firefox"), "its driver has no DevTools protocol for " + what)

    def open(self, path="/"):
        if self.engine == "chromium":
            self.driver.get_log("performance")  # the browser's own start page's requests
        self.browser.get(self.server.origin + path)
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1",
                      what="the page ready")
        self.watch_violations()

    def reload(self):
        self.browser.refresh()
        self.watch_violations()

    def watch_violations(self):
        if self.engine == "webkit":  # no script of the test's can run before the page's
            self.script("if (!window.zahyouViolations) {" + VIOLATIONS_FROM_START + "}")

    def script(self, source, *args):
        """Runs source as a function's body with args as arguments; a
        promise returned is waited for."""
        return self.browser.execute(source, *args)

    def async_script(self, source, *args):
        """Runs source with a callback as the last argument; returns what
        it is called with."""
        return self.browser.execute_async(source, *args)

    def title(self):
        return self.script("return document.title")

    def wait_for(self, condition, timeout=10.0, what="condition"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.02)
        self.fail("timed out waiting for " + what)

    def exists(self, id_):
        return self.script("return !!document.getElementById(arguments[0])", id_)

    def element(self, id_):
        if not self.exists(id_):
            self.fail("no element #" + id_)
        return Element(self, "document.getElementById(%s)" % json.dumps(id_))

    def edits(self):
        return self.script("return ['EditAF', 'EditBF', 'EditCF']"
                           ".map(id => document.getElementById(id).value)")

    def type_coefficients(self, a, b, c):
        for name, text in (("EditAF", a), ("EditBF", b), ("EditCF", c)):
            edit = self.element(name)
            edit.clear()
            edit.send_keys(text)

    def rect(self, id_):
        return self.element(id_).rect

    def point(self, id_, x=None, y=None):
        """The viewport's point at (x, y) from the element's top-left
        corner, its centre by default."""
        rect = self.rect(id_)
        return (round(rect["x"] + (rect["width"] / 2 if x is None else x)),
                round(rect["y"] + (rect["height"] / 2 if y is None else y)))

    def click_at(self, id_, x, y):
        """A click at (x, y) from the element's top-left corner."""
        self.browser.pointer(*self.point(id_, x, y))

    def double_click_at(self, id_, x=None, y=None):
        """A double-click at (x, y) from the element's top-left corner, its
        centre by default."""
        self.browser.pointer(*self.point(id_, x, y), count=2)

    def right_click_at(self, x, y):
        """A right-click at (x, y) in the viewport."""
        self.browser.pointer(round(x), round(y), button="right")

    def hover(self, id_):
        self.browser.move(*self.point(id_))

    def keys(self, *keys, alt=False, ctrl=False, shift=False):
        """Presses each key in turn (a character or a KeyboardEvent.key
        name such as Enter, ArrowDown, Tab, F10 or ContextMenu), with Alt,
        Ctrl and Shift held as asked."""
        modifiers = [name for name, held in (("Alt", alt), ("Control", ctrl), ("Shift", shift))
                     if held]
        self.browser.keys(keys, modifiers)

    def type(self, text):
        self.browser.type(text)

    def resize(self, width, height):
        """The viewport's new size."""
        self.browser.set_viewport(width, height)

    def offline(self):
        """Stops the site's server: every later request fails as it would
        offline. The tests after this one get a new server."""
        self.server.close()
        if self.server is type(self).server:
            type(self).server = Server(SITE)

    def tap(self, id_, count=1):
        """Taps the element's centre count times with a finger, on a page
        that takes touch."""
        self.needs_devtools("touch emulation")
        rect = self.rect(id_)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Input.synthesizeTapGesture", {
            "x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2,
            "tapCount": count, "gestureSourceType": "touch"})

    def requests_and_csp_violations(self):
        """Every network address asked for since the page opened, and the
        Content-Security-Policy violations reported."""
        if self.engine != "chromium":
            # The page's own record: its navigation and every resource it
            # fetched, from any origin.
            network = self.script(
                "return performance.getEntriesByType('navigation')"
                ".concat(performance.getEntriesByType('resource')).map(e => e.name)")
            return network, self.script("return window.zahyouViolations || []")
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        # The browser's own pages (chrome://) ask nothing of the network.
        network = [u for u in urls if u.split(":", 1)[0] in ("http", "https", "ws", "wss", "ftp")]
        violations = [e for e in self.driver.get_log("browser")
                      if "Content Security Policy" in e.get("message", "")]
        return network, violations

    def violations_seen_from_the_start(self):
        """Skips, after the test's other checks, where violations while the
        page loaded could not be seen."""
        self.skip_in(("webkit",), "only the Content-Security-Policy violations after the load"
                     " were seen: its driver runs no script before the page's")

    def plane_pixels(self):
        """The canvas's pixels as R, G, B bytes, row by row."""
        encoded = self.script("""
            const canvas = document.getElementById('Plane');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const rgb = new Uint8Array(data.length / 4 * 3);
            for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
              rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
            }
            let text = '';
            for (let i = 0; i < rgb.length; i += 0x8000)
              text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
            return btoa(text);""")
        return base64.b64decode(encoded)

    def zoom_for(self, width, height, ratio=1):
        """The window's zoom in a viewport of that size at that pixel ratio:
        fitted both ways in whole device pixels, kept to a quarter up to four."""
        device = (math.floor(width * ratio + 1e-6), math.floor(height * ratio + 1e-6))
        return min(4, max(0.25, min(device[0] / WIDTH_OF_FORM, device[1] / HEIGHT_OF_FORM)))

    def canvas_box(self):
        """The plane's canvas: its bitmap's size, and its box on the screen
        in device pixels (left, top, width, height)."""
        return self.script("""
            const canvas = document.getElementById('Plane');
            const r = canvas.getBoundingClientRect();
            const dpr = devicePixelRatio;
            return [canvas.width, canvas.height,
                    [r.left * dpr, r.top * dpr, r.width * dpr, r.height * dpr]];""")

    def assert_canvas_on_device_pixels(self, size):
        """The canvas holds a bitmap of that size, and its box on the screen
        is exactly the bitmap's, its corner on a whole device pixel."""
        width, height, box = self.canvas_box()
        self.assertEqual((width, height), size)
        for got, want in zip(box, [round(box[0]), round(box[1]), width, height]):
            self.assertAlmostEqual(got, want, delta=0.05, msg="the canvas's box %r" % box)

    def assert_same_picture(self, actual, expected, width=WIDTH):
        """Two R, G, B pictures, rows of width pixels, alike to the bit."""
        self.assertEqual(len(actual), len(expected))
        if actual != expected:
            differing = sum(1 for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            first = next(i for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            self.fail("%d pixels differ, the first at column %d, row %d" %
                      (differing, (first // 3) % width, (first // 3) // width))

    def accessible_node(self, id_):
        """What a screen reader gets of the element: its role, name and
        description. From the browser's accessibility tree where the driver
        reads it; elsewhere from the ARIA attributes it is computed from."""
        if self.engine != "chromium":
            return self.script("""
                const e = document.getElementById(arguments[0]);
                const text = ids => (ids || '').split(/\\s+/).filter(Boolean)
                    .map(id => document.getElementById(id).textContent).join(' ') || null;
                // The explicit role, or the one a <dialog> has of itself.
                const role = e.getAttribute('role') || (e.tagName === 'DIALOG' ? 'dialog' : null);
                return {role: role === 'img' ? 'image' : role,
                        name: e.getAttribute('aria-label') ||
                              text(e.getAttribute('aria-labelledby')),
                        description: e.getAttribute('aria-description') ||
                                     text(e.getAttribute('aria-describedby'))};""", id_)
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": "#" + id_})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})
        ax = tree["nodes"][0]
        return {key: ax.get(key, {}).get("value") for key in ("role", "name", "description")}

    def switch_of(self, panel):
        """What a screen reader gets of the panel's switch, its caption: role,
        name and whether it is on. From the accessibility tree where the
        driver reads it; elsewhere from the ARIA attributes."""
        selector = "#%s > .zw-caption" % panel
        if self.engine != "chromium":
            return self.script("""
                const e = document.querySelector(arguments[0]);
                return {role: e.getAttribute('role'), name: e.getAttribute('aria-label'),
                        checked: e.getAttribute('aria-checked')};""", selector)
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        ax = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})["nodes"][0]
        checked = [p["value"]["value"] for p in ax.get("properties", []) if p["name"] == "checked"]
        return {"role": ax.get("role", {}).get("value"), "name": ax.get("name", {}).get("value"),
                "checked": checked[0] if checked else None}

    def focused(self):
        """The id of the element with the keyboard focus."""
        return self.script("return document.activeElement.id")

    def animating(self):
        """Whether the animation runs: 停止 is enabled while it does."""
        return self.element("ButtonStop").is_enabled()

    def error_box_open(self):
        return self.script("const b = document.getElementById('ErrorBox'); return !!(b && b.open);")

    def count_red(self):
        pixels = self.plane_pixels()
        return sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b"\xff\x00\x00")

    def catch_downloads(self, folder):
        """Downloads go to folder (Chromium) or are taken from the link the
        page clicks to start them, where the driver chooses no folder."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            return
        # The blob is kept as it is made: the page's policy lets no script
        # fetch a blob: address.
        self.script("""
            window.zahyouDownloads = [];
            const blobs = new Map();
            const createObjectURL = URL.createObjectURL;
            URL.createObjectURL = blob => {
              const url = createObjectURL.call(URL, blob);
              blobs.set(url, blob);
              return url;
            };
            HTMLAnchorElement.prototype.click = function () {
              const link = this;
              const reader = new FileReader();
              reader.onload = () => zahyouDownloads.push(
                  [link.download, reader.result.split(',')[1]]);
              reader.readAsDataURL(blobs.get(link.href));
            };""")

    def downloads(self, folder):
        """[(name, base64 contents)] of the finished downloads so far."""
        if self.engine == "chromium":
            names = sorted(os.listdir(folder))
            if any(name.endswith(".crdownload") for name in names):
                return []
            result = []
            for name in names:
                with open(os.path.join(folder, name), "rb") as f:
                    result.append((name, base64.b64encode(f.read()).decode("ascii")))
            return result
        return [tuple(d) for d in self.script("return window.zahyouDownloads || []")]


class StartAndExecute(Page):
    def test_start_state(self):
        self.open()
        self.assertEqual(self.title(), CAPTION)
        self.assertEqual(self.edits(), ["1.000"] * 3)
        plane = self.element("Plane")
        self.assertEqual((plane.get_attribute("width"), plane.get_attribute("height")),
                         (str(WIDTH), str(HEIGHT)))
        self.assertEqual(plane.size, {"width": WIDTH, "height": HEIGHT})
        self.assertFalse(self.element("ButtonStop").is_enabled())
        for name in ("FormZahyou", "PanelMain", "ButtonJikkou", "ButtonClose", "ButtonStop",
                     "PanelTitle", "PanelFX", "PanelGX", "PanelHX", "EditAF", "EditBF",
                     "EditCF", "LabelFX2", "LabelHXLine"):
            self.element(name)
        # The page's own faces, not whatever the system has: those the start
        # shows (the title bar's and the button bar's) have loaded.
        faces = self.async_script("""
            const done = arguments[arguments.length - 1];
            document.fonts.ready.then(() => done(Object.fromEntries(
                [...document.fonts].map(f => [f.family.replace(/"/g, ''), f.status]))));""")
        self.assertEqual(sorted(faces), ["Zahyou Gothic", "Zahyou P Gothic", "Zahyou P Mincho"])
        self.assertEqual((faces["Zahyou Gothic"], faces["Zahyou P Mincho"]), ("loaded", "loaded"))
        self.assertNotIn("error", faces.values())
        start, edits, reports = desktop_picture()
        self.assertEqual(reports, [])
        self.assert_same_picture(self.plane_pixels(), start)  # the grid only

    def test_execute_by_click_alt_g_and_enter(self):
        expected, edits, _ = desktop_picture("1", "1", "1")
        ways = {
            "click": lambda: self.element("ButtonJikkou").click(),
            "Alt+G": lambda: self.keys("g", alt=True),
            # Right after load the focus is on Execute.
            "Enter": lambda: self.keys("Enter"),
        }
        for way, press in ways.items():
            with self.subTest(way):
                self.open()
                press()
                self.wait_for(lambda: self.edits() == edits, what="the edits rewritten")
                self.assert_same_picture(self.plane_pixels(), expected)

    def test_text_that_is_no_number_reads_as_zero(self):
        self.open()
        self.type_coefficients("abc", "", "1,5")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 0.00"] * 3, what="zeros")
        self.assertFalse(self.error_box_open())

    def test_full_width_numbers_become_ascii_as_they_are_typed(self):
        self.open()
        self.type_coefficients("１２", "－０．５", "−３")
        self.assertEqual(self.edits(), ["12", "-0.5", "-3"])
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == ["12.00", "-0.50", "-3.00"], what="the numbers")
        # Typed inside the text, the caret stays where the typing was.
        self.script("const e = document.getElementById('EditCF');"
                    " e.focus(); e.setSelectionRange(1, 1);")
        self.type("１")
        self.assertEqual(self.edits()[2], "-13.00")
        self.assertEqual(self.script("return document.getElementById('EditCF').selectionStart"), 2)

    def test_an_input_methods_text_becomes_ascii_once_committed(self):
        self.needs_devtools("an input method's composition")
        self.open()
        self.element("EditAF").send_keys("")  # the caret at the end
        # While it composes, the text is the input method's own.
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": "２", "selectionStart": 1, "selectionEnd": 1})
        self.assertEqual(self.edits()[0], "1.000２")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "２"})
        self.wait_for(lambda: self.edits()[0] == "1.0002", what="the committed digit in ASCII")

    def test_a_number_beyond_double_is_reported_once_and_nothing_changes(self):
        self.open()
        self.element("ButtonJikkou").click()
        before = self.plane_pixels()
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        self.assertEqual(self.element("ErrorMessage").text, OVERFLOW)
        self.assertEqual(self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
        self.assertEqual(self.edits(), ["3", "1e400", "5"])  # not rewritten
        self.assertEqual(self.plane_pixels(), before)  # not repainted
        # The form is inert behind the report: a click on Execute does nothing.
        self.assertTrue(self.script(
            "const r = document.getElementById('ButtonJikkou').getBoundingClientRect();"
            "return document.elementFromPoint(r.x + 5, r.y + 5) === null ||"
            " !document.getElementById('ButtonJikkou').contains("
            "document.elementFromPoint(r.x + 5, r.y + 5)) ||"
            " document.getElementById('ErrorBox').open;"))
        self.element("ErrorOK").click()
        self.wait_for(lambda: not self.error_box_open(), what="the report closed")


class CommaLocale(Page):
    """A browser whose language writes a comma for the decimal separator."""

    LANGUAGE = "de-DE"

    def test_the_start_texts_execute_and_the_words_use_the_comma(self):
        self.open()
        if self.engine == "webkit" and self.script("return navigator.language") != self.LANGUAGE:
            self.skipTest("webkit: MiniBrowser takes its language from the C library's locale,"
                          " and this system has no %s.UTF-8" % self.LANGUAGE.replace("-", "_"))
        self.assertEqual(self.script("return navigator.language"), self.LANGUAGE)
        _, start, _, _ = desktop_window(language=self.LANGUAGE)
        self.assertEqual(self.edits(), start)
        self.assertEqual(start, ["1,000"] * 3)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1,00"] * 3, what="Execute")
        # The whole picture of a=b=c=1, as where the separator is a full stop.
        expected, _, _, _ = desktop_window("1", "1", "1")
        self.assert_same_picture(self.plane_pixels(), expected)
        # The desktop's words in the same locale: a comma in each number, a
        # semicolon between two.
        _, edits, words, reports = desktop_window(*start, language=self.LANGUAGE)
        self.assertEqual((edits, reports), ([" 1,00"] * 3, []))
        description = self.accessible_node("Plane")["description"]
        self.assertEqual(description, words)
        self.assertIn("頂点は(-0,50; 0,75)", description)
        self.assertEqual(self.script("return document.querySelector('.zw-live').textContent"),
                         description)


class SameAsTheDesktop(Page):
    CASES = [
        ("1", "1", "1"),
        ("2", "0", "0"),
        ("1", "0", "-1"),
        ("0", "0", "0"),
        ("-0.5", "1.25", "3"),
        ("0.125", "-2", "0.01"),
        ("3", "7.5", "-2.25"),
        ("1e-300", "1e-7", "-1e-5"),
        # Failing ones: one report, and what was drawn before the error stays.
        ("1e8", "0", "0"),
        ("1e18", "0", "0"),
        ("1e307", "0", "0"),
        ("0", "0", "-1.7e308"),
    ]

    def test_the_plane_after_execute_is_the_desktop_picture(self):
        self.open()
        for case in self.CASES:
            with self.subTest(case=case):
                expected, edits, reports = desktop_picture(*case)
                self.type_coefficients(*case)
                self.element("ButtonJikkou").click()
                self.wait_for(lambda: self.edits() == edits or self.error_box_open(),
                              what="Execute")
                if reports:
                    self.wait_for(self.error_box_open, what="the report")
                    self.assertEqual([self.element("ErrorMessage").text], reports)
                    self.element("ErrorOK").click()
                    self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                self.assertEqual(self.edits(), edits)
                self.assert_same_picture(self.plane_pixels(), expected)


class PlaneInWords(Page):
    INCOMPLETE = "いまの画面の絵は不完全です。"

    def description(self):
        return self.accessible_node("Plane")["description"]

    def announced(self):
        return self.script("return document.querySelector('.zw-live').textContent")

    def execute(self, a, b, c):
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()

    def test_the_planes_words_are_the_desktops_and_follow_execute_animation_and_stop(self):
        self.open()
        plane = self.accessible_node("Plane")
        self.assertEqual((plane["role"], plane["name"]), ("image", "座標平面"))
        _, _, at_start, _ = desktop_window()
        self.assertEqual(plane["description"], at_start)
        # The same words as the desktop's for the same picture, in the
        # accessibility tree and in the polite live region.
        for case in (("1", "1", "1"), ("1", "0", "-1"), ("0", "2", "1"), ("0", "0", "0"),
                     ("-1", "2", "-1")):
            with self.subTest(case=case):
                _, edits, words, reports = desktop_window(*case)
                self.assertEqual(reports, [])
                self.execute(*case)
                self.wait_for(lambda: self.edits() == edits, what="Execute")
                self.assertEqual(self.description(), words)
                self.assertEqual(self.announced(), words)
        live = self.script("""const live = document.querySelector('.zw-live');
            return [live.getAttribute('aria-live'), live.getAttribute('role')]""")
        self.assertEqual(live, ["polite", "status"])

        # While a changes the words say so and stay; Stop tells the picture.
        self.double_click_at("EditAF")
        running = self.description()
        self.assertIn("係数ａが", running)
        time.sleep(0.3)  # some twenty ticks
        self.assertEqual(self.description(), running)
        self.element("ButtonStop").click()
        self.assertIn("頂点は", self.description())
        self.assertEqual(self.announced(), self.description())

        # A failed repaint keeps the last complete picture's words, noted.
        complete = self.description()
        self.execute("1e8", "0", "0")
        self.wait_for(self.error_box_open, what="the report")
        self.element("ErrorOK").click()
        self.assertTrue(self.description().startswith(complete))
        self.assertTrue(self.description().endswith(self.INCOMPLETE))


    def test_execute_while_a_coefficient_changes_keeps_saying_so_until_stop(self):
        self.open()
        self.double_click_at("EditAF")
        running = self.description()
        self.assertTrue(running.startswith("係数ａが－５から＋５の間で自動的に変化しています。"),
                        running)
        ways = {"click": lambda: self.element("ButtonJikkou").click(),
                "Enter in an edit": lambda: (self.element("EditCF").focus(), self.keys("Enter"))}
        for way, execute in ways.items():
            with self.subTest(way):
                execute()
                time.sleep(0.2)
                self.assertTrue(self.animating())
                self.assertEqual(self.description(), running)
                self.assertEqual(self.announced(), running)
        self.element("ButtonStop").click()
        self.assertIn("頂点は", self.description())
        self.assertEqual(self.announced(), self.description())


class Animation(Page):
    def test_double_click_animates_and_stop_ends_it(self):
        self.open()
        # Every value a shows, as the page sees it.
        self.script("""
            const edit = document.getElementById('EditAF');
            window.shown = [];
            setInterval(() => {
              if (edit.value !== shown[shown.length - 1]) shown.push(edit.value);
            }, 1);""")
        self.double_click_at("EditAF")
        self.assertTrue(self.element("ButtonStop").is_enabled())
        # About 64 ticks a second: a passes 5 at the 56th tick and turns.
        self.wait_for(lambda: self.script("return shown.some(v => parseFloat(v) > 5)"),
                      timeout=3.0, what="a past 5 within 3 s")
        values = [float(v) for v in self.script("return shown")[1:]]
        self.assertEqual(values[0], 1.0)
        # Each value a showed is the next step of the animation's recurrence,
        # in order. On a busy machine the sampling above may miss a tick, so
        # the values seen are a subsequence of the steps, and most of them.
        steps, a, step = [], 1.0, 0.01
        for _ in range(400):  # up past 5, turning there, and down again
            u = math.copysign(math.sqrt(abs(a / 5)), a) + step
            a = 5 * (u * abs(u))
            step = -0.01 if a > 5 else 0.01 if a < -5 else step
            steps.append(a)
        position = 0
        for value in values[1:]:
            while position < len(steps) and abs(steps[position] - value) > 0.0051:
                position += 1
            self.assertLess(position, len(steps), "%s is no step after the one before" % value)
            position += 1
        self.assertGreater(len(values), position * 3 // 4)
        self.element("ButtonStop").click()
        self.assertFalse(self.element("ButtonStop").is_enabled())
        shown = self.edits()
        time.sleep(0.2)
        self.assertEqual(self.edits(), shown)

    def test_a_failing_tick_is_reported_once_and_stops_the_animation(self):
        self.open()
        self.type_coefficients("1", "1e200", "1")
        for attempt in ("first", "again"):
            with self.subTest(attempt):
                self.double_click_at("EditAF")
                self.wait_for(self.error_box_open, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, INVALID)
                self.assertEqual(
                    self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
                self.assertFalse(self.animating())
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                shown = self.edits()
                time.sleep(0.5)  # some thirty ticks, were it running
                self.assertFalse(self.error_box_open())
                self.assertFalse(self.animating())
                self.assertEqual(self.edits(), shown)

    def test_double_tap_animates_without_zooming(self):
        self.open()
        self.tap("EditBF", count=2)
        self.wait_for(lambda: self.element("ButtonStop").is_enabled(), what="Stop enabled")
        self.wait_for(lambda: self.edits()[1] not in ("1.000", " 1.00"), what="b moving")
        self.assertEqual(self.script("return window.visualViewport.scale"), 1)


class Keyboard(Page):
    """The window without a mouse: Enter and Ctrl+Enter in the coefficient
    edits, the tab order, the plane's menu by key, and where the focus goes
    when 停止 disables itself."""

    EDITS = ("EditAF", "EditBF", "EditCF")

    def test_enter_in_a_coefficient_edit_runs_execute(self):
        self.open()
        for edit, case in (("EditAF", ("2", "0", "0")), ("EditBF", ("1", "0", "-1")),
                           ("EditCF", ("-0.5", "1.25", "3"))):
            with self.subTest(edit=edit, case=case):
                expected, edits, reports = desktop_picture(*case)
                self.assertEqual(reports, [])
                self.type_coefficients(*case)
                self.element(edit).focus()
                self.keys("Enter")
                self.wait_for(lambda: self.edits() == edits, what="Execute")
                self.assert_same_picture(self.plane_pixels(), expected)
                self.assertEqual(self.focused(), edit)
                self.assertFalse(self.animating())
        for edit, term in zip(self.EDITS, ("ｘ²の係数", "ｘの係数", "定数項")):
            with self.subTest(description=edit):
                description = self.accessible_node(edit)["description"]
                self.assertTrue(description.startswith(term), description)
                self.assertIn("Ctrl+Enter", description)

    def test_ctrl_enter_animates_the_coefficient_in_that_edit_as_a_double_click_does(self):
        self.open()
        self.type_coefficients("2", "0.5", "-1")
        # All three edits taken over, the one with the focus changing.
        self.element("EditBF").focus()
        self.keys("Enter", ctrl=True)
        self.assertTrue(self.animating())
        self.assertIn("係数ｂが", self.accessible_node("Plane")["description"])
        self.wait_for(lambda: float(self.edits()[1].replace(",", ".")) > 0.6, what="b rising")
        a, _, c = self.edits()
        self.assertEqual((a, c), (" 2.00", "-1.00"))
        # In another edit it moves the animation there: b stops where it is.
        self.element("EditCF").focus()
        self.keys("Enter", ctrl=True)
        self.assertIn("係数ｃが", self.accessible_node("Plane")["description"])
        b = self.edits()[1]
        self.wait_for(lambda: float(self.edits()[2]) > -0.9, what="c rising")
        self.assertEqual(self.edits()[:2], [" 2.00", b])
        self.assertTrue(self.animating())

    def test_the_plane_comes_last_in_the_tab_order_and_opens_its_menu_by_key(self):
        self.open()
        # From 実行, where the focus is at the start; 停止 is disabled and
        # the panels take no focus.
        self.assertEqual(self.focused(), "ButtonJikkou")
        order = []
        for _ in range(5):
            self.keys("Tab")
            order.append(self.focused())
        self.assertEqual(order, ["ButtonClose", "EditAF", "EditBF", "EditCF", "Plane"])
        self.keys("Tab", shift=True)
        self.assertEqual(self.focused(), "EditCF")
        ways = {
            "Shift+F10": lambda: self.keys("F10", shift=True),
            "the menu key": lambda: self.keys("ContextMenu"),
        }
        for way, press in ways.items():
            with self.subTest(way):
                if way == "the menu key":
                    self.skip_in(("webkit", "firefox"), "WebDriver has no key for the menu key")
                self.element("Plane").focus()
                press()
                self.wait_for(lambda: self.script(
                    "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
                self.assertEqual(self.element("PopupMenuPlane").get_attribute("role"), "menu")
                self.assertEqual(self.focused(), "MenuCopyPicture")
                self.keys("ArrowDown")
                self.assertEqual(self.focused(), "MenuSavePicture")
                self.keys("Escape")
                self.assertTrue(self.script(
                    "return document.getElementById('PopupMenuPlane').hidden"))
                self.assertEqual(self.focused(), "Plane")
                self.assertFalse(self.error_box_open())

    def test_stop_that_disables_itself_hands_the_focus_to_execute(self):
        # (how 停止 is pressed, where the focus is then, where it goes)
        cases = [
            ("Enter", "ButtonStop", "ButtonJikkou"),
            ("Space", "ButtonStop", "ButtonJikkou"),
            ("Alt+S", "ButtonStop", "ButtonJikkou"),
            ("Alt+S", "EditBF", "EditBF"),  # the focus elsewhere stays there
        ]
        presses = {"Enter": lambda: self.keys("Enter"), "Space": lambda: self.keys(" "),
                   "Alt+S": lambda: self.keys("s", alt=True)}
        for press, focus, then in cases:
            with self.subTest(press=press, focus=focus):
                self.open()
                self.element("EditAF").focus()
                self.keys("Enter", ctrl=True)
                self.assertTrue(self.animating())
                if focus == "ButtonStop":
                    self.keys("Tab", shift=True)  # 停止 comes just before the edits
                else:
                    self.element(focus).focus()
                self.assertEqual(self.focused(), focus)
                presses[press]()
                self.wait_for(lambda: not self.animating(), what="the animation stopped")
                self.assertEqual(self.focused(), then)
                shown = self.edits()
                time.sleep(0.2)
                self.assertEqual(self.edits(), shown)
        # And Enter there runs 実行 at once.
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").focus()
        self.keys("Enter")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")


class Toggles(Page):
    def test_a_click_on_a_panel_hides_its_curve_from_the_next_repaint(self):
        self.open()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() > 0, what="g drawn")
        self.click_at("PanelGX", 10, 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(192, 192, 192)")
        # What a screen reader hears follows the state.
        self.assertEqual(self.element("PanelGX").get_attribute("aria-label"),
                         "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線（次の描画から非表示）")
        self.assertEqual(self.element("Plane").get_attribute("role"), "img")
        self.assertGreater(self.count_red(), 0)  # still there until the next repaint
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() == 0, what="g gone")
        self.assertEqual(self.element("PanelGX").get_attribute("aria-label"),
                         "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線（非表示）")
        # A double-click toggles once: back to shown.
        panel = self.rect("PanelGX")
        self.double_click_at("PanelGX", panel["width"] / 2 - 100, panel["height"] / 2 - 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(255, 0, 0)")

    # Each panel, its name, and a colour only its curve is drawn in.
    SWITCHES = [
        ("PanelFX", "関数ｆ(ｘ)＝ａｘ²＋ｂｘ＋ｃ、青の曲線", b"\x00\x00\xff"),
        ("PanelGX", "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線", b"\xff\x00\x00"),
        ("PanelHX", "関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線", b"\x00\xff\x00"),
    ]

    def drawn_in(self, colour):
        pixels = self.plane_pixels()
        return any(pixels[i:i + 3] == colour for i in range(0, len(pixels), 3))

    def test_each_panels_caption_is_a_switch_a_screen_reader_can_press(self):
        self.open()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute")
        for panel, name, colour in self.SWITCHES:
            with self.subTest(panel):
                self.assertTrue(self.drawn_in(colour))
                caption = "document.querySelector('#%s > .zw-caption')" % panel
                self.assertTrue(self.script("return %s === document.getElementById(arguments[0])"
                                            ".firstElementChild" % caption, panel))
                # The switch says what the picture will show, and when.
                # (step, what is done, the switch's state, the curve in the picture)
                steps = [
                    ("start", None, {"checked": "true", "name": name}, True),
                    ("off", "press", {"checked": "false", "name": name + "（次の描画から非表示）"}, True),
                    ("off drawn", "execute", {"checked": "false", "name": name + "（非表示）"}, False),
                    ("on", "press", {"checked": "true", "name": name + "（次の描画から表示）"}, False),
                    ("on drawn", "execute", {"checked": "true", "name": name}, True),
                ]
                for step, action, state, drawn in steps:
                    if action == "press":
                        # A screen reader's press: a click with no pointer behind it.
                        self.script("%s.click()" % caption)
                    elif action == "execute":
                        self.element("ButtonJikkou").click()
                    self.assertEqual(self.switch_of(panel), {"role": "switch", **state}, step)
                    self.assertEqual(self.element(panel).get_attribute("aria-label"),
                                     state["name"], step)
                    self.assertEqual(self.drawn_in(colour), drawn, step)
                self.assertEqual(self.element(panel).get_attribute("role"), "group")
        # A pointer's click on the caption is the panel's, once.
        self.click_at("PanelGX", 20, 20)
        self.assertEqual(self.switch_of("PanelGX")["checked"], "false")
        # No panel or caption takes the focus.
        self.assertEqual(self.script("""
            return [...document.querySelectorAll('#PanelFX, #PanelGX, #PanelHX, .zw-caption')]
                .filter(e => e.tabIndex >= 0).length"""), 0)

    def test_alt_digits_toggle_the_curves_as_clicks_do(self):
        self.open()
        for key, panel in (("1", "PanelFX"), ("2", "PanelGX"), ("3", "PanelHX")):
            with self.subTest(key=key):
                self.keys(key, alt=True)
                self.assertEqual(self.element(panel).value_of_css_property("color"),
                                 "rgb(192, 192, 192)")
                self.assertEqual(self.element(panel).get_attribute("aria-keyshortcuts"), "Alt+" + key)
        self.element("ButtonJikkou").click()
        pixels = self.plane_pixels()
        self.assertNotIn(b"\xff\x00\x00", {pixels[i:i + 3] for i in range(0, len(pixels), 3)})

    def test_a_click_on_an_edit_is_no_click_on_its_panel(self):
        self.open()
        self.element("EditAF").click()
        self.assertEqual(self.element("PanelFX").value_of_css_property("color"),
                         "rgb(0, 0, 255)")


class PlaneMenu(Page):
    """The plane's context menu: opening, keys, closing, copy and save."""

    def open_menu(self, x=100, y=50):
        """Right-clicks the plane at (x, y) of its own and returns the
        pointer's position in the viewport."""
        plane = self.rect("Plane")
        at = (round(plane["x"] + x), round(plane["y"] + y))
        self.right_click_at(*at)
        self.wait_for(self.menu_open, what="the menu")
        return at

    def menu_open(self):
        return self.script("return !document.getElementById('PopupMenuPlane').hidden")

    def execute(self, a, b, c):
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits()[0] != a, what="Execute")

    def test_a_right_click_opens_the_three_items_at_the_pointer_instead_of_the_browsers(self):
        self.open()
        self.element("EditBF").click()
        # Seen after the page's listeners: whether the browser's menu was kept shut.
        self.script("window.addEventListener('contextmenu',"
                    " e => { window.browserMenuShut = e.defaultPrevented; })")
        x, y = self.open_menu()
        self.assertTrue(self.script("return window.browserMenuShut"))
        menu = self.element("PopupMenuPlane")
        self.assertEqual(menu.get_attribute("role"), "menu")
        shown = [(item.get_attribute("id"), item.text,
                  item.find_element("u").text)
                 for item in menu.find_elements("[role^=menuitem]")
                 if item.is_displayed()]
        full_screen = self.script(
            "return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled)")
        expected = MENU_ITEMS + ([FULL_SCREEN_ITEM] if full_screen else [])
        expected += [TRACE_ITEM, VALUES_ITEM] + LINK_ITEMS
        self.assertEqual(shown, expected)
        corner = self.rect("PopupMenuPlane")
        self.assertLessEqual(abs(corner["x"] - x), 1)
        self.assertLessEqual(abs(corner["y"] - y), 1)
        self.assertEqual(menu.value_of_css_property("font-family").split(",")[0].strip('"'),
                         "Zahyou P Gothic")
        # The highlighted item is the focused one: the first, then the one
        # under the pointer; the arrows go round the items.
        self.assertEqual(self.focused(), "MenuCopyPicture")
        self.hover("MenuSavePicture")
        self.assertEqual(self.focused(), "MenuSavePicture")
        # Once round downwards, then up past the first to the last.
        ids = [item[0] for item in expected]
        at = ids.index("MenuSavePicture")
        for key, step in [("ArrowDown", 1)] * len(ids) + [("ArrowUp", -1)] * 2:
            at = (at + step) % len(ids)
            self.keys(key)
            self.assertEqual(self.focused(), ids[at])
        self.keys("Escape")
        self.assertFalse(self.menu_open())
        self.assertEqual(self.focused(), "EditBF")

    def test_the_menu_closes_without_choosing(self):
        self.open()
        self.execute("1", "0", "-1")
        before = self.plane_pixels(), self.edits()
        ways = {
            "Escape": lambda: self.keys("Escape"),
            "a click elsewhere": lambda: self.click_at("Plane", 600, 400),
            "a scroll": lambda: self.script("document.dispatchEvent(new Event('scroll'))"),
            # Wider only: the window keeps its zoom, and so the picture.
            "a resize": lambda: self.resize(1010, 602),
        }
        for way, close in ways.items():
            with self.subTest(way):
                self.open_menu()
                close()
                self.wait_for(lambda: not self.menu_open(), what="the menu closed")
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())

    def read_clipboard_picture(self):
        return self.async_script(COMPARE_WITH_PLANE + """
            const done = arguments[arguments.length - 1];
            navigator.clipboard.read()
              .then(items => items[0].getType('image/png'))
              .then(compareWithPlane)
              .then(done, e => done(String(e)));""")

    def test_copy_puts_exactly_the_plane_on_the_clipboard(self):
        self.needs_devtools("granting the page the reading of the clipboard")
        self.open()
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.execute("2", "0", "-1")
        before = self.plane_pixels(), self.edits()
        ways = {
            "click": lambda: self.element("MenuCopyPicture").click(),
            "C": lambda: self.keys("c"),
            "Alt+C": lambda: self.keys("c", alt=True),
            "Enter": lambda: self.keys("Enter"),
            "tap": lambda: self.tap("MenuCopyPicture"),  # last: the page keeps touch emulated
        }
        for way, choose in ways.items():
            with self.subTest(way):
                self.async_script(
                    "navigator.clipboard.writeText('').then(arguments[0], arguments[0])")
                self.open_menu()
                choose()
                self.assertFalse(self.menu_open())
                self.assertEqual(self.focused(), "ButtonJikkou")  # back where it was
                self.wait_for(lambda: self.read_clipboard_picture() == [WIDTH, HEIGHT, 0],
                              what="the plane on the clipboard")
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())

    def test_a_copy_the_browser_refuses_is_reported_once(self):
        causes = {
            "denied": ("ブラウザーがクリップボードへの書き込みを許可していません。", lambda: (
                self.needs_devtools("denying the page the clipboard"),
                self.driver.execute_cdp_cmd("Browser.setPermission", {
                    "origin": self.server.origin,
                    "permission": {"name": "clipboard-write"}, "setting": "denied"}))),
            "no clipboard for images": ("このブラウザーでは、画像をクリップボードに書き込めません。",
                                        lambda: self.script("delete window.ClipboardItem")),
        }
        for cause, (message, refuse) in causes.items():
            with self.subTest(cause):
                self.open()
                refuse()
                self.open_menu()
                self.keys("c")
                self.wait_for(self.error_box_open, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, NOT_COPIED + "\n" + message)
                boxes = self.script("return document.querySelectorAll('#ErrorBox').length")
                self.assertEqual(boxes, 1)
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")

    def test_save_writes_exactly_the_plane_as_png_through_the_save_dialog_or_a_download(self):
        for way in ("the save dialog", "a download"):
            with self.subTest(way):
                folder = tempfile.mkdtemp(prefix="zahyou-downloads-")
                self.addCleanup(shutil.rmtree, folder)
                self.open()
                if way == "the save dialog":
                    self.script(SAVE_DIALOG_STUB)
                else:
                    self.script("delete window.showSaveFilePicker")
                    self.catch_downloads(folder)
                self.execute("-0.5", "1.25", "3")
                before = self.plane_pixels(), self.edits()
                self.open_menu(700, 400)
                self.keys("s", alt=True)
                if way == "the save dialog":
                    self.wait_for(lambda: self.script("return savedFiles.length === 1 && "
                                                      "savedFiles[0].closed"), what="the file")
                    self.assertEqual(self.script("return savedFiles[0].options"), {
                        "suggestedName": "zahyou.png",
                        "types": [{"description": "PNG 画像", "accept": {"image/png": [".png"]}}]})
                    encoded = self.script(READ_SAVED_FILE)
                    self.assertEqual(self.downloads(folder), [])
                else:
                    self.wait_for(lambda: self.downloads(folder), what="the download")
                    downloads = self.downloads(folder)
                    self.assertEqual([name for name, _ in downloads], ["zahyou.png"])
                    encoded = downloads[0][1]
                compared = self.async_script(COMPARE_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
                    compareWithPlane(new Blob([bytes], {type: 'image/png'}))
                      .then(done, e => done(String(e)));""", encoded)
                self.assertEqual(compared, [WIDTH, HEIGHT, 0])
                # Alt+S, Stop's key in the window (停止 (S)), went to the open menu.
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())
                network, violations = self.requests_and_csp_violations()
                self.assertEqual(
                    [u for u in network if not u.startswith(self.server.origin + "/")], [])
                self.assertEqual(violations, [])
        self.violations_seen_from_the_start()


class GraphLink(Page):
    """The graph in the page's address: a link opens it, Execute and Stop
    keep the address on it, a bad link is reported once, and the plane's
    menu copies the link or shows its QR code."""

    def hash(self):
        return self.script("return location.hash")

    def open_link(self, fragment):
        """Loads the page anew with that fragment: from the page itself a
        new fragment would only move within it."""
        self.browser.get("about:blank")
        self.open("/#" + fragment)

    def opened(self, edits):
        self.wait_for(lambda: self.edits() == edits or self.error_box_open(),
                      what="the link opened")

    def choose(self, item):
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element(item).click()

    def test_a_link_opens_the_desktops_picture_and_the_address_follows_it(self):
        cases = [
            ("a=2&b=0&c=-1&hide=g", "#a=2&b=0&c=-1&hide=g"),
            ("a=-0.5&b=1.25&c=3&hide=f,h&zoom=9", "#a=-0.5&b=1.25&c=3&hide=f,h"),
            ("c=%200.125%20&b=abc", "#a=1&b=0&c=0.125"),
        ]
        for fragment, address in cases:
            with self.subTest(fragment):
                expected, edits, reports = desktop_link_picture(fragment)
                self.assertEqual(reports, [])
                self.open_link(fragment)
                history = self.script("return history.length")
                self.opened(edits)
                self.assertFalse(self.error_box_open())
                self.assertEqual(self.edits(), edits)
                self.assert_same_picture(self.plane_pixels(), expected)
                self.assertEqual(self.hash(), address)
                self.assertEqual(self.script("return history.length"), history)

    def test_the_address_after_execute_and_after_stop(self):
        self.open()
        self.assertEqual(self.hash(), "")
        history = self.script("return history.length")
        self.type_coefficients("2", "1e-7", "-1")
        self.element("PanelGX").click()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash() == "#a=2&b=0.0000001&c=-1&hide=g",
                      what="the address after Execute")
        # The animation: Execute while it runs names it; Stop drops it.
        self.double_click_at("EditCF")
        self.wait_for(lambda: self.edits()[2] != "-1.00", what="c changing")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash().endswith("&hide=g&anim=c"), what="Execute while c runs")
        self.element("ButtonStop").click()
        self.wait_for(lambda: not self.animating(), what="Stop")
        # c exactly as drawn, which the edit shows to two places; b as the
        # Execute during the animation read it from its edit.
        match = re.fullmatch(r"#a=2&b=0&c=(-?[0-9.]+)&hide=g", self.hash())
        self.assertIsNotNone(match, self.hash())
        shown = "%5.2f" % float(match.group(1))
        self.assertEqual(" 0.00" if float(shown) == 0 else shown, self.edits()[2])
        self.assertEqual(self.script("return history.length"), history)

    def test_a_link_with_the_animation_starts_it_as_a_double_click_would(self):
        self.open_link("a=1&b=-1&c=0&hide=h&anim=a")
        self.wait_for(self.animating, what="the animation")
        self.assertTrue(self.hash().endswith("&hide=h&anim=a"))
        self.wait_for(lambda: self.edits()[0] not in (" 1.00", "1.000"), what="a changing")
        self.assertEqual(self.edits()[1:], ["-1.00", " 0.00"])
        self.element("ButtonStop").click()
        self.wait_for(lambda: not self.animating(), what="Stop")
        # The address is the graph now shown, exactly: the desktop started
        # with that address draws this picture.
        address = self.hash()
        expected, edits, _ = desktop_link_picture(address)
        self.assertEqual(self.edits(), edits)
        self.assert_same_picture(self.plane_pixels(), expected)
        # Execute reads the edits' two places; the address follows again.
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash() != address, what="Execute")
        expected, edits, _ = desktop_link_picture(self.hash())
        self.assertEqual(self.edits(), edits)
        self.assert_same_picture(self.plane_pixels(), expected)

    def test_a_bad_link_is_reported_once_and_the_page_opens_as_it_starts(self):
        start, start_edits, _ = desktop_link_picture("")
        for fragment in ("a=%zz&b=2", "a=" + "1" * 101, "x=" + "1" * 1999, "a=%E3%81&anim=a",
                         "b=1e400&anim=b"):
            with self.subTest(fragment[:20]):
                self.open_link(fragment)
                self.wait_for(self.error_box_open, what="the report")
                message = self.element("ErrorMessage").text
                if fragment.startswith("b=1e400"):  # read, but no number a double holds
                    self.assertEqual(message, OVERFLOW)
                    self.assertEqual(self.edits(), ["1.000", "1e400", "1.000"])
                else:
                    self.assertEqual(message, UNREADABLE)
                    self.assertEqual(self.edits(), start_edits)
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                time.sleep(0.3)
                self.assertFalse(self.error_box_open())
                self.assertFalse(self.animating())
                self.assert_same_picture(self.plane_pixels(), start)

    def test_text_from_the_link_is_never_markup(self):
        self.open_link("a=%3Cimg%20src%3Dx%20onerror%3D%22window.ran%3D1%22%3E&b=%3Cb%3E2%3C%2Fb%3E")
        self.opened([" 0.00", " 0.00", " 1.00"])
        time.sleep(0.2)
        self.assertIsNone(self.script("return window.ran"))
        self.assertEqual(self.script("return document.querySelectorAll('img, b').length"), 0)

    def test_copy_link_puts_the_address_on_the_clipboard(self):
        self.open_link("a=2&b=0&c=-1")
        self.opened([" 2.00", " 0.00", "-1.00"])
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": self.server.origin,
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.choose("MenuCopyLink")
        self.assertFalse(self.error_box_open())
        if self.engine != "chromium":
            self.skipTest("%s: its driver cannot grant the page the reading of the clipboard,"
                          " so the text copied is not read back" % self.engine)
        href = self.script("return location.href")
        self.assertTrue(href.endswith("/#a=2&b=0&c=-1"))
        self.wait_for(lambda: self.async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0](String(e)))")
            == href, what="the link on the clipboard")

    def test_the_qr_code_dialog_reads_as_the_link_at_pixel_ratio_1_and_2(self):
        fragment = "a=2&b=0&c=-1&hide=g"
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                if ratio != 1:
                    if self.engine == "firefox":
                        self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
                    else:
                        self.browser.quit()
                        self.browser = new_browser(*self.VIEWPORT, ratio=ratio)
                        self.driver = self.browser.driver
                self.open_link(fragment)
                self.assertEqual(self.script("return devicePixelRatio"), ratio)
                self.opened([" 2.00", " 0.00", "-1.00"])
                href = self.script("return location.href")
                self.choose("MenuShowQrCode")
                self.wait_for(lambda: self.script(
                    "const d = document.getElementById('PictureDialog'); return !!(d && d.open)"),
                    what="the QR code's dialog")
                width, height, box = self.script("""
                    const canvas = document.getElementById('PictureDialogImage');
                    const r = canvas.getBoundingClientRect();
                    return [canvas.width, canvas.height,
                            [r.left * devicePixelRatio, r.top * devicePixelRatio,
                             r.width * devicePixelRatio, r.height * devicePixelRatio]];""")
                # Exactly the bitmap's pixels, each on one of the screen's.
                for got, want in zip(box, [round(box[0]), round(box[1]), width, height]):
                    self.assertAlmostEqual(got, want, delta=0.05, msg="the code's box %r" % box)
                shorter = self.script("return Math.min(document.documentElement.clientWidth,"
                                      " document.documentElement.clientHeight) * devicePixelRatio")
                self.assertEqual(width, height)
                self.assertGreaterEqual(width, 0.6 * shorter)
                self.assertEqual(self.element("PictureDialogText").text, href)
                self.assertEqual(self.element("PictureDialogClose").text, "閉じる")
                shot = base64.b64decode(self.browser.screenshot())
                self.assertEqual(read_qr_code(shot), [href])
                self.keys("Escape")
                self.wait_for(lambda: not self.exists("PictureDialog"), what="Escape closing it")


class CloseAndOffline(Page):
    def test_close_ends_the_program(self):
        self.open()
        self.double_click_at("EditAF")
        self.element("ButtonClose").click()
        self.wait_for(lambda: self.exists("Ended"), what="the ended note")
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertIn("終了", self.element("Ended").text)
        # The live region says so too, not what the animation said.
        ended = self.element("Ended").text
        self.assertTrue(ended.startswith("プログラムを終了しました。"), ended)
        self.assertEqual(self.script("return document.querySelector('.zw-live').textContent"), ended)
        self.assertTrue(self.script("return document.getElementById('FormZahyou').inert"))
        shown = self.edits()
        time.sleep(0.2)
        self.assertEqual(self.edits(), shown)  # the animation ended with it

    def test_a_reload_works_offline_after_one_visit(self):
        self.open()
        self.script("return navigator.serviceWorker.ready.then(() => true)")
        self.reload()  # now controlled by the service worker
        self.wait_for(lambda: self.script(
            "return !!navigator.serviceWorker.controller && "
            "document.documentElement.dataset.ready === '1'"), what="the service worker")
        self.offline()
        self.reload()
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1",
                      what="the page offline")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute offline")

    def test_no_request_leaves_the_origin(self):
        self.open()
        self.element("ButtonJikkou").click()
        time.sleep(0.5)
        network, violations = self.requests_and_csp_violations()
        self.assertIn(self.server.origin + "/zahyou.wasm", network)
        outside = [u for u in network if not u.startswith(self.server.origin + "/")]
        self.assertEqual(outside, [])
        self.assertEqual(violations, [])
        self.violations_seen_from_the_start()


class NewVersion(Page):
    # The desktop's colour behind the form, changed in the new version.
    OLD_COLOUR, NEW_COLOUR = "#3a6ea5", "#2e7d32"

    def background(self):
        return self.script("return getComputedStyle(document.body).backgroundColor")

    def test_a_new_version_reaches_a_returning_visitor_online_and_then_offline(self):
        folder = tempfile.mkdtemp(prefix="zahyou-sites-")
        self.addCleanup(shutil.rmtree, folder)
        site = os.path.join(folder, "site")
        shutil.copytree(SITE, site)
        # The same site built again with a visible change: its own worker,
        # stamped for the new files.
        new = os.path.join(folder, "new")
        shutil.copytree(SITE, new)
        style = os.path.join(new, "style.css")
        with open(style, encoding="utf-8") as f:
            text = f.read()
        self.assertEqual(text.count(self.OLD_COLOUR), 1)
        with open(style, "w", encoding="utf-8") as f:
            f.write(text.replace(self.OLD_COLOUR, self.NEW_COLOUR))
        shutil.copy(os.path.join(ROOT, "app", "web", "sw.js"), new)
        subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "scripts", "stamp_site.py"), new],
                       check=True)
        with open(os.path.join(new, "sw.js"), encoding="utf-8") as f:
            version = f.read().split("var VERSION = ", 1)[1].split(";", 1)[0].strip("'\"")

        self.server = Server(site)
        self.addCleanup(self.server.close)
        self.open()
        self.script("return navigator.serviceWorker.ready.then(() => true)")
        self.assertEqual(self.background(), "rgb(58, 110, 165)")
        # As a school replaces the folder on its server.
        shutil.rmtree(site)
        shutil.copytree(new, site)
        # The first load after the change may still be the old version; the
        # browser fetches the new one meanwhile.
        self.reload()
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1",
                      what="the page")
        self.wait_for(lambda: self.script("""
            return navigator.serviceWorker.getRegistration().then(r => caches.keys().then(names =>
              !!r && !r.installing && !r.waiting && !!r.active && r.active.state === 'activated' &&
              names.some(name => name.endsWith(':' + arguments[0]))));""", version),
                      timeout=20, what="the new version installed")
        for way in ("online", "offline"):
            with self.subTest(way):
                if way == "offline":
                    self.offline()
                self.reload()
                self.wait_for(lambda: self.script(
                    "return document.documentElement.dataset.ready") == "1", what="the page")
                self.assertEqual(self.background(), "rgb(46, 125, 50)")
                self.type_coefficients("1", "0", "-1")
                self.element("ButtonJikkou").click()
                self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")


class NarrowViewport(Page):
    VIEWPORT = (480, 800)

    def test_the_form_scales_uniformly_and_the_plane_stays_sharp(self):
        self.open()
        rect = self.script("return document.getElementById('FormZahyou').getBoundingClientRect().toJSON()")
        viewport = self.script("return document.documentElement.clientWidth")
        self.assertLessEqual(rect["width"], viewport + 0.5)
        self.assertAlmostEqual(rect["width"] / rect["height"], 854 / 602, places=2)
        # Sharp: drawn at the zoom it is shown at, one device pixel a pixel.
        zoom = self.zoom_for(480, 800)
        self.assert_canvas_on_device_pixels((round(854 * zoom), round(520 * zoom)))
        # Clicks still land where they are drawn.
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute when scaled")

    def test_the_plane_menu_opens_at_the_pointer_inside_the_window(self):
        self.open()
        form = self.rect("FormZahyou")
        plane = self.rect("Plane")
        # Where there is no room right of or below the pointer, the menu opens
        # to its left or above it, as on the desktop.
        for fx, fy, left, top in ((0.1, 0.1, True, True), (0.99, 0.99, False, False)):
            with self.subTest(at=(fx, fy)):
                x = round(plane["x"] + plane["width"] * fx)
                y = round(plane["y"] + plane["height"] * fy)
                self.right_click_at(x, y)
                self.wait_for(lambda: self.script(
                    "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
                menu = self.rect("PopupMenuPlane")
                self.assertLessEqual(abs((menu["left"] if left else menu["right"]) - x), 1)
                self.assertLessEqual(abs((menu["top"] if top else menu["bottom"]) - y), 1)
                self.assertGreaterEqual(menu["left"], form["left"])
                self.assertGreaterEqual(menu["top"], form["top"])
                self.assertLessEqual(menu["right"], form["right"] + 0.5)
                self.assertLessEqual(menu["bottom"], form["bottom"] + 0.5)
                self.keys("Escape")




    def test_an_upright_phone_is_asked_to_turn_sideways(self):
        self.open()
        hint = self.element("TurnHint")
        # Narrower than 600 px and taller than wide: the hint, above the
        # form, which keeps its size; elsewhere no hint.
        for width, height, shown in ((480, 800, True), (360, 640, True), (599, 700, True),
                                     (800, 480, False), (600, 800, False), (1000, 800, False)):
            with self.subTest(viewport=(width, height)):
                if width < 447:
                    self.skip_in(("webkit",), "MiniBrowser's window is never under 447 px wide")
                self.resize(width, height)
                self.wait_for(lambda: self.script(
                    "return [innerWidth, innerHeight]") == [width, height], what="the viewport")
                # Fitted both ways, larger as well as smaller.
                scale = min(width / 854, height / 602)
                # The page lays the form out again on the resize event.
                self.wait_for(lambda: abs(self.rect("FormZahyou")["width"] - 854 * scale) <= 1,
                              what="the form laid out again")
                self.assertEqual(hint.is_displayed(), shown)
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], 854 * scale, delta=1)
                self.assertAlmostEqual(form["height"], 602 * scale, delta=1)
                self.assertGreaterEqual(form["top"], 0)
                self.assertLessEqual(form["bottom"], height + 0.5)
                if shown:
                    self.assertEqual(hint.text, TURN_SIDEWAYS)
                    below = hint.rect
                    self.assertGreaterEqual(below["top"], 0)
                    self.assertLessEqual(below["bottom"], form["top"])
                    self.assertLessEqual(below["width"], width)


# A function for the page: a screenshot's (a base64 PNG's) width and
# height, and how many pixels of its region at (left, top), of the plane's
# size, differ from the plane's canvas.
COMPARE_SCREEN_WITH_PLANE = """
async function compareScreenWithPlane(png, left, top) {
  const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
  const shot = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                       {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  const plane = document.getElementById('Plane');
  const canvas = document.createElement('canvas');
  canvas.width = plane.width;
  canvas.height = plane.height;
  const context = canvas.getContext('2d');
  context.drawImage(shot, -left, -top);
  const got = context.getImageData(0, 0, plane.width, plane.height).data;
  const want = plane.getContext('2d').getImageData(0, 0, plane.width, plane.height).data;
  let differing = 0;
  for (let i = 0; i < want.length; i += 4)
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) ++differing;
  return [shot.width, shot.height, differing];
}
"""


class ScreenPixels(Page):
    """The window fitted to the viewport at the screen's own pixels: the
    plane drawn at the zoom it is shown at, one device pixel a pixel."""

    RATIOS = (1.25, 1.5, 2, 3)
    COEFFICIENTS = ("2", "1", "1")

    def at_pixel_ratio(self, ratio):
        """The page open at ratio device pixels per CSS pixel, in the
        design-size viewport where the screen holds it; returns the window's
        zoom and the plane's size. Chromium and WebKit start at the ratio
        (Chromium's, a real device scale: DevTools' emulation of one resamples
        the screen at a fraction); Firefox's viewport takes any."""
        if self.engine == "firefox":
            self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
        else:
            if self.engine == "webkit" and ratio != int(ratio):
                self.skipTest("webkit: GTK scales by whole numbers only")
            self.browser.quit()
            self.browser = new_browser(*self.VIEWPORT, ratio=ratio)
            self.driver = self.browser.driver
            self.open()
        self.assertEqual(self.script("return devicePixelRatio"), ratio)
        viewport = self.script("return [document.documentElement.clientWidth,"
                               " document.documentElement.clientHeight]")
        zoom = self.zoom_for(*viewport, ratio=ratio)
        size = (round(WIDTH * zoom), round(HEIGHT * zoom))
        self.wait_for(lambda: self.canvas_box()[:2] == list(size),
                      what="the plane at zoom %r in %r" % (zoom, viewport))
        return zoom, size

    def execute(self):
        _, edits, _ = desktop_picture(*self.COEFFICIENTS)
        self.type_coefficients(*self.COEFFICIENTS)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == edits, what="Execute")

    def test_the_plane_at_each_pixel_ratio_is_the_desktops_at_that_zoom(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                zoom, size = self.at_pixel_ratio(ratio)
                self.assert_canvas_on_device_pixels(size)
                self.execute()
                expected, _, reports = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
                self.assertEqual(reports, [])
                self.assert_same_picture(self.plane_pixels(), expected, width=size[0])

    def test_the_screen_shows_exactly_the_canvas_pixels(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                _, size = self.at_pixel_ratio(ratio)
                self.execute()
                width, height, box = self.canvas_box()
                self.assert_canvas_on_device_pixels(size)
                viewport = self.script("return [innerWidth * devicePixelRatio,"
                                       " innerHeight * devicePixelRatio]")
                shot = self.browser.screenshot()
                compared = self.async_script(COMPARE_SCREEN_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    compareScreenWithPlane(arguments[0], arguments[1], arguments[2])
                      .then(done, e => done(String(e)));""", shot, round(box[0]), round(box[1]))
                for got, want in zip(compared[:2], viewport):
                    self.assertLessEqual(abs(got - want), 0.5, "the screenshot's size")
                self.assertEqual(compared[2], 0, "pixels of the plane on the screen that are"
                                 " not the canvas's")

    def test_a_new_zoom_redraws_the_same_picture_and_a_toggle_stays_pending(self):
        self.open()
        self.execute()
        self.assertGreater(self.count_red(), 0)
        # g hidden from the next repaint on, not by a new zoom.
        self.click_at("PanelGX", 10, 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(192, 192, 192)")
        for width, height in ((1068, 753), (641, 452), (854, 602)):
            with self.subTest(viewport=(width, height)):
                zoom = self.zoom_for(width, height)
                size = (round(WIDTH * zoom), round(HEIGHT * zoom))
                self.resize(width, height)
                self.wait_for(lambda: self.canvas_box()[:2] == list(size),
                              what="the plane at zoom %r" % zoom)
                self.assert_canvas_on_device_pixels(size)
                expected, _, _ = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
                self.assert_same_picture(self.plane_pixels(), expected, width=size[0])
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], WIDTH_OF_FORM * zoom, delta=1)
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() == 0, what="g hidden by Execute")

    def test_a_burst_of_viewport_changes_redraws_at_most_once_a_frame(self):
        self.open()
        self.execute()
        # Each time the plane's canvas is drawn, the frame's time.
        self.script("""
            window.planeFrames = [];
            const put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function(...args) {
              if (this.canvas.id === 'Plane') planeFrames.push(document.timeline.currentTime);
              return put.apply(this, args);
            };""")
        sizes = ((900, 640), (1000, 700), (1068, 753), (960, 680))
        for width, height in sizes:
            self.resize(width, height)
        zoom = self.zoom_for(*sizes[-1])
        size = (round(WIDTH * zoom), round(HEIGHT * zoom))
        self.wait_for(lambda: self.canvas_box()[:2] == list(size), what="the last zoom")
        frames = self.script("return planeFrames")
        self.assertGreaterEqual(len(frames), 1)
        self.assertEqual(len(frames), len(set(frames)), "frames with two redraws: %r" % frames)
        expected, _, _ = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
        self.assert_same_picture(self.plane_pixels(), expected, width=size[0])


class PresenterView(Page):
    """The plane's menu and F11 fill the screen with the window; the
    browser's Escape leaves, and the window is back at its size."""

    def full_screen(self):
        return self.script("return !!(document.fullscreenElement ||"
                           " document.webkitFullscreenElement)")

    def checked(self):
        return self.element("MenuFullScreen").get_attribute("aria-checked")

    def enter_by_menu(self):
        plane = self.rect("Plane")
        self.right_click_at(plane["x"] + 100, plane["y"] + 50)
        self.wait_for(lambda: self.element("MenuFullScreen").is_displayed(), what="the menu")
        self.element("MenuFullScreen").click()

    def leave(self):
        self.keys("Escape")
        time.sleep(0.3)
        if self.full_screen():
            # The browser's own Escape is not the driver's to press here.
            self.script("document.exitFullscreen ? document.exitFullscreen()"
                        " : document.webkitExitFullscreen()")

    def test_the_menu_and_f11_fill_the_screen_and_escape_leaves(self):
        self.open()
        if not self.script("return !!(document.fullscreenEnabled ||"
                           " document.webkitFullscreenEnabled)"):
            self.assertFalse(self.element("MenuFullScreen").is_displayed())
            self.skipTest("%s: no Fullscreen API here; the item is left out" % self.engine)
        self.execute_coefficients("2", "1", "1")
        self.assertEqual(self.plane_pixels(), desktop_picture("2", "1", "1")[0])
        self.assertEqual(self.checked(), "false")
        for way, enter in (("the menu", self.enter_by_menu), ("F11", lambda: self.keys("F11"))):
            with self.subTest(way):
                enter()
                try:
                    self.wait_for(self.full_screen, timeout=5, what="full screen")
                except AssertionError:
                    self.skipTest("%s: its driver's browser does not enter full screen"
                                  " headless" % self.engine)
                self.wait_for(lambda: self.checked() == "true", what="the item checked")
                screen = self.script("return [innerWidth, innerHeight]")
                zoom = self.zoom_for(*screen)
                self.wait_for(lambda: abs(self.rect("FormZahyou")["width"]
                                          - WIDTH_OF_FORM * zoom) <= 1, what="the window fitted")
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
                # In the middle, on the window's own colour.
                self.assertAlmostEqual(form["left"], screen[0] - form["right"], delta=1)
                self.assertAlmostEqual(form["top"], screen[1] - form["bottom"], delta=1)
                self.assertEqual(self.script("return getComputedStyle(document.body)"
                                             ".backgroundColor"),
                                 self.element("FormZahyou").value_of_css_property(
                                     "background-color"))
                size = (round(WIDTH * zoom), round(HEIGHT * zoom))
                self.assert_canvas_on_device_pixels(size)
                self.leave()
                self.wait_for(lambda: not self.full_screen(), what="full screen left")
                self.wait_for(lambda: self.checked() == "false", what="the item unchecked")
                # Fitted to the window it is back in, the same picture at its
                # zoom: a headless browser's window may come back at another
                # size than it had, and settle a moment later.
                time.sleep(0.5)
                self.wait_for(self.fitted, what="the window fitted to its viewport again")
                zoom = self.fitted()
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], WIDTH_OF_FORM * zoom, delta=1)
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
                expected, _, _ = desktop_picture("2", "1", "1", zoom=zoom)
                self.assert_same_picture(self.plane_pixels(), expected,
                                         width=round(WIDTH * zoom))
                self.resize(*self.VIEWPORT)

    def fitted(self):
        """The window's zoom where its plane is drawn at the zoom that fits
        the viewport now; None while it is not."""
        viewport = self.script("return [document.documentElement.clientWidth,"
                               " document.documentElement.clientHeight, devicePixelRatio]")
        zoom = self.zoom_for(*viewport[:2], ratio=viewport[2])
        size = [round(WIDTH * zoom), round(HEIGHT * zoom)]
        return zoom if self.canvas_box()[:2] == size else None

    def execute_coefficients(self, a, b, c):
        _, edits, _ = desktop_picture(a, b, c)
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == edits, what="Execute")


def gif_frames(path):
    """What a viewer shows of the GIF: its size, loop count, and each frame's
    delay and a digest of the whole picture after it (window_animation)."""
    result = subprocess.run([WINDOW_ANIMATION, "--frames", path], check=True,
                            capture_output=True, text=True)
    return result.stdout.split("\n")[:-1]


def desktop_animation(a, b, c, index):
    """What a viewer shows of the GIF the desktop window saves with the edits
    showing a, b and c after animating coefficient index, and its reports."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "zahyou.gif")
        result = subprocess.run([WINDOW_ANIMATION, a, b, c, str(index), path], check=True,
                                capture_output=True, text=True)
        return gif_frames(path), result.stdout.split("\n")[:-1]


class SaveAnimation(Page):
    """アニメーションを保存: the page's GIF against the desktop's, frame by
    frame, through the save dialog or as a download; its progress dialog,
    Cancel, and the errors it reports."""

    EDITS = ("EditAF", "EditBF", "EditCF")
    FAILED = "「zahyou.gif」を保存できませんでした: "

    def setUp(self):
        super().setUp()
        self.download_folder = tempfile.mkdtemp(prefix="zahyou-downloads-")
        self.addCleanup(shutil.rmtree, self.download_folder)

    def open_page(self, save_dialog=True):
        """The page, its downloads caught, with the stand-in for the
        browser's save dialog, or with none."""
        self.open()
        self.catch_downloads(self.download_folder)
        self.script(SAVE_DIALOG_STUB if save_dialog else "delete window.showSaveFilePicker")

    def prepare(self, a, b, c, index):
        """Animates coefficient index, stops, and types a, b and c."""
        self.double_click_at(self.EDITS[index - 1])
        self.element("ButtonStop").click()
        self.type_coefficients(a, b, c)

    def save_animation(self):
        """アニメーションを保存 from the plane's menu, by its key."""
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.keys("a")

    def progress_open(self):
        return self.script("return !!document.querySelector('dialog.zw-progress[open]')")

    def test_the_page_saves_the_desktops_gif_through_the_save_dialog_or_as_a_download(self):
        cases = [
            ("1", "1", "1", 1, "the save dialog"),
            ("0.5", "-3", "2", 2, "a download"),
        ]
        for a, b, c, index, way in cases:
            with self.subTest(coefficients=(a, b, c), index=index, way=way):
                expected, reports = desktop_animation(a, b, c, index)
                self.assertEqual(reports, [])
                self.open_page(save_dialog=way == "the save dialog")
                self.prepare(a, b, c, index)
                self.save_animation()
                if way == "the save dialog":
                    self.wait_for(lambda: self.script(
                        "return savedFiles.length === 1 && savedFiles[0].closed"),
                        timeout=60, what="the file")
                    self.assertEqual(self.script("return savedFiles[0].options"), {
                        "suggestedName": "zahyou.gif",
                        "types": [{"description": "GIF アニメーション",
                                   "accept": {"image/gif": [".gif"]}}]})
                    gif = base64.b64decode(self.script(READ_SAVED_FILE))
                else:
                    self.wait_for(lambda: self.downloads(self.download_folder),
                                  timeout=60, what="zahyou.gif")
                    downloads = self.downloads(self.download_folder)
                    self.assertEqual([name for name, _ in downloads], ["zahyou.gif"])
                    gif = base64.b64decode(downloads[0][1])
                with tempfile.NamedTemporaryFile(suffix=".gif") as page_gif:
                    page_gif.write(gif)
                    page_gif.flush()
                    got = gif_frames(page_gif.name)
                self.assertEqual(got[:2], expected[:2])  # size and loop
                self.assertEqual(len(got), len(expected), "frame count")
                for frame, (mine, theirs) in enumerate(zip(got[2:], expected[2:])):
                    self.assertEqual(mine, theirs, "frame %d: delay and picture" % frame)
                self.assertFalse(self.progress_open())
                self.assertFalse(self.error_box_open())
                self.assertEqual(self.edits(), [a, b, c])  # the window is untouched

    def test_the_progress_dialog_takes_the_focus_and_cancel_leaves_nothing(self):
        for way in ("the save dialog", "a download"):
            with self.subTest(way):
                self.open_page(save_dialog=way == "the save dialog")
                self.save_animation()
                self.wait_for(self.progress_open, what="the progress dialog")
                box = self.script("return document.querySelector('dialog.zw-progress').id")
                self.assertEqual(self.accessible_node(box),
                                 {"role": "dialog", "name": "アニメーションを保存",
                                  "description": "アニメーションを保存しています"})
                # Between two slices: the focus on キャンセル, the window in
                # use beside the dialog (Execute), then キャンセル.
                focused, edits, still_open = self.script("""
                    const focused = document.activeElement.textContent;
                    document.getElementById('ButtonJikkou').click();
                    const edits = ['EditAF', 'EditBF', 'EditCF'].map(
                        id => document.getElementById(id).value);
                    const box = document.querySelector('dialog.zw-progress[open]');
                    if (box) box.querySelector('button').click();
                    return [focused, edits, !!box];""")
                self.assertEqual((focused, edits, still_open), ("キャンセル", [" 1.00"] * 3, True))
                self.assertFalse(self.progress_open())
                # Longer than the whole recording takes.
                time.sleep(3)
                self.assertEqual(self.downloads(self.download_folder), [])
                if way == "the save dialog":
                    self.wait_for(lambda: self.script(
                        "return savedFiles.length === 1 && savedFiles[0].removed && "
                        "!savedFiles[0].closed"), what="the empty file removed")
                self.assertFalse(self.error_box_open())

    def test_errors_are_reported_once_and_a_closed_save_dialog_is_none(self):
        cases = [
            # a so large that f leaves the 32-bit pixels: no frame can be drawn
            ("1e8", "0", "0", "choose", "アニメーションのコマを描けませんでした（" + RANGE + "）"),
            ("1", "1", "1", "refuse", "ブラウザーが保存を許可していません"),
            ("1", "1", "1", "close", None),
        ]
        for a, b, c, answer, cause in cases:
            with self.subTest(answer=answer, cause=cause):
                self.open_page()
                self.script("window.saveDialogAnswer = arguments[0]", answer)
                self.type_coefficients(a, b, c)
                self.save_animation()
                if cause is None:
                    time.sleep(1)
                    self.assertFalse(self.progress_open())
                    self.assertFalse(self.error_box_open())
                    continue
                self.wait_for(self.error_box_open, timeout=60, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, self.FAILED + cause)
                self.assertEqual(
                    self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
                self.assertFalse(self.progress_open())
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                time.sleep(0.5)
                self.assertFalse(self.error_box_open())  # once
                self.assertEqual(self.script("return savedFiles.filter(f => f.closed).length"), 0)
                self.assertEqual(self.downloads(self.download_folder), [])


# --- The audio trace -------------------------------------------------------

# Records each AudioBuffer the page starts, before any script of the page's
# runs: its rate and its two channels.
RECORD_SOUNDS = """
window.zahyouSounds = [];
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function(...args) {
  const b = this.buffer;
  window.zahyouSounds.push({rate: b.sampleRate, frames: b.length,
                            left: Array.from(b.getChannelData(0)),
                            right: Array.from(b.getChannelData(1))});
  return start.apply(this, args);
};
"""


def trace_pitch(y, bottom=-5.2, top=5.2):
    """The pitch the program's sound gives y (platform/core/trace_sound.h):
    two octaves up from 220 Hz over the plane's height, held beyond it."""
    t = min(max((min(max(y, bottom), top) - bottom) / (top - bottom), 0.0), 1.0)
    return 220.0 * 4 ** t


def measured_pitch(left, right, rate):
    """Hz from the rising crossings of the two channels' sum, with a margin
    static cannot cross (tests/sound_measure.h)."""
    first = last = None
    crossings = 0
    low = False
    for k in range(len(left)):
        v = left[k] + right[k]
        if v < -0.12:
            low = True
        if low and v > 0.12:
            low = False
            if first is None:
                first = k
            else:
                crossings += 1
                last = k
    return 0.0 if not crossings else crossings * rate / (last - first)


class TraceByEar(Page):
    """The audio trace: Alt+T, the arrows and the live region's words, the
    marker over the plane's picture, and in Chromium the sound itself."""

    HELP = ("音で聞く：左右の矢印キーで0.1ずつ、Shiftと一緒で1ずつ移動、HomeとEndで左右の端へ、"
            "上下の矢印キーで曲線を切り替え、Hで曲線全体を左から右へ再生、Escapeで終わります。")

    def announced(self):
        text = self.script("return document.querySelector('.zw-live').textContent")
        for note in (self.HELP, "音を出せません。"):
            if text.startswith(note):
                text = text[len(note):]
        return text

    def execute(self, a, b, c):
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits()[0].strip() != "", what="Execute")

    def marker(self):
        return self.script("""const m = document.querySelector('.zw-marker');
            if (!m || m.style.display === 'none') return null;
            const r = m.getBoundingClientRect(), c = document.getElementById('Plane').getBoundingClientRect();
            return {x: r.x + r.width / 2 - c.x, y: r.y + r.height / 2 - c.y,
                    color: getComputedStyle(m).borderTopColor}""")

    def test_alt_t_the_arrows_and_escape_with_the_words_in_the_live_region(self):
        self.open()
        self.execute("1", "0", "-1")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        pixels = self.plane_pixels()
        self.element("EditBF").focus()
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the plane focused")
        self.assertEqual(self.announced(), "ｆ：ｘ＝0.00、ｙ＝-1.00")
        marker = self.marker()
        self.assertIsNotNone(marker)
        self.assertEqual(marker["color"], "rgb(0, 0, 255)")
        # At x = 0, y = -1: one unit below the middle of the plane's box.
        box = self.rect("Plane")
        self.assertAlmostEqual(marker["x"], box["width"] / 2, delta=1.5)
        self.assertAlmostEqual(marker["y"], box["height"] / 2 + box["height"] / 10.4, delta=1.5)
        for keys, shift, said in ((("ArrowRight",), False, "ｆ：ｘ＝0.10、ｙ＝-0.99"),
                                  (("ArrowRight",), True, "ｆ：ｘ＝1.10、ｙ＝0.21"),
                                  (("ArrowDown",), False, "ｇ：ｘ＝1.10、ｙ＝4.76"),
                                  (("ArrowLeft",), False, "ｇ：ｘ＝1.00、値なし"),
                                  (("ArrowDown", "ArrowDown"), False, "ｈ（下）：ｘ＝1.00、ｙ＝0.00"),
                                  (("ArrowLeft",), False, "ｈ（下）：ｘ＝0.90、値なし"),
                                  (("ArrowUp", "ArrowUp", "ArrowUp"), False, "ｆ：ｘ＝0.90、ｙ＝-0.19"),
                                  (("End",), False, "ｆ：ｘ＝8.54、画面の外"),
                                  (("Home",), False, "ｆ：ｘ＝-8.54、画面の外")):
            with self.subTest(keys=keys, shift=shift):
                self.keys(*keys, shift=shift)
                self.wait_for(lambda: self.announced() == said, what=said)
        self.assertEqual(self.plane_pixels(), pixels)
        self.keys("Escape")
        self.wait_for(lambda: self.focused() == "EditBF", what="the focus back")
        self.assertIsNone(self.marker())
        self.assertIn("頂点は", self.announced())
        self.assertEqual(self.plane_pixels(), pixels)
        self.assertFalse(self.error_box_open())

    def test_the_sound_the_page_plays_has_the_cores_pitch(self):
        self.needs_devtools("a script before the page's")
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": RECORD_SOUNDS})
        self.open()
        self.assertEqual(self.script("return window.zahyouSounds.length"), 0)  # nothing unasked
        self.execute("1", "0", "-1")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the plane focused")
        for _ in range(2):
            self.keys("ArrowRight", shift=True)
        self.keys("End")
        self.wait_for(lambda: self.script("return window.zahyouSounds.length") == 4,
                      what="four tones")
        sounds = self.script("return window.zahyouSounds")
        for sound, y in zip(sounds, (-1, 0, 3, 100)):
            with self.subTest(y=y):
                self.assertEqual((sound["rate"], sound["frames"]), (48000, 4800))
                pitch = measured_pitch(sound["left"], sound["right"], sound["rate"])
                self.assertAlmostEqual(pitch / trace_pitch(y), 1, delta=0.03)
        # H: the whole curve in 3 s, from left to right.
        self.keys("h")
        self.wait_for(lambda: self.script("return window.zahyouSounds.length") == 5,
                      what="the whole curve")
        sweep = self.script("const s = window.zahyouSounds[4];"
                            "return {frames: s.frames, left: s.left.slice(0, 4800),"
                            " right: s.right.slice(0, 4800),"
                            " lastLeft: s.left.slice(139000, 143800),"
                            " lastRight: s.right.slice(139000, 143800)}")
        self.assertEqual(sweep["frames"], 144000)
        self.assertLess(sum(v * v for v in sweep["right"]), sum(v * v for v in sweep["left"]) / 10)
        self.assertLess(sum(v * v for v in sweep["lastLeft"]),
                        sum(v * v for v in sweep["lastRight"]) / 10)
        self.assertFalse(self.error_box_open())


def main():
    global ENGINE, SITE, WINDOW_PICTURE, WINDOW_ANIMATION
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--window-picture", required=True)
    parser.add_argument("--window-animation",
                        help="window_animation, built beside window_picture (the default)")
    parser.add_argument("--engine", choices=("chromium", "webkit", "firefox"), default="chromium")
    args, rest = parser.parse_known_args()
    ENGINE = args.engine
    SITE = os.path.abspath(args.site)
    WINDOW_PICTURE = os.path.abspath(args.window_picture)
    WINDOW_ANIMATION = os.path.abspath(args.window_animation or os.path.join(
        os.path.dirname(WINDOW_PICTURE), "window_animation"))
    if ENGINE == "webkit":
        start_xvfb()  # the same screen whatever display the caller has
    result = unittest.main(argv=[sys.argv[0], *rest], verbosity=2, exit=False).result
    print("%s %s: %d tests run, %d failed, %d skipped" % (
        ENGINE, VERSION or "(not started)", result.testsRun,
        len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses),
        len(result.skipped)))
    for test, reason in result.skipped:
        print("  skipped %s: %s" % (test.id().removeprefix("__main__."), reason))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()