// Device services on Web APIs. Where the browser lacks a service its calls do nothing.
const STORE_PREFIX = 'pelunix:';
const POST_WAIT_MS = 30000;  // a post with no answer by then did not arrive, as far as the game knows

export function systemLanguage() {
  return (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
}

// The page's own messages are the game's interface texts, in the game's language: `text` is
// set once the module runs (main.js); before that the keys stand for themselves.
let text = (key) => key;
export function useTexts(lookup) { text = lookup; }
function words() {
  return {
    full: text('store.notSavedYet'), copied: text('web.copied'), saved: text('web.saved'),
    bye: text('web.bye'), again: text('web.again'), tooLong: text('web.codeTooLong'),
  };
}

const basename = (path) => path.split('/').pop();

// A list passed by link rides in the fragment of the game's own address, "#pack=" then
// base64url of a frame that the game reads and checks. The page's one part in it: a shorter
// link, by deflating the frame's body with the browser's own compressor and setting the top
// bit of its version byte, and the reverse when the game is opened with one.
const PACK = 'pack=';
const DEFLATED = 0x80;
// The largest plain body a frame may carry, as the game's module says (useLimits).
let mostPlainBytes = 0;
export function useLimits({ packBodyBytes }) { mostPlainBytes = packBodyBytes; }
const base64url = {
  decode(text) {
    const b64 = text.replace(/-/g, '+').replace(/_/g, '/');
    const bin = atob(b64 + '==='.slice((b64.length + 3) % 4));
    return Uint8Array.from(bin, (c) => c.charCodeAt(0));
  },
  encode(bytes) {
    let bin = '';
    for (const b of bytes) bin += String.fromCharCode(b);
    return btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  },
};
async function through(bytes, stream, most = Infinity) {
  const reader = new Blob([bytes]).stream().pipeThrough(stream).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > most) { reader.cancel().catch(() => {}); throw new Error('too large'); }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) { out.set(p, at); at += p.length; }
  return out;
}
// The fragment as the game made it, or a shorter one that says the same.
export async function squeeze(fragment) {
  if (!fragment.startsWith(PACK) || typeof CompressionStream === 'undefined') return fragment;
  try {
    const frame = base64url.decode(fragment.slice(PACK.length));
    if (!frame.length || frame[0] & DEFLATED) return fragment;
    const body = await through(frame.subarray(1), new CompressionStream('deflate-raw'));
    if (body.length + 1 >= frame.length) return fragment;
    const out = new Uint8Array(body.length + 1);
    out[0] = frame[0] | DEFLATED;
    out.set(body, 1);
    return PACK + base64url.encode(out);
  } catch (e) {
    return fragment;
  }
}
// The fragment for the game to read: a deflated frame inflated again; anything it cannot
// make plain goes as it came, for the game to say what is wrong with it.
export async function unsqueeze(fragment) {
  if (!fragment.startsWith(PACK) || typeof DecompressionStream === 'undefined') return fragment;
  let frame;
  try {
    frame = base64url.decode(fragment.slice(PACK.length));
  } catch (e) {
    return fragment;
  }
  if (!frame.length || !(frame[0] & DEFLATED)) return fragment;
  try {
    const body = await through(frame.subarray(1), new DecompressionStream('deflate-raw'), mostPlainBytes);
    const out = new Uint8Array(body.length + 1);
    out[0] = frame[0] & ~DEFLATED;
    out.set(body, 1);
    return PACK + base64url.encode(out);
  } catch (e) {
    // A deflated body garbled or inflating past any list: marked as no base64url text is,
    // so the game calls it damaged (and tells one such link from another).
    return `${PACK}!${fragment.slice(PACK.length)}`;
  }
}
// The game's own address, with nothing but the list after it: no query of this page.
const gameAddress = () => location.origin + location.pathname;

