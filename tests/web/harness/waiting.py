"""Waiting for a state of the page, never for a fixed time."""

import time

# Bounds a failure only: a state that comes comes long before, even on a
# machine busy with other work.
TIMEOUT = 30.0


def wait_until(condition, timeout=TIMEOUT, what="condition"):
    """Returns once condition() is true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)  # how often to look, not how long to wait
