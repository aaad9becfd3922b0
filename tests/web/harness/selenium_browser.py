"""Chromium (headless) and WebKit (Debian's MiniBrowser, under an Xvfb of
its own) through Selenium."""

import atexit
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import warnings

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

from harness.waiting import wait_until


# The resize events the page has had since the first count.
COUNT_RESIZES = """
if (!('zahyouResizes' in window)) {
  window.zahyouResizes = 0;
  window.addEventListener('resize', () => ++window.zahyouResizes);
}
return window.zahyouResizes;"""

# The output of each WebKit session's driver, and so of its MiniBrowser, in
# the order they started: where a crash of the page's process shows.
WEBKIT_LOGS = []
LOG_FOLDER = tempfile.mkdtemp(prefix="zahyou-webkit-logs-")
atexit.register(shutil.rmtree, LOG_FOLDER, ignore_errors=True)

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
            WEBKIT_LOGS.append(os.path.join(LOG_FOLDER, "session-%d.log" % len(WEBKIT_LOGS)))
            try:
                with warnings.catch_warnings():  # Selenium's own use of what it deprecated
                    warnings.simplefilter("ignore", DeprecationWarning)
                    self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                                      options=options,
                                                      service_log_path=WEBKIT_LOGS[-1])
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

    def drag(self, path, kind="mouse"):
        """Presses a pointer of that kind (mouse, pen or touch) at the first
        point of path, moves it through the others and lifts it at the last."""
        if self.engine == "webkit" and kind == "touch":
            raise NotImplementedError("WebKitWebDriver moves the mouse for a touch")
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind), duration=50)
        actions.pointer_action.move_to_location(*path[0])
        actions.pointer_action.pointer_down()
        for x, y in path[1:]:
            actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.pointer_up()
        try:
            actions.perform()
        except WebDriverException as error:
            if "unsupported" in str(error).lower() or "not supported" in str(error).lower():
                raise NotImplementedError("a %s's drag: %s" % (kind, error.msg)) from error
            raise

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
        for _ in range(4):
            window = self.driver.get_window_size()
            resizes = self.execute(COUNT_RESIZES)
            self.driver.set_window_size(*outer)
            # WebKit's page takes the window's new size a moment later, with
            # its resize event; a window that kept its size has none.
            # Chromium's has it once the driver returns (at a fractional
            # ratio its driver reports the window a pixel off either way).
            if self.engine == "webkit" and self.driver.get_window_size() != window:
                wait_until(lambda: self.execute(COUNT_RESIZES) > resizes,
                           what="the page resized to a window of %r" % (outer,))
            inner = self.execute("return [window.innerWidth, window.innerHeight]")
            if inner == [width, height]:
                return
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]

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