export class WebDevice {
  constructor({ toastEl, stage, onFrameRate, onQuit }) {
    this.toastEl = toastEl;
    this.stage = stage;
    this.onFrameRate = onFrameRate;
    this.onQuit = onQuit;
    this.toastTimer = 0;
    this.wakeLock = null;
    this.wantAwake = false;
    this.captures = new Map();  // file name -> Promise<Blob|null>
    this.events = [];           // the last calls, for the tests
    this.reading = null;        // the utterance being read aloud
    // Chromium lists its voices only after a first ask.
    if (window.speechSynthesis) window.speechSynthesis.getVoices();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible' && this.wantAwake) this.keepAwake();
    });
  }

  note(kind, detail) {
    this.events.push({ kind, ...detail });
    if (this.events.length > 100) this.events.shift();
  }

  // ---- The preference store: localStorage under "pelunix:" ----
  storeItems() {
    const out = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        if (k && k.startsWith(STORE_PREFIX)) out.push([k, localStorage.getItem(k) ?? '']);
      }
    } catch (e) {
      // Storage refused (private mode, blocked): the game starts with a fresh store.
    }
    return out;
  }
  // The items under `prefix`, and `key`, as localStorage holds them now (another tab may
  // have written since the game started); null when it cannot be read.
  storeMatching(prefix, key) {
    const out = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        if (k && (k.startsWith(prefix) || k === key)) out.push([k, localStorage.getItem(k) ?? '']);
      }
    } catch (e) {
      return null;  // storage refused: the game goes on with what it knows
    }
    return out;
  }
  // Another tab's change of the store, passed on to `tell(key, value)` (value null: removed;
  // key null: the store was cleared).
  watchStore(tell) {
    addEventListener('storage', (e) => {
      if (e.storageArea !== localStorage) return;
      if (e.key === null || e.key.startsWith(STORE_PREFIX)) tell(e.key, e.newValue);
    });
  }
  storeSet(key, value) {
    try {
      localStorage.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  }
  storeRemove(key) {
    try { localStorage.removeItem(key); } catch (e) { /* nothing stored to lose */ }
  }
  storeFull() { this.toast(words().full, 3.5, 'top'); }

  // ---- Vibrator ----
  vibrate(ms) {
    this.note('vibrate', { ms });
    if (navigator.vibrate) navigator.vibrate(ms);
  }
  vibratePattern(pattern, repeat) {
    this.note('vibrate', { pattern, repeat });
    // The pattern alternates waits and vibrations; the browser's alternates vibrations
    // and pauses, so a leading wait becomes a zero-length vibration first.
    if (navigator.vibrate) navigator.vibrate([0, ...pattern]);
  }

  // ---- Gyroscope: DeviceOrientation angles, handed to the engine by main.js ----
  gyroscope(on) { this.gyroOn = on; }
  hasGyroscope() { return typeof window.DeviceOrientationEvent !== 'undefined'; }
  gyroscopeOn() { return !!this.gyroOn && this.hasGyroscope(); }

  // ---- Local notifications: Notification Triggers where the browser has them ----
  async registration() {
    if (!('serviceWorker' in navigator)) return null;
    try { return await navigator.serviceWorker.ready; } catch (e) { return null; }
  }
  cancelNotifications() {
    this.note('notifyCancelAll', {});
    if (!('Notification' in window) || !('showTrigger' in Notification.prototype)) return;
    this.registration().then(async (reg) => {
      if (!reg) return;
      const list = await reg.getNotifications({ includeTriggered: true });
      list.forEach((n) => n.close());
    }).catch(() => {});
  }
  notify(title, text, delay, icon) {
    this.note('notify', { title, text, delay, icon });
    if (!('Notification' in window) || !('showTrigger' in Notification.prototype) ||
        typeof TimestampTrigger === 'undefined') return;
    const show = async () => {
      if (Notification.permission === 'default') await Notification.requestPermission();
      if (Notification.permission !== 'granted') return;
      const reg = await this.registration();
      if (!reg) return;
      await reg.showNotification(title, {
        body: text,
        icon: 'icons/icon-192.png',
        tag: `pelunix-${Date.now()}`,
        showTrigger: new TimestampTrigger(Date.now() + delay * 1000),
      });
    };
    show().catch(() => {});
  }

  // ---- Capture and sharing ----
  // The whole screen, or the area {x, y, width, height} of the game's 1080 x 1920 screen,
  // counted from its bottom left.
  capture(file, width, height, area = null) {
    const name = basename(file);
    this.note('capture', { file: name, width, height });
    // Drawing the picture takes seconds on a phone: a spinner says the game is at it.
    document.body.classList.add('busy');
    const job = (async () => {
      const { domToBlob, domToCanvas } = await import('../vendor/modern-screenshot.mjs');
      const rect = this.stage.getBoundingClientRect();
      const options = {
        width: Math.round(window.innerWidth),
        height: Math.round(window.innerHeight),
        scale: width && rect.width ? Math.min(3, width / window.innerWidth) : 1,
        type: 'image/png',
        filter: (n) => !(n instanceof Element && n.id === 'toast'),
      };
      let blob;
      if (area && rect.width) {
        // Cut the framed part out of a picture of the whole page.
        const unit = rect.width / 1080;
        options.scale = Math.min(3, Math.max(1, 1 / unit));
        const page = await domToCanvas(document.body, options);
        const k = options.scale * unit;
        const left = (rect.left / unit + area.x) * k;
        const top = (rect.top / unit + (1920 - area.y - area.height)) * k;
        const cut = document.createElement('canvas');
        cut.width = Math.max(1, Math.round(area.width * k));
        cut.height = Math.max(1, Math.round(area.height * k));
        cut.getContext('2d').drawImage(page, left, top, cut.width, cut.height, 0, 0, cut.width, cut.height);
        blob = await new Promise((done) => cut.toBlob(done, 'image/png'));
      } else {
        blob = await domToBlob(document.body, options);
      }
      if (!blob) throw new Error('no picture');
      await this.keepFile(name, blob);
      return blob;
    })().catch((e) => {
      this.log(`capture failed: ${e && e.message}`);
      return null;
    }).finally(() => document.body.classList.remove('busy'));
    this.captures.set(name, job);
    return true;
  }
  // Keeps a file in the origin's private file system, where the browser has one.
  async keepFile(name, blob) {
    if (!navigator.storage || !navigator.storage.getDirectory) return;
    const dir = await navigator.storage.getDirectory();
    const handle = await dir.getFileHandle(name, { create: true });
    const w = await handle.createWritable();
    await w.write(blob);
    await w.close();
  }
  async readFile(name) {
    if (this.captures.has(name)) {
      const blob = await this.captures.get(name);
      if (blob) return blob;
    }
    try {
      const dir = await navigator.storage.getDirectory();
      return await (await dir.getFileHandle(name)).getFile();
    } catch (e) {
      return null;
    }
  }
  share(file, subject, text) {
    const name = basename(file);
    this.note('share', { file: name, subject, text });
    (async () => {
      const blob = await this.readFile(name);
      const f = blob ? new File([blob], name, { type: 'image/png' }) : null;
      if (f && navigator.canShare && navigator.canShare({ files: [f] })) {
        await navigator.share({ files: [f], title: subject, text });
        return;
      }
      if (f) {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(f);
        a.download = name;
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 5000);
      }
      const copied = await this.copy(text);
      this.toast(copied ? words().copied : words().saved, 3, 'top');
    })().catch((e) => this.log(`share: ${e && e.message}`));
  }
  shareText(headline, subject, text) {
    this.note('shareText', { headline, subject, text });
    (async () => {
      if (navigator.share) {
        try {
          await navigator.share({ title: subject || headline, text });
          return;
        } catch (e) {
          if (e && e.name === 'AbortError') return;
        }
      }
      if (await this.copy(text)) this.toast(words().copied, 3, 'top');
    })();
  }
  // ---- A list by link ----
  async linkFor(fragment) { return `${gameAddress()}#${await squeeze(fragment)}`; }
  shareLink(subject, text, fragment) {
    this.note('shareLink', { subject, text, fragment });
    (async () => {
      const url = await this.linkFor(fragment);
      if (navigator.share) {
        try {
          await navigator.share({ title: subject, text, url });
          return;
        } catch (e) {
          if (e && e.name === 'AbortError') return;
        }
      }
      if (await this.copy(url)) this.toast(words().copied, 3, 'top');
    })().catch((e) => this.log(`share link: ${e && e.message}`));
  }
  // The QR code of the link, drawn into the element of the screen object `object`: level M
  // where the link fits, else L; a link too long for any code says so in its place.
  showCode(object, fragment) {
    this.note('code', { object, fragment });
    const el = [...this.stage.querySelectorAll('[data-name]')].find((e) => e.dataset.name === object);
    if (!el) return;
    const job = (async () => {
      const url = await this.linkFor(fragment);
      const { default: QRCode } = await import('../vendor/qrcode.mjs');
      let qr = null;
      for (const level of ['M', 'L']) {
        try { qr = QRCode.create(url, { errorCorrectionLevel: level }); break; } catch (e) { /* longer than this level holds */ }
      }
      el.replaceChildren();
      el.dataset.link = url;
      if (!qr) {
        const p = document.createElement('p');
        p.className = 'qr-note';
        p.textContent = words().tooLong;
        el.append(p);
        el.dataset.qr = 'none';
        return;
      }
      const n = qr.modules.size;
      const quiet = 4;
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = n + 2 * quiet;
      const g = canvas.getContext('2d');
      g.fillStyle = '#fff';
      g.fillRect(0, 0, canvas.width, canvas.height);
      g.fillStyle = '#000';
      for (let r = 0; r < n; r++) {
        for (let c = 0; c < n; c++) if (qr.modules.get(r, c)) g.fillRect(c + quiet, r + quiet, 1, 1);
      }
      canvas.setAttribute('aria-hidden', 'true');
      el.append(canvas);
      el.dataset.qr = `${qr.version}-${qr.errorCorrectionLevel.bit === 1 ? 'L' : 'M'}`;
    })().catch((e) => this.log(`code: ${e && e.message}`));
    this.codeJob = job;
  }
  // The fragment the page was opened with, plain for the game to read ('' for none).
  async openedFragment() {
    const f = location.hash.replace(/^#/, '');
    return f.startsWith(PACK) ? unsqueeze(f) : '';
  }
  clearFragment() {
    this.note('linkCleared', {});
    if (location.hash) history.replaceState(history.state, '', location.pathname + location.search);
  }

  async copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (e) {
      return false;
    }
  }

  // ---- Read aloud: the phone's own voices (Web Speech API); nothing leaves the device ----
  // A voice for the BCP 47 tag: the same tag first, else one of the same language.
  voiceFor(language) {
    const synth = window.speechSynthesis;
    if (!synth || typeof window.SpeechSynthesisUtterance !== 'function') return null;
    const norm = (tag) => String(tag || '').toLowerCase().replace(/_/g, '-');
    const tag = norm(language);
    const base = tag.split('-')[0];
    const voices = synth.getVoices() || [];
    return voices.find((v) => norm(v.lang) === tag) ||
      voices.find((v) => norm(v.lang).split('-')[0] === base) || null;
  }
  canSpeak(language) { return !!this.voiceFor(language); }
  speak(text, language) {
    this.note('speak', { text, language });
    const voice = this.voiceFor(language);
    if (!voice) return;
    const synth = window.speechSynthesis;
    this.reading = null;
    synth.cancel();
    const u = new window.SpeechSynthesisUtterance(text);
    u.voice = voice;
    u.lang = voice.lang || language;
    const done = () => { if (this.reading === u) this.reading = null; };
    u.onend = done;
    u.onerror = done;
    this.reading = u;
    synth.speak(u);
  }
  stopSpeaking() {
    this.note('stopSpeaking', {});
    this.reading = null;
    if (window.speechSynthesis) window.speechSynthesis.cancel();
  }
  speaking() { return this.reading !== null; }

  // ---- Network ----
  reachability() {
    if (!navigator.onLine) return 0;
    const c = navigator.connection;
    return c && c.type === 'cellular' ? 2 : 1;
  }
  // Resolves to what came back: the HTTP status; 0 when the answer cannot be read; -1 when
  // nothing came (no network, or no answer within POST_WAIT_MS).
  async post(url, contentType, body) {
    this.note('post', { url, contentType, body });
    // A path ("/feedback") is the site that serves the game. A form endpoint on another site
    // answers without CORS headers: the post is sent, its answer stays unread.
    const target = new URL(url, location.href);
    const mode = target.origin === location.origin ? 'same-origin' : 'no-cors';
    let status = -1;
    try {
      const answer = await fetch(target, {
        method: 'POST', mode, headers: { 'Content-Type': contentType }, body,
        signal: AbortSignal.timeout(POST_WAIT_MS),
      });
      status = answer.type === 'opaque' ? 0 : answer.status;
    } catch (e) {
      this.log(`post: ${e && e.message}`);
    }
    this.note('postAnswer', { url, status });
    return status;
  }

  openUrl(url) {
    this.note('open', { url });
    if (!/^https?:\/\//i.test(url)) return;
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  // ---- Toast ----
  toast(text, seconds, position) {
    this.note('toast', { text, seconds, position });
    const el = this.toastEl;
    el.textContent = text;
    el.dataset.position = position === 'bottom' ? 'bottom' : 'top';
    el.classList.add('show');
    clearTimeout(this.toastTimer);
    // Gone from sight, gone from the status region too, once it has slid away.
    this.toastTimer = setTimeout(() => {
      el.classList.remove('show');
      this.toastTimer = setTimeout(() => { el.textContent = ''; }, 600);
    }, Math.max(1, seconds) * 1000);
  }

  // ---- Display and app ----
  keepAwake() {
    this.wantAwake = true;
    if (!navigator.wakeLock || document.visibilityState !== 'visible') return;
    if (this.wakeLock && !this.wakeLock.released) return;
    navigator.wakeLock.request('screen').then((l) => { this.wakeLock = l; }).catch(() => {});
  }
  quit() {
    this.note('quit', {});
    this.onQuit(words());
  }
  frameRate(fps) { this.onFrameRate(fps); }
  log(text) {
    this.note('log', { text });
    if (new URLSearchParams(location.search).has('debug')) console.debug('[pelunix]', text);
  }
}
