"""The web edition in a browser engine: Chromium, WebKit or Firefox.

    /usr/bin/python3 tests/web/browser_test.py --site build-web/site \
        --window-picture build/tests/window_picture \
        [--engine chromium|webkit|firefox] [unittest options] [Class[.test] ...]

Chromium (headless) and WebKit (Debian's MiniBrowser, under an Xvfb of its
own when there is no display) are driven through Selenium; Firefox (headless)
through firefox_bridge.mjs, puppeteer-core over WebDriver BiDi. The tests
talk to the page only through Page's helpers (harness/), so each engine runs
the same list; what an engine's driver cannot do is a skip that says why.

Serves the built site on a loopback port of its own and checks the page as a
user meets it, a file of tests a feature (browser/): the start, Execute
(click, Alt+G, Enter), text that is no number and the error report, the
plane pixel for pixel against the desktop window (window_picture, built
natively in the same run), a language that writes a decimal comma, the
plane's words for screen readers, the animation by double-click, double tap
and Ctrl+Enter, a tick that fails, the keyboard's way through the window,
the curve toggles and their switches for screen readers, the plane's context
menu (its keys, the picture copied to the clipboard and saved as PNG,
exactly the canvas's pixels), the GIF it saves, the graph's link and QR
code, the zoom at each pixel ratio (real and emulated) and the dialogs grown
with it, the presenter's view, the audio trace, axe-core's rules in each state,
Close, a reload offline, the page's origin as the only one it asks, a new
version reaching a returning visitor, and a narrow viewport with its hint to
turn a phone sideways.

Every test waits for the state it needs, within a generous time that only
bounds a failure. A test that fails in WebKit after WebKit's own page process
crashed runs once more in a new browser (harness/webkit_crash.py), and the
summary counts it.
"""

import argparse
import glob
import importlib
import os
import re
import sys
import types
import unittest

from harness import settings
from harness.selenium_browser import start_xvfb


def feature_tests():
    """Every test class of browser/, by its own name, as unittest finds
    tests in a module: so that Class or Class.test on the command line picks
    them as before."""
    tests = types.SimpleNamespace()
    for path in sorted(glob.glob(os.path.join(settings.HERE, "browser", "test_*.py"))):
        module = importlib.import_module("browser." + os.path.basename(path)[:-3])
        for name, value in vars(module).items():
            if (isinstance(value, type) and issubclass(value, unittest.TestCase)
                    and value.__module__ == module.__name__):
                if hasattr(tests, name):
                    sys.exit("browser_test.py: two test classes named " + name)
                setattr(tests, name, value)
    return tests


def short_id(test):
    """Class.test [subtest], without the module's path."""
    return re.sub(r"^browser\.test_\w+\.", "", test.id())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--window-picture", required=True)
    parser.add_argument("--window-animation",
                        help="window_animation, built beside window_picture (the default)")
    parser.add_argument("--engine", choices=("chromium", "webkit", "firefox"), default="chromium")
    args, rest = parser.parse_known_args()
    settings.ENGINE = args.engine
    settings.SITE = os.path.abspath(args.site)
    settings.WINDOW_PICTURE = os.path.abspath(args.window_picture)
    settings.WINDOW_ANIMATION = os.path.abspath(args.window_animation or os.path.join(
        os.path.dirname(settings.WINDOW_PICTURE), "window_animation"))
    if settings.ENGINE == "webkit":
        start_xvfb()  # the same screen whatever display the caller has
    result = unittest.main(module=feature_tests(), argv=[sys.argv[0], *rest], verbosity=2,
                           exit=False).result
    print("%s %s: %d tests run, %d failed, %d skipped%s" % (
        settings.ENGINE, settings.VERSION or "(not started)", result.testsRun,
        len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses),
        len(result.skipped),
        ", %d run again after a crash of the web process" % len(settings.RUN_AGAIN)
        if settings.ENGINE == "webkit" else ""))
    for test, reason in result.skipped:
        print("  skipped %s: %s" % (short_id(test), reason))
    for name in settings.RUN_AGAIN:
        print("  run again %s" % name)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
