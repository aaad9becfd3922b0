// Firefox for browser_test.py: Debian has no geckodriver, but Firefox speaks
// WebDriver BiDi itself, and puppeteer-core drives it. One browser serves the
// whole run; each test gets a fresh user context (its own storage, service
// workers and caches), which costs far less than a new browser.
//
// Protocol: one JSON object a line on stdin, {"op": NAME, "args": {...}};
// one a line on stdout in answer, {"value": ...} or {"error": TEXT}.
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const browser = await puppeteer.launch({
  browser: 'firefox',
  protocol: 'webDriverBiDi',
  executablePath: process.env.ZAHYOU_FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  extraPrefsFirefox: {
    // A page in a background context would otherwise be throttled.
    'dom.min_background_timeout_value': 4,
  },
});

let context = null;
let page = null;

const ops = {
  async version() {
    return browser.version();
  },
  async open_context({ width, height, preload }) {
    await ops.close_context();
    context = await browser.createBrowserContext();
    page = await context.newPage();
    // A tab whose history has the page alone is one a script may close, so
    // Close would close it; a user's tab has been somewhere before, as
    // chromedriver's has.
    await page.goto('data:text/html,');
    await page.setViewport({ width, height });
    if (preload) await page.evaluateOnNewDocument(preload);
    return null;
  },
  async close_context() {
    if (context) await context.close().catch(() => {});
    context = null;
    page = null;
    return null;
  },
  async get({ url }) {
    await page.goto(url, { waitUntil: 'load' });
    return null;
  },
  async refresh() {
    await page.reload({ waitUntil: 'load' });
    return null;
  },
  // A string is evaluated by the browser itself, untouched by the page's
  // Content-Security-Policy, which forbids eval in the page.
  async evaluate({ expression }) {
    const value = await page.evaluate(expression);
    return value === undefined ? null : value;
  },
  async pointer({ x, y, button, count }) {
    await page.mouse.click(x, y, { button, count });
    return null;
  },
  async move({ x, y }) {
    await page.mouse.move(x, y);
    return null;
  },
  // A pointer of that kind (mouse, pen or touch) pressed at the first point
  // of path, moved through the others and lifted at the last, in one
  // WebDriver BiDi action: puppeteer's touchscreen gives a finger properties
  // that Firefox refuses.
  async drag({ path, kind }) {
    const [first, ...rest] = path;
    await page.mainFrame().browsingContext.performActions([{
      type: 'pointer',
      id: 'drag-' + kind,
      parameters: { pointerType: kind },
      actions: [
        { type: 'pointerMove', x: first[0], y: first[1] },
        { type: 'pointerDown', button: 0 },
        ...rest.map(([x, y]) => ({ type: 'pointerMove', x, y })),
        { type: 'pointerUp', button: 0 },
      ],
    }]);
    return null;
  },
  // Each key in turn, with the modifiers (Alt, Control, Shift) held.
  async keys({ keys, modifiers }) {
    for (const modifier of modifiers) await page.keyboard.down(modifier);
    for (const key of keys) await page.keyboard.press(key);
    for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
    return null;
  },
  async type({ text }) {
    await page.keyboard.type(text);
    return null;
  },
  // ratio: the device pixels per CSS pixel the page sees; 1 unless given.
  async set_viewport({ width, height, ratio }) {
    await page.setViewport({ width, height, deviceScaleFactor: ratio || 1 });
    return null;
  },
  // The viewport as shown, in device pixels: a PNG, base64-encoded.
  async screenshot() {
    return page.screenshot({ encoding: 'base64' });
  },
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  let answer;
  try {
    const { op, args } = JSON.parse(line);
    answer = { value: await ops[op](args || {}) };
  } catch (error) {
    answer = { error: String(error && error.stack || error) };
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
