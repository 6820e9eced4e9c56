// Boots the game in the page: loads the module, hands it the stored preferences and the
// device, and steps the engine on requestAnimationFrame at its target rate. Test-only URL
// parameters: ?speed=N steps N engine frames per frame's worth of real time (the game runs
// N times faster; window.pelunix.speed changes it later), ?seed=N fixes the random seed,
// ?screen=N starts on screen N, ?nosw skips the service worker, ?debug logs the game's
// diagnostic lines to the console.
import { WebDevice, systemLanguage, useLimits, useTexts } from './device.js';
import { View } from './view.js';

const params = new URLSearchParams(location.search);

// The content of the language the game plays in comes in two packs of its own: its interface
// texts, which the first frame needs, asked for at once beside the module (the English ones
// are in the module), and its prompts, presets and rewards, asked for once the first frame is
// drawn (the splash shows for seconds): a game waits for them. A language outside the twelve
// has no packs: English texts.
const LANGUAGES = ['es', 'en', 'pt', 'fr', 'it', 'id', 'ru', 'de', 'tr', 'pl', 'ja', 'ar'];
const TEXTS_IN_MODULE = 'en';
// A tag's language part as the game reads it: up to the first '-', '_', '.' or '@', so that
// "arn-CL" (Mapudungun) is no Arabic and "pl_PL.UTF-8" is Polish.
const codeOf = (tag) => {
  const code = String(tag).split(/[-_.@]/)[0].toLowerCase();
  return code === 'in' ? 'id' : code;
};
// The file of a language's `kind` of pack ('texts' or 'prompts'); '' when it needs none.
const packFile = (code, kind) => {
  if (!LANGUAGES.includes(code)) return '';
  if (kind === 'texts') return code === TEXTS_IN_MODULE ? '' : `content/${code}.texts.txt`;
  return `content/${code}.txt`;
};
const packs = new Map();
function fetchPack(file) {
  if (!packs.has(file)) {
    // As bytes: they go to the module as they came, with no decoding and encoding again.
    packs.set(file, fetch(file).then((r) => (r.ok ? r.arrayBuffer() : null))
      .then((b) => (b ? new Uint8Array(b) : null))
      .catch(() => null)
      .then((b) => { if (!b) packs.delete(file); return b; }));
  }
  return packs.get(file);
}
const deviceTexts = packFile(codeOf(systemLanguage()), 'texts');
if (deviceTexts) fetchPack(deviceTexts);
let speed = Math.max(1, Math.min(200, Number(params.get('speed')) || 1));
const $ = (id) => document.getElementById(id);
const stage = $('stage');
const live = $('live');

// The sounds' module comes after the first frame (nothing sounds before a first tap); until
// then the page keeps what it was asked: whether the music is wanted, the tap's unlock and a
// pause.
const sounds = {
  real: null, musicWanted: false, unlocked: false, suspended: false,
  get played() { return this.real ? this.real.played : []; },
  play(clip, source) { if (this.real) this.real.play(clip, source); },
  music(on) { this.musicWanted = on; if (this.real) this.real.music(on); },
  unlock() { this.unlocked = true; if (this.real) this.real.unlock(); },
  suspend(on) { this.suspended = on; if (this.real) this.real.suspend(on); },
  async load() {
    const { Sounds } = await import('./audio.js');
    const real = new Sounds();
    real.musicWanted = this.musicWanted;
    if (this.unlocked) real.unlock();
    if (this.suspended) real.suspend(true);
    this.real = real;
  },
};
let engine = null;
let targetFps = 30;
const stats = { frameMs: [], steps: 0, firstFrameAt: 0 };

// A drawn prompt comes with its reveal sound.
// What was said does not stay in the live region for the next screen to find.
let liveTimer = 0;
function announce(text, prompt) {
  if (prompt) sounds.play('reveal');
  live.textContent = '';
  clearTimeout(liveTimer);
  requestAnimationFrame(() => {
    live.textContent = text;
    liveTimer = setTimeout(() => { live.textContent = ''; }, 8000);
  });
}

