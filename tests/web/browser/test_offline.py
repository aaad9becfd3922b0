"""Close, a reload offline, the page's origin as the only one it asks, and
a new version reaching a returning visitor."""

import os
import shutil
import subprocess
import tempfile

from harness import settings
from harness.page import Page
from harness.server import Server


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
        self.let_ticks_pass(12)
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
        # Execute drawn, and every face the page has asked for loaded.
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute")
        self.async_script("document.fonts.ready.then(() => arguments[0](true))")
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
        shutil.copytree(settings.SITE, site)
        # The same site built again with a visible change: its own worker,
        # stamped for the new files.
        new = os.path.join(folder, "new")
        shutil.copytree(settings.SITE, new)
        style = os.path.join(new, "style.css")
        with open(style, encoding="utf-8") as f:
            text = f.read()
        self.assertEqual(text.count(self.OLD_COLOUR), 1)
        with open(style, "w", encoding="utf-8") as f:
            f.write(text.replace(self.OLD_COLOUR, self.NEW_COLOUR))
        shutil.copy(os.path.join(settings.ROOT, "app", "web", "sw.js"), new)
        subprocess.run(["/usr/bin/python3", os.path.join(settings.ROOT, "scripts", "stamp_site.py"), new],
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
                      timeout=60, what="the new version installed")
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
