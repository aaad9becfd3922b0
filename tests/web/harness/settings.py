"""What the run was started with, set once by browser_test.py before any
test runs."""

import os

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # tests/web
ROOT = os.path.dirname(os.path.dirname(HERE))
ENGINE = "chromium"
VERSION = None  # the engine's, as its driver tells
SITE = None
WINDOW_PICTURE = None
WINDOW_ANIMATION = None
RUN_AGAIN = []  # the tests run once more after WebKit's web process crashed