function burst(node) {
  if (matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  const glyph = node.text && node.text.trim();
  const n = glyph ? 14 : 40;
  for (let i = 0; i < n; i++) {
    const p = document.createElement('span');
    p.className = glyph ? 'particle emoji' : 'particle confetti';
    if (glyph) p.textContent = glyph;
    p.style.setProperty('--x', `${(Math.random() * 2 - 1) * 480}px`);
    p.style.setProperty('--y', `${-200 - Math.random() * 700}px`);
    p.style.setProperty('--r', `${(Math.random() * 2 - 1) * 540}deg`);
    p.style.setProperty('--d', `${0.9 + Math.random() * 1.1}s`);
    p.style.setProperty('--h', `${Math.floor(Math.random() * 360)}`);
    p.style.left = `${20 + Math.random() * 60}%`;
    node.el.append(p);
    setTimeout(() => p.remove(), 2300);
  }
}

const device = new WebDevice({
  toastEl: $('toast'),
  stage,
  onFrameRate: (fps) => { targetFps = fps > 0 ? fps : 30; },
  onQuit: (words) => {
    const f = $('farewell');
    f.querySelector('p').textContent = words.bye;
    const again = f.querySelector('button');
    again.textContent = words.again;
    f.hidden = false;
    sounds.music(false);
    again.focus();
  },
});
$('farewell').querySelector('button').addEventListener('click', () => location.reload());

const view = new View(stage, {
  click: (id) => {
    if (!engine) return;
    engine.click(id);
    pump();
  },
  text: (id, value) => engine && engine.text(id, value),
  scroll: (id, value) => engine && engine.scroll(id, value),
  announce,
  sounds,
  particlesBurst: burst,
  uiText: (key) => (engine ? engine.uiText(key) : key),
});
// A new screen starts with nothing said.
view.onScreen = () => {
  clearTimeout(liveTimer);
  live.textContent = '';
};

// Fits the 1080 x 1920 portrait stage into the window: scaled by width on a phone, by
// height where the window is wider than 9:16; centred.
function fit() {
  const k = Math.min(innerWidth / 1080, innerHeight / 1920);
  const x = (innerWidth - 1080 * k) / 2;
  const y = (innerHeight - 1920 * k) / 2;
  stage.style.transform = `translate(${x}px, ${y}px) scale(${k})`;
  document.documentElement.style.setProperty('--k', k);
  document.documentElement.style.setProperty('--stage-top', `${y}px`);
}
addEventListener('resize', () => {
  fit();
  view.refitAll();  // the smallest readable size is in CSS pixels: it follows the scale
});
fit();

function pump() {
  const text = engine.feed();
  if (text) view.apply(JSON.parse(text));
  view.stepped();
}

// ---- Input ----
let accel = [0, 0, -1];
let motionAsked = false;
function askMotion() {
  if (motionAsked) return;
  motionAsked = true;
  const DME = window.DeviceMotionEvent;
  if (DME && typeof DME.requestPermission === 'function') DME.requestPermission().catch(() => {});
}
addEventListener('devicemotion', (e) => {
  const a = e.accelerationIncludingGravity;
  if (!a || a.x === null) return;
  // In g, with the engine's sign: lying face up reads (0, 0, -1).
  accel = [-a.x / 9.81, -a.y / 9.81, -a.z / 9.81];
});
addEventListener('deviceorientation', (e) => {
  if (engine && device.gyroOn && e.alpha !== null) engine.gyro(e.beta || 0, e.gamma || 0, e.alpha || 0);
});
addEventListener('pointerdown', () => {
  sounds.unlock();
  askMotion();
  if (engine) engine.pointer(1);
}, true);
addEventListener('keydown', (e) => {
  sounds.unlock();
  if (e.key === 'Escape' && engine) {
    e.preventDefault();
    engine.back();
  }
});
for (const type of ['pointerup', 'pointercancel']) addEventListener(type, () => engine && engine.pointer(0), true);

// The back key: one history entry of our own that the back gesture pops.
// Only the entry on top keeps a list's link (#pack=…): once the game has dealt with it and
// cleared it there, no entry of the page's history brings it back.
const openedAt = location.href;
history.replaceState({ pelunix: 'base' }, '', openedAt.split('#')[0]);
history.pushState({ pelunix: 'guard' }, '', openedAt);
addEventListener('popstate', (e) => {
  // A link to the game opened in this tab (a new fragment) is no back gesture: its entry
  // becomes the guard.
  if (e.state === null) {
    history.replaceState({ pelunix: 'guard' }, '');
    return;
  }
  if (engine) engine.back();
  history.pushState({ pelunix: 'guard' }, '');
});

let paused = false;
function setPaused(on) {
  if (!engine || paused === on) return;
  paused = on;
  engine.pause(on ? 1 : 0);
  sounds.suspend(on);
  last = null;
}
document.addEventListener('visibilitychange', () => setPaused(document.visibilityState === 'hidden'));
addEventListener('pagehide', () => setPaused(true));
addEventListener('pageshow', () => setPaused(document.visibilityState === 'hidden'));

// ---- The frame loop ----
let last = null;
let acc = 0;
function tick(now) {
  requestAnimationFrame(tick);
  if (paused) return;
  if (last === null) last = now;
  acc += Math.min(0.25, (now - last) / 1000) * speed;
  last = now;
  const step = 1 / targetFps;
  const max = 4 * speed;
  let n = 0;
  const t0 = performance.now();
  while (acc >= step && n < max) {
    engine.accel(accel[0], accel[1], accel[2]);
    engine.frame(step);
    acc -= step;
    n++;
  }
  if (n === max) acc = Math.min(acc, step);
  if (n) {
    pump();
    stats.steps += n;
    stats.frameMs.push(performance.now() - t0);
    if (stats.frameMs.length > 600) stats.frameMs.shift();
  }
  view.drawBottle(acc / step);
}

// The first visit fetched the packs before the service worker ran: once it controls the page,
// ask again through it, so that it keeps them and the game plays offline in this language.
function keepPacks(files) {
  if (!files.length || !('serviceWorker' in navigator) || params.has('nosw')) return;
  if (navigator.serviceWorker.controller) return;
  const again = () => { for (const f of files) fetch(f).catch(() => {}); };
  navigator.serviceWorker.addEventListener('controllerchange', again, { once: true });
}

async function boot() {
  const { default: createPelunix } = await import('../pelunix.js');
  const m = await createPelunix({ device });
  // Text for the module goes through its heap as UTF-8 with a length, never through the
  // stack: a stored value or a pack can be longer than the stack, a NUL is text, and a lone
  // surrogate becomes U+FFFD instead of taking the next character with it.
  const utf8 = new TextEncoder();
  const inbox = m.cwrap('pelunix_inbox', 'number', ['number']);
  const put = (...texts) => {
    const bytes = texts.map((t) => (typeof t === 'string' ? utf8.encode(t) : t));
    const at = inbox(bytes.reduce((n, b) => n + b.length, 0));
    let offset = at;
    for (const b of bytes) {
      m.HEAPU8.set(b, offset);  // read after inbox(): the heap may have grown
      offset += b.length;
    }
    return bytes.map((b) => b.length);
  };
  const storeItem = m.cwrap('pelunix_store_item', null, ['number', 'number']);
  const text = m.cwrap('pelunix_text', null, ['number', 'number']);
  const content = m.cwrap('pelunix_content', 'number', ['number']);
  const storeChanged = m.cwrap('pelunix_store_changed', null, ['number', 'number', 'number']);
  const storeCleared = m.cwrap('pelunix_store_cleared', null, []);
  const api = {
    storeItem: (key, value) => storeItem(...put(key, value)),
    language: m.cwrap('pelunix_language', null, ['string']),
    start: m.cwrap('pelunix_start', null, ['number', 'number']),
    frame: m.cwrap('pelunix_frame', null, ['number']),
    feed: m.cwrap('pelunix_feed', 'string', []),
    click: m.cwrap('pelunix_click', 'number', ['number']),
    text: (id, value) => text(id, ...put(value)),
    pointer: m.cwrap('pelunix_pointer', null, ['number']),
    scroll: m.cwrap('pelunix_scroll', null, ['number', 'number']),
    accel: m.cwrap('pelunix_accel', null, ['number', 'number', 'number']),
    gyro: m.cwrap('pelunix_gyro', null, ['number', 'number', 'number']),
    back: m.cwrap('pelunix_back', null, []),
    pause: m.cwrap('pelunix_pause', null, ['number']),
    targetFps: m.cwrap('pelunix_target_fps', 'number', []),
    content: (pack) => content(...put(pack)),
    uiText: m.cwrap('pelunix_ui_text', 'string', ['string']),
    pageLanguage: m.cwrap('pelunix_page_language', 'string', ['string']),
  };
  useTexts((key) => api.uiText(key));
  view.defaults = JSON.parse(m.cwrap('pelunix_feed_defaults', 'string', [])());
  useLimits({ packBodyBytes: m.cwrap('pelunix_pack_most_body_bytes', 'number', [])() });
  const promptsIn = m.cwrap('pelunix_prompts_in', null, ['number']);
  const added = new Set();
  // Adds a language's pack of `kind` to the game; false while it cannot be had.
  const loadPack = async (code, kind) => {
    const file = packFile(code, kind);
    if (!file || added.has(file)) return true;
    const pack = await fetchPack(file);
    if (!pack) return false;
    api.content(pack);
    added.add(file);
    return true;
  };
  // The prompts of `code`, asked for again every few seconds while they cannot be had (a
  // first visit that went offline): a game waits for them meanwhile.
  const loadPrompts = async (code) => {
    while (!(await loadPack(code, 'prompts'))) await new Promise((ok) => setTimeout(ok, 3000));
  };
  for (const [k, v] of device.storeItems()) api.storeItem(k, v);
  // The game speaks the device's language when it knows it, English otherwise. At the start
  // it speaks it once its interface texts are in, and its prompts follow the first frame; a
  // language the phone changes to takes over once both of its packs are in.
  const useLanguage = (tag) => {
    const code = codeOf(tag);
    api.language(tag);
    // The page speaks the game's language: its line breaking, its fonts and, for Arabic, its
    // direction (the stage's layout stays where it is; its texts read right to left).
    const [lang, dir] = api.pageLanguage(tag).split(' ');
    document.documentElement.lang = lang;
    document.documentElement.dir = dir;
    $('turn-text').textContent = api.uiText('web.turnPhone');
    keepPacks([packFile(code, 'texts'), packFile(code, 'prompts')].filter(Boolean));
  };
  const startTag = systemLanguage();
  await loadPack(codeOf(startTag), 'texts');
  useLanguage(startTag);
  addEventListener('languagechange', async () => {
    const tag = systemLanguage();
    await loadPack(codeOf(tag), 'texts');
    await loadPrompts(codeOf(tag));
    useLanguage(tag);
    promptsIn(1);
  });
  // A list passed by link: the menu asks whether to add it.
  const fragment = m.cwrap('pelunix_fragment', null, ['number']);
  const tellFragment = async () => { fragment(...put(await device.openedFragment())); };
  await tellFragment();
  addEventListener('hashchange', () => { tellFragment(); });
  const seed = params.has('seed') ? Number(params.get('seed'))
    : crypto.getRandomValues(new Uint32Array(1))[0];
  const screen = Number(params.get('screen')) || 0;
  // Started past the splash (a test's or a debugging start), there is no splash to wait in.
  if (screen) await loadPrompts(codeOf(startTag));
  else promptsIn(0);
  api.start(seed, screen);
  // What another tab stores reaches this one's memory before its next frame, so the two
  // never write over each other's entries.
  device.watchStore((key, value) => {
    if (key === null) storeCleared();
    else storeChanged(...put(key, value ?? ''), value === null ? 0 : 1);
  });
  engine = api;
  targetFps = api.targetFps();
  pump();
  stats.firstFrameAt = performance.now();
  $('boot').classList.add('gone');
  setTimeout(() => $('boot').remove(), 600);
  document.documentElement.dataset.ready = 'true';
  requestAnimationFrame(tick);
  // After the first frame: the sounds, the tab's icon (a phone's tab bar is no part of that
  // frame), the prompts, then the offline cache, which fetches every file
  // again and so must not share the line with what the first frame or the prompts wait for.
  sounds.load().catch(() => {});
  whenIdle(warmEmojiFont);
  document.querySelector('link[rel="icon"]').href = 'icons/icon-48.png';
  const promptsCame = await loadPack(codeOf(startTag), 'prompts');
  if ('serviceWorker' in navigator && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  if (!promptsCame) await loadPrompts(codeOf(startTag));
  promptsIn(1);
}

const whenIdle = (fn) => (window.requestIdleCallback ? requestIdleCallback(fn, { timeout: 3000 }) : setTimeout(fn, 500));

// The menu draws no emoji; a game's screen does (the turn's arrow, the couples' figures), and
// the first to draw one waits while the browser finds and loads its emoji font: tens of
// milliseconds on a phone, at the worst moment, the new screen's first frame. An idle moment
// on the menu lays out a hidden one in each weight they show in, so the font is in by then.
function warmEmojiFont() {
  for (const weight of [400, 900]) {
    const s = document.createElement('span');
    s.className = 'sr-only';
    s.setAttribute('aria-hidden', 'true');
    s.style.fontWeight = weight;
    s.textContent = '➡️🙋‍♀️';
    document.body.append(s);
    void s.offsetWidth;
    s.remove();
  }
}

// For tests and figures; `speed` can be changed while the game runs.
window.pelunix = {
  view, device, sounds, stats,
  get engine() { return engine; },
  get speed() { return speed; },
  set speed(v) { speed = Math.max(1, Math.min(200, Number(v) || 1)); },
};
boot().catch((e) => {
  console.error(e);
  $('boot').querySelector('p').textContent = 'Pelunix could not start in this browser.';
});
