"""A browser of the run's engine, whichever driver it takes."""

from harness import settings
from harness.firefox_browser import FirefoxBrowser
from harness.selenium_browser import SeleniumBrowser


def new_browser(width=854, height=602, language=None, ratio=1):
    """A browser whose viewport has this size, in the language given (a
    BCP 47 tag such as de-DE) or in US English, at ratio device pixels per
    CSS pixel."""
    if settings.ENGINE == "firefox":
        return FirefoxBrowser(settings.ENGINE, width, height, language, ratio)
    return SeleniumBrowser(settings.ENGINE, width, height, language, ratio)
