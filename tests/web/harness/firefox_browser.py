"""Firefox (headless) through firefox_bridge.mjs, puppeteer-core over
WebDriver BiDi: Debian has no geckodriver."""

import atexit
import json
import os
import subprocess

from harness import settings
from harness.page_scripts import VIOLATIONS_FROM_START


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
            ["node", os.path.join(settings.HERE, "firefox_bridge.mjs")],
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

    def drag(self, path, kind="mouse"):
        try:
            self.bridge.call("drag", path=path, kind=kind)
        except RuntimeError as error:
            if "Unimplemented" in str(error):  # Firefox's own word for a pen
                raise NotImplementedError("Firefox's WebDriver BiDi drives no %s" % kind) from error
            raise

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
