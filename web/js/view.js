// The view: mirrors the engine's screen objects as DOM elements keyed by object id. It
// knows parts and style hints, never game rules: every screen shows through the same
// mechanism. Text reaches the DOM through textContent only.

const STAGE_W = 1080;
const STAGE_H = 1920;
// A list of up to this many rows is in the page whole; a longer one only near its view.
const WHOLE_LIST_ROWS = 100;

// Texts the live region reads out, by the layout's style hint: `live` reads the text,
// `live-count` only the last counts, `live-prompt` a drawn prompt with its card's title.
const LIVE = {
  live: (t) => t,
  'live-count': (t) => (/^[1-5]$/.test(t.trim()) ? t : ''),
  'live-prompt': (t) => t,
};
const liveHint = (style) => (style || '').split(/\s+/).find((w) => Object.hasOwn(LIVE, w));

// Texts the players typed, shown alone (a name on its seat, in the standings or a roster, an
// entry of a list): each takes its own direction, so "Anna" on an Arabic phone reads "Anna"
// and an Arabic name on an English one reads as typed. A text the game composes keeps the
// language's direction (the names in it come isolated from the game).
const OWN_TEXT = /\b(seat-name|name|couples-name|row|preview)\b/;

// The user-perceived characters of a text (a letter with its marks, an emoji of several code
// points), as the game counts them against a field's limit.
// A browser without Intl.Segmenter counts code points, as near as it can.
const graphemes = typeof Intl.Segmenter === 'function' ? new Intl.Segmenter(undefined, { granularity: 'grapheme' }) : null;
const charactersOf = (text) => (graphemes ? Array.from(graphemes.segment(text), (g) => g.segment) : Array.from(text));

// A field past its limit loses what was just typed or pasted (before the caret) beyond it,
// as the browser's own maxlength would, counted in characters rather than UTF-16 units.
function keepWithin(el, most) {
  const over = charactersOf(el.value).length - most;
  if (over <= 0) return;
  const caret = el.selectionEnd ?? el.value.length;
  const before = charactersOf(el.value.slice(0, caret));
  const kept = before.slice(0, Math.max(0, before.length - over));
  // What follows the caret stays, unless it alone is past the limit.
  const after = charactersOf(el.value.slice(caret)).slice(0, most - kept.length);
  el.value = kept.join('') + after.join('');
  const at = kept.join('').length;
  el.setSelectionRange(at, at);
}

// A field shows what is typed in it in the text's own direction; an empty one follows the
// page's (an Arabic placeholder and the caret at the right on an Arabic phone), which the
// browser's dir="auto" alone would set left to right.
function directTyped(el) {
  if (el.value) el.dir = 'auto';
  else el.removeAttribute('dir');
}

// A picture named "x" is assets/x.svg (a layout test keeps every named picture there);
// "bottle" is the classic skin.
const PICTURE_ALIASES = { bottle: 'bottle-classic' };
const pictureFile = (asset) => (/^[a-z0-9-]+$/.test(asset) ? `assets/${PICTURE_ALIASES[asset] || asset}.svg` : '');

// The controls a keyboard can reach inside `el`, in document order.
const stopsIn = (el) => [...el.querySelectorAll('button, input, textarea')]
  .filter((c) => !c.disabled && c.checkVisibility({ visibilityProperty: true }));

// A panel's or card's title: its first heading with text, or else the first one shown deeper
// in it (a panel of pages names itself after the page that shows).
const isTitle = (k) => /\bheading\b/.test(k.style) && k.text;
function titleOf(node) {
  const own = node.kids.find(isTitle);
  if (own) return own;
  for (const k of node.kids) {
    if (!k.active) continue;
    const deeper = titleOf(k);
    if (deeper) return deeper;
  }
  return null;
}

// The order a reader meets what a parent holds: by rows from the top (a row is the height of
// a small control), then from the left; ties keep the game's order. The rows of a list keep
// the list's own order.
const ROW = 60;
function readingKey(node) {
  const [pw, ph] = node.parent ? node.parent.size : [STAGE_W, STAGE_H];
  const top = ph / 2 - node.position[1] - node.size[1] / 2;
  const left = pw / 2 + node.position[0] - node.size[0] / 2;
  return [Math.round(top / ROW), left];
}

