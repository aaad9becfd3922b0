"""The native programs the page is checked against: the desktop window's
pictures and GIFs (window_picture, window_animation, built in the same run)
and zbarimg, which reads QR codes."""

import os
import subprocess
import tempfile

from harness import settings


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
        result = subprocess.run([settings.WINDOW_PICTURE, *zooming, *coefficients, out.name], check=True,
                                capture_output=True, text=True, env=env)
        lines = result.stdout.split("\n")[:-1]
        return out.read(), lines[:3], lines[3], lines[4:]


def desktop_link_picture(link):
    """The desktop program's plane (R, G, B bytes), edit texts and reports
    when started with link (or a bare fragment) as its argument; an animation
    the link starts is stopped before any tick."""
    env = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
    with tempfile.NamedTemporaryFile(suffix=".rgb") as out:
        result = subprocess.run([settings.WINDOW_PICTURE, "--link", link, out.name], check=True,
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


def gif_frames(path):
    """What a viewer shows of the GIF: its size, loop count, and each frame's
    delay and a digest of the whole picture after it (window_animation)."""
    result = subprocess.run([settings.WINDOW_ANIMATION, "--frames", path], check=True,
                            capture_output=True, text=True)
    return result.stdout.split("\n")[:-1]


def desktop_animation(a, b, c, index):
    """What a viewer shows of the GIF the desktop window saves with the edits
    showing a, b and c after animating coefficient index, and its reports."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "zahyou.gif")
        result = subprocess.run([settings.WINDOW_ANIMATION, a, b, c, str(index), path], check=True,
                                capture_output=True, text=True)
        return gif_frames(path), result.stdout.split("\n")[:-1]
