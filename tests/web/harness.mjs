// What the browser tests and the browser figures share: the static server on 127.0.0.1
// and Debian's Chromium driven by playwright-core in a phone-sized window with touch.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { connect } from 'node:net';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(ROOT, 'web', 'package.json'));
const { chromium } = require('playwright-core');

export const PHONE = { width: 390, height: 844 };

export const SERVE_BIN = process.env.PELUNIX_SERVE || join(ROOT, 'build', 'serve', 'pelunix-serve');

// Starts pelunix-serve on a free port with `args` added; resolves to { url, port, stop }.
export async function serve({ dir = join(ROOT, 'dist'), args = [] } = {}) {
  const bin = SERVE_BIN;
  if (!existsSync(bin)) throw new Error(`${bin} is missing: build tools/serve first (see ./play)`);
  for (let attempt = 0; attempt < 5; attempt++) {
    const port = 20000 + Math.floor(Math.random() * 20000);
    const child = spawn(bin, ['--dir', dir, '--port', String(port), ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    const up = await new Promise((ok) => {
      let text = '';
      child.stdout.on('data', (d) => {
        text += d;
        if (text.includes('Pelunix is at')) ok(true);
      });
      child.on('exit', () => ok(false));
    });
    if (up) {
      return {
        url: `http://127.0.0.1:${port}/`,
        port,
        pid: child.pid,
        stop: () => new Promise((done) => {
          child.on('exit', done);
          child.kill('SIGTERM');
        }),
      };
    }
  }
  throw new Error('pelunix-serve did not start');
}

export async function launchBrowser() {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
}

// A phone: 390 x 844, touch, three device pixels per CSS pixel.
export async function phone(browser, options = {}) {
  const context = await browser.newContext({
    viewport: PHONE,
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
    locale: 'en-US',
    ...options,
  });
  // Whether this load of the page meets a store that has never asked for the language: then
  // the menu's language panel is sure to come (on a busy machine, seconds late).
  await context.addInitScript(() => {
    window.__languageAsked = localStorage.getItem('pelunix:IdiomaIni') === null;
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`pageerror: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('dialog', (d) => { problems.push(`dialog: ${d.message()}`); d.dismiss(); });
  return { context, page, problems };
}

// A stand-in for the phone's speech engine, for context.addInitScript(speechStandIn, langs):
// voices for `langs`, a log of what it is asked in window.__speech, and a reading that lasts
// until it is cancelled.
export function speechStandIn(langs) {
  const log = [];
  let current = null;
  const voices = langs.map((lang) => ({ name: `Voice ${lang}`, lang, voiceURI: lang, localService: true, default: false }));
  window.__speech = log;
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; this.lang = ''; this.voice = null; }
  };
  const synth = {
    getVoices: () => voices.slice(),
    speak(u) {
      log.push({ kind: 'speak', text: u.text, lang: u.lang, voice: u.voice && u.voice.name });
      current = u;
    },
    cancel() {
      log.push({ kind: 'cancel' });
      const u = current;
      current = null;
      if (u && u.onend) setTimeout(() => u.onend({}), 0);
    },
    get speaking() { return !!current; },
    get pending() { return false; },
    addEventListener() {},
    removeEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
}

// Waits until the game has drawn its first frame.
export async function ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

export const byName = (name) => `[data-name="${name.replace(/"/g, '\\"')}"]`;
export const byHandler = (handler) => `button[data-handler~="${handler}"]`;

// Taps the first shown, enabled button bound to `handler` (or named `name`).
export async function tap(page, target, { timeout = 15000 } = {}) {
  const sel = target.includes('.') && !target.includes(' ') && /^[A-Za-zñÑ]+\.[A-Za-zñÑ]+$/.test(target)
    ? `${byHandler(target)}, button${byName(target)}` : `button${byName(target)}`;
  const loc = page.locator(sel).locator('visible=true').and(page.locator(':enabled')).first();
  await loc.waitFor({ state: 'visible', timeout });
  await loc.tap();
}

// What a touch at the centre of the shown element `name` lands on: the name of the nearest
// named element there, 'not shown' or 'nothing'.
export async function touchTarget(page, name) {
  return page.evaluate((n) => {
    const el = [...document.querySelectorAll(`[data-name="${n}"]`)].find((e) => e.checkVisibility());
    if (!el) return 'not shown';
    // What an open panel holds is out of reach, under it.
    if (el.closest('[inert]')) {
      const open = [...document.querySelectorAll('[role=dialog]')].filter((d) => d.checkVisibility()).pop();
      return `nothing: it lies under ${open?.dataset.name ?? 'a panel'}`;
    }
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    if (!hit) return 'nothing';
    if (el.contains(hit)) return n;  // the control's own picture or text takes the touch for it
    const named = hit.closest('[data-name]');
    if (!named) return hit.tagName;
    return named === hit || named.dataset.name === n ? named.dataset.name
      : `${named.dataset.name} (${hit.tagName.toLowerCase()}.${[...hit.classList].join('.')})`;
  }, name);
}

// Touches the centre of the first shown, enabled button bound to `handler` (or named `name`),
// once what lies at that point is that button: a panel or card over it fails the test.
export async function touch(page, target, { timeout = 15000 } = {}) {
  const sel = /^[A-Za-zñÑ]+\.[A-Za-zñÑ]+$/.test(target)
    ? `${byHandler(target)}, button${byName(target)}` : `button${byName(target)}`;
  const loc = page.locator(sel).locator('visible=true').and(page.locator(':enabled')).first();
  await loc.waitFor({ state: 'visible', timeout });
  const name = await loc.getAttribute('data-name');
  let hit = '';
  for (let i = 0; i < 20 && hit !== name; i++) {
    // A panel that has just opened is still sliding in.
    if (i) await page.waitForTimeout(50);
    hit = await touchTarget(page, name);
  }
  if (hit !== name) throw new Error(`a touch on ${name} lands on ${hit}`);
  const box = await loc.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// A test file's server (started with `options`, as serve() takes them) and browser: started
// before the file's tests, stopped after them. Read them as `site.server` and `site.browser`.
export function siteAndBrowser(options = {}) {
  const site = {};
  before(async () => {
    site.server = await serve(options);
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.stop();
  });
  return site;
}

// One connection to 127.0.0.1:`port` sending 8 KB header lines as fast as it can, a few at a
// time so that an answer is read as soon as it comes, until the server answers or closes or
// `ms` have passed. Resolves to { text, sent, ms }: what came back, the bytes sent, the time.
export function floodHeaders(port, ms) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    const line = `X-N: ${'n'.repeat(8000)}\r\n`;
    let text = '';
    let sent = 0;
    let open = true;
    const t0 = performance.now();
    const stop = () => { open = false; socket.destroy(); resolve({ text, sent, ms: performance.now() - t0 }); };
    const limit = setTimeout(stop, ms);
    const pump = () => {
      for (let i = 0; i < 64 && open; i++) {
        sent += line.length;
        if (!socket.write(line)) return;
      }
      if (open) setImmediate(pump);
    };
    socket.on('connect', () => { socket.write('GET /index.html HTTP/1.1\r\nHost: x\r\n'); pump(); });
    socket.on('drain', pump);
    // A client that reads its answer stops sending once it has one.
    socket.on('data', (d) => { text += d; open = false; });
    socket.on('error', () => {});
    socket.on('close', () => { clearTimeout(limit); stop(); });
  });
}