function shortestTurn(from, to) {
  let d = (to - from) % 360;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// How the view shows each field of a screen object, by the key the engine's table of parts
// gives it (src/platform/object_parts.h): a field the engine sends has its applier here, under
// the same key. `due` collects what the whole change needs afterwards. The keys that only
// build an element (parts, multiline, maxLength, submit, span) are read by create().
const APPLY = {
  __proto__: null,
  active(node, active, creating, due) {
    const wasShown = !creating && node.active;
    node.active = active;
    node.el.hidden = !active;
    if (active && !wasShown && !creating) this.entered(node);
    if (active && !creating) due.shown = true;
  },
  position(node, position, creating, due) { node.position = position; due.place = due.order = true; },
  rotation(node, rotation, creating, due) {
    node.rotation = rotation;
    if (this.bottle && this.bottle.node === node && !creating) {
      // Drawn one engine frame behind: from the previous frame's angle to this one's.
      this.bottle.from = this.bottle.to;
      this.bottle.to = rotation;
      this.bottle.turned = true;
    } else {
      due.place = true;
    }
  },
  scale(node, scale, creating, due) { node.scale = scale; due.place = true; },
  size(node, size, creating, due) {
    node.size = size;
    due.place = due.order = true;
    due.fit = true;
    if (!creating) {
      for (const k of node.kids) {
        if (k.row === k && !k.inView) k.placeDue = true;
        else this.place(k);
      }
    }
  },
  text(node, text, creating, due) {
    node.text = text;
    node.textEl.textContent = text;
    node.el.classList.toggle('empty', text === '');
    // A title is a heading once it has words.
    if (/\bheading\b/.test(node.style)) {
      if (text.trim()) node.el.setAttribute('role', 'heading'); else node.el.removeAttribute('role');
    }
    due.name = due.fit = true;
    const hint = liveHint(node.style);
    if (hint && !creating && this.shown(node)) {
      const t = LIVE[hint](text);
      // A prompt is read with its card's title: whether truth or dare was chosen.
      const prompt = hint === 'live-prompt';
      const card = prompt && node.parent && titleOf(node.parent);
      if (t) this.announce(card ? `${card.text}: ${t}` : t, prompt);
    }
    // A row's delete button is read with the row's entry.
    if (!creating) for (const k of node.kids) if (k.spoken) this.nameButton(k);
    // A seat is read as one line: its name and its points.
    if (node.parent && /\bseat\b/.test(node.parent.style)) this.nameSeat(node.parent);
  },
  color(node, [r, g, b, a]) {
    const white = r === 1 && g === 1 && b === 1 && a === 1;
    node.el.style.color = white ? '' : `rgba(${r * 255},${g * 255},${b * 255},${a})`;
  },
  interactable(node, on) { node.el.disabled = !on; },
  handlers(node, handlers, creating, due) { node.el.dataset.handler = handlers; due.name = true; },
  spoken(node, spoken, creating, due) { node.spoken = spoken; due.name = true; },
  input(node, text) {
    if (node.el.value !== text) node.el.value = text;
    directTyped(node.el);
  },
  placeholder(node, placeholder) {
    node.el.placeholder = placeholder;
    node.el.setAttribute('aria-label', placeholder || node.name);
  },
  picture(node, asset) {
    node.el.dataset.picture = asset;
    const file = pictureFile(asset);
    if (file) {
      node.img.src = file;
      node.img.hidden = false;
    } else {
      node.img.removeAttribute('src');
      node.img.hidden = true;
    }
  },
  anim(node, anim) { this.animate(node, anim); },
  clip(node, clip) {
    node.clip = clip;
    if (clip === 'music') this.musicNodes.add(node); else this.musicNodes.delete(node);
  },
  particles(node, playing, creating) {
    node.el.classList.toggle('playing', playing);
    if (playing && !creating) this.burst(node);
  },
  scroll(node, value) {
    node.scroll = value;
    node.el.style.setProperty('--scroll', value);
  },
};

export class View {
  constructor(stage, { click, text, scroll, announce, sounds, particlesBurst, uiText }) {
    this.stage = stage;
    this.nodes = new Map();
    this.fieldOf = new Map();  // an Add button's id -> the input it adds from
    this.unfitted = new Set();  // nodes whose text waits to be fitted to its box
    this.toggles = new Set();
    this.roots = [];
    this.send = { click, text, scroll };
    this.announce = announce;
    this.sounds = sounds;
    this.burst = particlesBurst;
    this.screen = -1;
    this.bottle = null;
    this.musicNodes = new Set();
    this.modals = new Set();
    this.topModal = null;
    this.inert = [];
    this.keyboard = false;
    this.onScreen = null;
    this.lists = new Set();  // the lists, whose rows are in the page only near their view
    this.listsDue = false;
    addEventListener('resize', () => this.windowListsSoon());
    // The engine's defaults of every field ({object, parts}, from its parts table): a created
    // entry leaves out what equals them.
    this.defaults = { object: {}, parts: {} };
    this.building = null;  // a new screen's elements, until they go on the stage at once
    this.uiText = uiText || ((key) => key);
    this.reorder = new Set();  // parents whose children's reading order is due
    this.relabel = false;
    addEventListener('keydown', (e) => {
      if (e.key !== 'Tab') return;
      this.keyboard = true;
      // Tab goes round the shown panel's own controls: it never leaves it for the page.
      if (!this.topModal) return;
      const stops = stopsIn(this.topModal.el);
      if (!stops.length) return;
      const at = stops.indexOf(document.activeElement);
      const atEdge = at < 0 || at === (e.shiftKey ? 0 : stops.length - 1);
      if (!atEdge) return;  // the browser moves to the next stop inside the panel
      e.preventDefault();
      stops[e.shiftKey ? stops.length - 1 : 0].focus({ preventScroll: true });
    }, true);
    addEventListener('pointerdown', () => { this.keyboard = false; }, true);
    stage.addEventListener('click', (e) => {
      const el = e.target.closest('button.o');
      if (!el || el.disabled) return;
      this.press(Number(el.dataset.id));
    });
    const typed = (el) => {
      keepWithin(el, Number(el.dataset.most));
      directTyped(el);
      this.send.text(Number(el.dataset.id), el.value);
    };
    stage.addEventListener('input', (e) => {
      // A word still being composed (Japanese kana turning into kanji) is measured once it
      // is chosen.
      if (e.target.matches('.o-input') && !e.isComposing) typed(e.target);
    });
    stage.addEventListener('compositionend', (e) => { if (e.target.matches('.o-input')) typed(e.target); });
    stage.addEventListener('keydown', (e) => {
      // Enter (Go on a phone keyboard) in a one-line input presses the button the game links
      // to it (its Add), and nothing else: the field keeps the focus for the next name.
      if (e.key !== 'Enter' || e.isComposing || !e.target.matches('input.o-input')) return;
      e.preventDefault();
      const node = this.nodes.get(Number(e.target.dataset.id));
      const add = node && node.submit && this.nodes.get(node.submit);
      if (add && !add.el.disabled && this.shown(add)) this.press(add.id);
    });
  }

  // A swipe across a scroll bar's holder (the menu's tips) moves the bar: the content follows
  // the finger, and the game glides it to the nearer page when the finger lifts.
  swipeable(bar, span) {
    const area = bar.parent;
    if (!area) return;
    area.el.classList.add('swipe');
    let from = null;
    area.el.addEventListener('pointerdown', (e) => {
      from = { x: e.clientX, value: bar.scroll ?? 0, k: parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--k')) || 1 };
      area.el.setPointerCapture?.(e.pointerId);
    });
    area.el.addEventListener('pointermove', (e) => {
      if (!from) return;
      const dx = (e.clientX - from.x) / from.k;
      const value = Math.max(0, Math.min(1, from.value - dx / span));
      bar.scroll = value;
      this.send.scroll(bar.id, value);
    });
    for (const type of ['pointerup', 'pointercancel']) area.el.addEventListener(type, () => { from = null; });
  }

  // A button press; after an Add the field it adds from takes the focus back, so the
  // phone's keyboard stays up for the next entry.
  press(id) {
    this.send.click(id);
    const field = this.fieldOf.get(id);
    if (field && this.nodes.get(field.id) === field && this.shown(field)) {
      field.el.focus({ preventScroll: true });
    }
  }

  // Applies one feed object from the engine.
  apply(feed) {
    if (feed.full) {
      this.reset(feed.screen);
      this.building = document.createDocumentFragment();
    }
    for (const c of feed.created || []) this.create(c);
    if (this.building) {
      this.stage.append(this.building);
      this.building = null;
    }
    for (const id of feed.destroyed || []) this.destroy(id);
    for (const c of feed.changed || []) this.change(c);
    if (feed.sounds) for (const s of feed.sounds) this.sounds.play(s.clip, s.source);
    this.updateOrder();
    this.updateMusic();
    this.updateModal();
    this.windowLists();
    this.fitShown();
    this.updateToggles();
  }

  // A toggle tells whether it is the chosen side: the one its check marks, or, for a pair
  // without checks, the one that cannot be pressed again.
  updateToggles() {
    for (const node of this.toggles) {
      if (!this.nodes.has(node.id)) { this.toggles.delete(node); continue; }
      const check = node.kids.find((k) => /\b(check|state-on)\b/.test(k.style));
      const on = check ? check.active : node.el.disabled;
      if (node.pressed === on) continue;
      node.pressed = on;
      // A switch says on or off; a toggle, whether it is the chosen one.
      node.el.setAttribute(/\bswitch\b/.test(node.style) ? 'aria-checked' : 'aria-pressed', String(on));
    }
  }

  // A shown popup or full-screen panel holds the keyboard: everything beside it is inert,
  // and a keyboard player's focus moves into it.
  updateModal() {
    let top = null;
    for (const n of this.modals) {
      if (!this.shown(n)) continue;
      if (this.relabel) this.labelDialog(n);
      if (!top || this.laterThan(n, top)) top = n;
    }
    this.relabel = false;
    if (top === this.topModal) return;
    this.topModal = top;
    for (const el of this.inert) el.inert = false;
    this.inert = [];
    for (let n = top; n; n = n.parent) {
      const siblings = n.parent ? n.parent.kids : this.roots;
      for (const sib of siblings) {
        if (sib === n) continue;
        sib.el.inert = true;
        this.inert.push(sib.el);
      }
    }
    if (top && this.keyboard) {
      const [first] = stopsIn(top.el);
      if (first) first.focus({ preventScroll: true });
    }
  }

  // Whether `a` comes after `b` in the game's own order of objects (what is drawn over what).
  laterThan(a, b) {
    const path = (n) => { const p = []; for (; n; n = n.parent) p.unshift(n); return p; };
    const pa = path(a);
    const pb = path(b);
    let i = 0;
    while (i < pa.length && i < pb.length && pa[i] === pb[i]) i++;
    if (i === pa.length || i === pb.length) return pa.length > pb.length;
    const siblings = i ? pa[i - 1].kids : this.roots;
    return siblings.indexOf(pa[i]) > siblings.indexOf(pb[i]);
  }

  // A dialog is named by the title that shows in it.
  labelDialog(node) {
    const title = titleOf(node);
    if (!title) return;
    title.el.id = `o${title.id}`;
    node.el.setAttribute('aria-labelledby', title.el.id);
  }

  // The page is read, and tabbed through, in the order the layout shows things: each parent's
  // elements stand in the document by rows from the top, and keep the game's stacking by
  // their z-index.
  updateOrder() {
    for (const parent of this.reorder) {
      const kids = parent ? parent.kids : this.roots;
      if (parent && !this.nodes.has(parent.id)) continue;
      kids.forEach((k, i) => { k.el.style.zIndex = String(i); });
      if (parent && /\blist\b/.test(parent.style)) continue;
      const keyed = kids.map((k, i) => ({ k, key: [...readingKey(k), i] }));
      keyed.sort((a, b) => a.key[0] - b.key[0] || a.key[1] - b.key[1] || a.key[2] - b.key[2]);
      const box = parent ? parent.el : this.stage;
      const current = [...box.children].filter((el) => el.classList.contains('o'));
      if (keyed.every(({ k }, i) => current[i] === k.el)) continue;
      const focused = document.activeElement;
      for (const { k } of keyed) box.append(k.el);
      if (focused && focused !== document.activeElement && box.contains(focused)) focused.focus({ preventScroll: true });
    }
    this.reorder.clear();
  }

  reset(screen) {
    this.stage.replaceChildren();
    this.nodes.clear();
    this.fieldOf.clear();
    this.unfitted.clear();
    this.toggles.clear();
    this.roots = [];
    this.musicNodes.clear();
    this.modals.clear();
    this.topModal = null;
    this.inert = [];
    this.bottle = null;
    this.lists.clear();
    this.reorder.clear();
    this.screen = screen;
    this.stage.dataset.screen = screen;
    if (this.onScreen) this.onScreen(screen);
  }

  // A created entry with the defaults of what it leaves out, in the engine's order.
  withDefaults(c) {
    const d = this.defaults;
    return Object.assign({}, d.object, ...(c.parts || []).map((p) => d.parts[p]), c);
  }

  create(entry) {
    const c = this.withDefaults(entry);
    const parts = new Set(c.parts);
    let el;
    if (parts.has('input')) {
      el = document.createElement(c.multiline ? 'textarea' : 'input');
      if (!c.multiline) el.type = 'text';
      el.className = 'o o-input';
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.dataset.most = c.maxLength ?? 200;
      el.enterKeyHint = 'enter';
    } else if (parts.has('button')) {
      el = document.createElement('button');
      el.type = 'button';
      el.className = 'o o-button';
    } else {
      el = document.createElement('div');
      el.className = 'o';
    }
    let classes = el.className;
    for (const w of c.style.split(/\s+/)) if (w) classes += ` s-${w}`;
    el.className = classes;
    // What a screen reader meets: titles are headings; marks and chips that only repeat what
    // a control says are not read; a switch is a switch.
    if (/\bheading\b/.test(c.style)) el.setAttribute('aria-level', '2');
    if (/\b(check|aside)\b/.test(c.style)) el.setAttribute('aria-hidden', 'true');
    if (/\bswitch\b/.test(c.style)) el.setAttribute('role', 'switch');
    el.dataset.id = c.id;
    el.dataset.name = c.name;
    if (c.tag) el.dataset.tag = c.tag;
    if (parts.has('animator')) {
      // A one-off animation that has run stays run: showing its element again (the next
      // turn's score popup) must not replay the last one.
      el.addEventListener('animationend', (e) => { if (e.target === el) el.classList.add('played'); });
    }
    const node = {
      id: c.id, el, name: c.name, style: c.style, parts, kids: [],
      parent: c.parent ? this.nodes.get(c.parent) : null,
      active: true, size: [100, 100], position: [0, 0], rotation: 0, scale: [1, 1],
      text: '', anim: null, clip: c.clip || '',
    };
    if (parts.has('label') && !parts.has('input')) {
      node.textEl = document.createElement('span');
      node.textEl.className = 't';
      if (OWN_TEXT.test(c.style)) node.textEl.dir = 'auto';
      el.append(node.textEl);
    }
    if (parts.has('picture')) {
      node.img = document.createElement('img');
      node.img.alt = '';
      node.img.draggable = false;
      node.img.decoding = 'async';
      el.append(node.img);
    }
    if (parts.has('sound') && node.clip === 'music') this.musicNodes.add(node);
    if (c.span) this.swipeable(node, c.span);
    if (/\b(toggle|switch)\b/.test(c.style)) this.toggles.add(node);
    if (/\bturn-header\b/.test(c.style)) this.turnHeader = node;
    if (/\blive-who\b/.test(c.style)) this.who = node;
    if (/\bseat\b/.test(c.style)) {
      node.said = document.createElement('span');
      node.said.className = 'sr-only';
      el.append(node.said);
    }
    if (c.submit) {
      node.submit = c.submit;
      this.fieldOf.set(c.submit, node);
    }
    // Every panel holds the taps and the keyboard while it shows, but the game's own cards
    // (the countdown and the prompt), which sit on the table beside the top bar. A panel is a
    // dialog named by its title.
    if (/\bpanel\b/.test(c.style) && !/\b(prompt|countdown)\b/.test(c.style)) {
      this.modals.add(node);
      this.relabel = true;
      el.setAttribute('role', 'dialog');
      el.setAttribute('aria-modal', 'true');
    }
    // The bottle: its turns are eased between engine frames.
    if (/\bspinner\b/.test(c.style)) {
      this.bottle = { node, from: c.rotation, to: c.rotation };
      el.classList.add('bottle');
    }
    if (/\blist\b/.test(c.style)) this.watchList(node);
    // A row of a list, and what lies in it, belong to that row; the row enters the page once
    // it is near the list's view (windowList).
    node.row = !node.parent ? null : this.lists.has(node.parent) ? node : node.parent.row;
    this.nodes.set(c.id, node);
    const siblings = node.parent ? node.parent.kids : this.roots;
    // A full snapshot leaves the index out: each object comes after its siblings so far.
    const index = Math.min(c.index ?? siblings.length, siblings.length);
    const after = siblings[index];
    siblings.splice(index, 0, node);
    if (node.row === node) {
      node.inView = false;
      this.listsDue = true;
    } else {
      (node.parent ? node.parent.el : this.building || this.stage).insertBefore(el, after ? after.el : null);
    }
    this.reorder.add(node.parent);
    this.change(c, true);
  }

  destroy(id) {
    const node = this.nodes.get(id);
    if (!node) return;
    const forget = (n) => {
      this.nodes.delete(n.id);
      this.musicNodes.delete(n);
      this.modals.delete(n);
      this.lists.delete(n);
      if (this.topModal === n) this.topModal = undefined;
      if (this.bottle && this.bottle.node === n) this.bottle = null;
      n.kids.forEach(forget);
    };
    forget(node);
    if (node.row === node) this.listsDue = true;
    const siblings = node.parent ? node.parent.kids : this.roots;
    const i = siblings.indexOf(node);
    if (i >= 0) siblings.splice(i, 1);
    node.el.remove();
    this.reorder.add(node.parent);
  }

  // Applies a created entry or a change: the applier of every key it carries, in the order
  // the engine wrote them, then what follows from them (placing, naming, fitting).
  change(c, creating = false) {
    const node = this.nodes.get(c.id);
    if (!node) return;
    const due = { place: creating, name: creating, fit: false, order: false };
    for (const k in c) APPLY[k]?.call(this, node, c[k], creating, due);
    if (due.order && !creating) this.reorder.add(node.parent);
    if (due.name && node.parts.has('button')) this.nameButton(node);
    // A row outside the page is placed when it comes in: an add that moves every row of a
    // long list touches only the rows near the view.
    if (due.place && node.row === node && !node.inView) node.placeDue = true;
    else if (due.place) this.place(node);
    if (due.fit && node.textEl) this.refit(node);
    if (due.shown) this.refitInside(node);
    if ((due.place || due.shown || 'active' in c) && (node.row === node || this.lists.has(node) || due.shown)) {
      this.listsDue = true;
    }
  }

  refit(node) {
    this.unfitted.add(node);
    this.fitDue = true;
  }

  // Every text fitted again, now for what shows and later for the rest.
  refitAll() {
    for (const node of this.nodes.values()) if (node.textEl) this.refit(node);
    this.fitShown();
  }

  // Texts shown anew (a panel opening) are fitted again: a hidden box has no size to fit.
  refitInside(node) {
    if (node.textEl) this.refit(node);
    for (const k of node.kids) if (k.active) this.refitInside(k);
  }

  // Fits every changed text that shows; the others wait until they show, which only a feed
  // that shows something can bring (a spin's frames, which only turn the bottle, cost nothing).
  fitShown() {
    if (!this.fitDue) return;
    this.fitDue = false;
    const due = [];
    for (const node of this.unfitted) {
      if (!this.nodes.has(node.id)) { this.unfitted.delete(node); continue; }
      if (!this.shown(node)) continue;
      if (node.row && !node.row.inView) continue;  // fitted once its row is in the page
      this.unfitted.delete(node);
      due.push(node);
    }
    this.fitTexts(due);
  }

  // A list may hold thousands of rows (an own list after a few imported links). A short one
  // is in the page whole; of a longer one only the rows in its view and a view's height
  // either side are, in the game's order; the others wait outside it with every change
  // applied, and come in (placed and fitted then) as a scroll brings them near. The page so
  // lays out and styles a few dozen rows, whatever the list holds.
  watchList(list) {
    this.lists.add(list);
    const holder = list.parent;
    if (!holder || !/\bscroll\b/.test(holder.style)) return;
    holder.el.addEventListener('scroll', () => this.windowListsSoon(), { passive: true });
  }

  windowListsSoon() {
    this.listsDue = true;
    if (this.windowing) return;
    this.windowing = requestAnimationFrame(() => {
      this.windowing = 0;
      this.windowLists();
      this.fitShown();
    });
  }

  windowLists() {
    if (!this.listsDue) return;
    this.listsDue = false;
    for (const list of this.lists) if (this.nodes.get(list.id) === list) this.windowList(list);
  }

  windowList(list) {
    const holder = list.parent;
    const scroller = holder && /\bscroll\b/.test(holder.style) ? holder.el : null;
    const top = scroller ? scroller.scrollTop : 0;
    const height = scroller ? scroller.clientHeight || holder.size[1] : Infinity;
    const whole = list.kids.length <= WHOLE_LIST_ROWS;
    const from = top - height;
    const to = top + 2 * height;
    const near = [];
    for (const row of list.kids) {
      // A row's centre, from the list's top edge.
      const centre = list.size[1] / 2 - row.position[1];
      const half = row.size[1] / 2;
      if (whole || (row.active && centre + half >= from && centre - half <= to)) {
        near.push(row);
      } else if (row.inView) {
        row.inView = false;
        row.el.remove();
      }
    }
    let before = list.el.firstChild;
    for (const row of near) {
      if (row.placeDue) {
        row.placeDue = false;
        this.place(row);
      }
      if (before !== row.el) list.el.insertBefore(row.el, before);
      before = row.el.nextSibling;
      if (!row.inView) {
        row.inView = true;
        this.refitInside(row);
      }
    }
    // What is left after the rows in order is no row near the view.
    while (before) {
      const next = before.nextSibling;
      const node = this.nodes.get(Number(before.dataset.id));
      if (node && node.row === node) {
        node.inView = false;
        before.remove();
      }
      before = next;
    }
  }

  // Logical space to the stage: centre origin, y up, degrees counter-clockwise.
  place(node) {
    const [pw, ph] = node.parent ? node.parent.size : [STAGE_W, STAGE_H];
    const s = node.el.style;
    s.left = `${pw / 2 + node.position[0]}px`;
    s.top = `${ph / 2 - node.position[1]}px`;
    s.width = `${node.size[0]}px`;
    s.height = `${node.size[1]}px`;
    this.turn(node);
  }

  turn(node) {
    const rot = this.bottle && this.bottle.node === node ? (this.bottle.shown ?? node.rotation) : node.rotation;
    node.el.style.transform = `translate(-50%,-50%) rotate(${-rot}deg) scale(${node.scale[0]},${node.scale[1]})`;
  }

  // A text that does not fit its box first wraps (a caption to two lines, a name too), then
  // takes a smaller font, down to 40 % of its own; it is never cut short on a button. The
  // texts are fitted together, each round trying every text's next size and then measuring
  // them all: the page is laid out once a round, not once a text (a new screen has hundreds).
  fitTexts(nodes) {
    const todo = [];
    for (const node of nodes) {
      const el = node.el;
      // Only what an earlier fit changed is undone.
      if (el.style.fontSize) el.style.fontSize = '';
      if (el.classList.contains('wrap')) el.classList.remove('wrap');
      if (node.text && el.isConnected) todo.push(node);
    }
    // A caption takes at most two lines, and so does a name on its seat; words are never
    // broken (a seat's name may be, then ends in an ellipsis).
    const seat = (node) => /\bseat-name\b/.test(node.style);
    const over = (node) => {
      const { el, textEl: t, parts } = node;
      const lines = parts.has('button') || seat(node) ? 2 : Infinity;
      return t.scrollWidth > t.clientWidth + 1 || t.offsetHeight > el.clientHeight + 1 ||
        t.offsetHeight > lines * 1.3 * parseFloat(getComputedStyle(t).fontSize);
    };
    const wrapped = todo.filter(over);
    for (const node of wrapped) node.el.classList.add('wrap');
    // Never smaller than can be read: 9 CSS px, 11 for a name on the table.
    const k = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--k')) || 1;
    const shrink = wrapped.filter(over).map((node) => {
      const size = parseFloat(getComputedStyle(node.el).fontSize) || 46;
      return { node, lo: Math.min(size, Math.max(size * 0.4, (seat(node) ? 11 : 9) / k)), hi: size, mid: 0 };
    });
    for (let i = 0; i < 7 && shrink.length; i++) {
      for (const f of shrink) {
        f.mid = (f.lo + f.hi) / 2;
        f.node.el.style.fontSize = `${f.mid.toFixed(1)}px`;
      }
      for (const f of shrink) if (over(f.node)) f.hi = f.mid; else f.lo = f.mid;
    }
    for (const f of shrink) f.node.el.style.fontSize = `${f.lo.toFixed(1)}px`;
  }

  // After the engine's frames of one animation frame, whether or not they changed anything:
  // frames that left the bottle where it was make it rest on their angle, with nothing left
  // to ease, until it turns again.
  stepped() {
    const b = this.bottle;
    if (!b) return;
    if (!b.turned) b.from = b.to;
    b.turned = false;
  }

  // The bottle between two engine frames: `alpha` 0 shows the previous frame, 1 the last.
  drawBottle(alpha) {
    const b = this.bottle;
    if (!b) return;
    const a = Math.max(0, Math.min(1, alpha));
    const shown = b.from + shortestTurn(b.from, b.to) * a;
    if (shown === b.shown) return;
    b.shown = shown;
    this.turn(b.node);
  }

  animate(node, anim) {
    const el = node.el;
    const before = node.anim;
    node.anim = anim;
    el.dataset.anim = anim.state;
    el.classList.toggle('anim-playing', anim.playing);
    el.dataset.params = Object.entries(anim.params).filter(([, v]) => v)
      .map(([k]) => k.replace(/\s+/g, '_')).join(' ');
    if (before && anim.plays !== before.plays && anim.playing) {
      // Replaying a state restarts its animation.
      el.classList.remove('anim-playing', 'played');
      void el.offsetWidth;
      el.classList.add('anim-playing');
    }
  }

  entered(node) {
    const el = node.el;
    this.relabel = true;
    // A card that asks something is read as whose turn it is and its question.
    if (/\blive-card\b/.test(node.style)) {
      const title = titleOf(node);
      const who = (this.who && this.who.text.trim()) || (this.turnHeader && this.turnHeader.text.trim());
      if (title) this.announce(who ? `${who}: ${title.text}` : title.text, false);
    }
    if (!/\b(panel|banner|popup|start)\b/.test(node.style)) return;
    el.classList.remove('entering');
    void el.offsetWidth;
    el.classList.add('entering');
  }

  // A button's accessible name: what the game says for it (in its language), with the row's
  // entry for a row's delete button; else its caption; else the title it is laid over.
  nameButton(node) {
    const el = node.el;
    if (node.spoken) {
      const entry = /\bdelete\b/.test(node.style) && node.parent && node.parent.text;
      el.setAttribute('aria-label', entry ? `${node.spoken} ${entry}` : node.spoken);
      return;
    }
    if (node.text && node.text.trim()) {
      el.removeAttribute('aria-label');
      return;
    }
    // A button laid over a title (a mode entry) takes the title's words.
    const siblings = node.parent ? node.parent.kids : [];
    const titled = siblings.find((n) => n !== node && n.text && n.text.trim());
    const handler = (el.dataset.handler || '').split(' ')[0];
    const name = titled ? titled.text : (handler.split('.')[1] || node.name).replace(/([a-z])([A-Z])/g, '$1 $2');
    el.setAttribute('aria-label', name);
  }

  // "Anna, points: 0": what a reader hears for a seat, in place of its two labels.
  nameSeat(seat) {
    const [name, points] = ['seat-name', 'seat-points'].map((w) =>
      seat.kids.find((k) => new RegExp(`\\b${w}\\b`).test(k.style)));
    if (!seat.said || !name) return;
    for (const k of [name, points]) if (k) k.el.setAttribute('aria-hidden', 'true');
    seat.said.textContent = name.text && points
      ? this.uiText('a11y.seat').replace('{name}', name.text).replace('{points}', points.text)
      : name.text;
  }

  shown(node) {
    for (let n = node; n; n = n.parent) if (!n.active) return false;
    return true;
  }

  updateMusic() {
    let on = false;
    for (const n of this.musicNodes) if (this.shown(n)) on = true;
    this.sounds.music(on);
  }

  find(name) {
    for (const n of this.nodes.values()) if (n.name === name) return n;
    return null;
  }
}
