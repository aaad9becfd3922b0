"""A test run once more in a new browser when WebKit's web process crashed
under it: the engine's own fault, which no wait of ours can prevent. Only
then, and only once; any other failure, or a second crash, fails as usual."""

import os
import re
import sys

from harness import settings
from harness.selenium_browser import WEBKIT_LOGS

# What MiniBrowser writes, through its driver's output, when the process
# that runs the page ends abnormally. The driver then ends the session: the
# command under way fails as it may, every later one as an invalid session.
CRASHED = b"WebProcess CRASHED"


class RecordedResult:
    """Holds what a test reports until it is known whether to keep it."""

    def __init__(self, result):
        self._result = result
        self._calls = []
        self.failed = False

    def __getattr__(self, name):
        if not (name.startswith(("start", "stop", "add")) and hasattr(self._result, name)):
            return getattr(self._result, name)

        def record(*args):
            self._calls.append((name, args))
            if name in ("addFailure", "addError", "addUnexpectedSuccess") or (
                    name == "addSubTest" and args[2] is not None):
                self.failed = True
        return record

    def replay(self):
        for name, args in self._calls:
            getattr(self._result, name)(*args)


def crashed(logs):
    for path in filter(os.path.exists, logs):  # none if the driver did not start
        with open(path, "rb") as log:
            if CRASHED in log.read():
                return True
    return False


def run_once_more_after_a_crash(test, run, result):
    """Runs the test by run(result); in WebKit, again in a new browser if it
    failed and the web process of one of its browsers crashed."""
    if settings.ENGINE != "webkit" or result is None:
        return run(result)
    first = len(WEBKIT_LOGS)
    recorded = RecordedResult(result)
    run(recorded)
    if not (recorded.failed and crashed(WEBKIT_LOGS[first:])):
        recorded.replay()
        return result
    name = re.sub(r"^browser\.test_\w+\.", "", test.id())
    print("webkit: the web process crashed in %s; run again in a new browser" % name,
          file=sys.stderr)
    settings.RUN_AGAIN.append(name)
    return run(result)
