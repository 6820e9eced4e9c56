// How long a shared list's link gets and which QR code it needs, for lists of 20, 50 and 200
// entries taken from the game's own catalogue (half truths, half dares), in English and in
// Russian (two bytes a letter). The link is measured as the page makes it: the plain frame,
// and deflated the way the page's CompressionStream('deflate-raw') does when that is shorter.
//   node bench/web/share_link_figures.mjs
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync } from 'node:zlib';

import { packFragment } from '../../tests/web/flows.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(ROOT, 'web', 'package.json'));
const QRCode = require('qrcode');
const { scanImageData } = require('@undecaf/zbar-wasm');

// The code as the Share panel draws it on a 390-pixel-wide phone: 680 of the screen's 1080
// units, modules scaled sharp, at one and at three device pixels per CSS pixel; whether a
// barcode reader reads the picture back.
const ON_SCREEN = Math.round(680 * 390 / 1080);
async function readsAt(qr, text, dpr) {
  const n = qr.modules.size + 8;
  const w = ON_SCREEN * dpr;
  const data = new Uint8ClampedArray(w * w * 4).fill(255);
  for (let y = 0; y < w; y++) {
    for (let x = 0; x < w; x++) {
      const r = Math.floor((y * n) / w) - 4;
      const c = Math.floor((x * n) / w) - 4;
      if (r >= 0 && c >= 0 && r < qr.modules.size && c < qr.modules.size && qr.modules.get(r, c)) {
        const i = (y * w + x) * 4;
        data[i] = data[i + 1] = data[i + 2] = 0;
      }
    }
  }
  const found = await scanImageData({ data, width: w, height: w, colorSpace: 'srgb' });
  return found.some((f) => f.decode() === text);
}

const ADDRESS = 'https://pelunix.example.org/';  // an address as long as a real one's
const rows = (name) => readFileSync(join(ROOT, 'data', 'catalogue', `${name}.txt`), 'utf8')
  .split('\n').map((r) => r.trim()).filter((r) => r && [...r].length <= 140);

function squeezed(fragment) {
  const frame = Buffer.from(fragment.slice(5), 'base64url');
  const body = deflateRawSync(frame.subarray(1));
  if (body.length + 1 >= frame.length) return fragment;
  return `pack=${Buffer.concat([Buffer.from([frame[0] | 0x80]), body]).toString('base64url')}`;
}
async function code(link) {
  for (const level of ['M', 'L']) {
    let qr;
    try {
      qr = QRCode.create(link, { errorCorrectionLevel: level });
    } catch { continue; /* too long for this level */ }
    const px = (ON_SCREEN / (qr.modules.size + 8)).toFixed(2);
    const reads = [];
    for (const dpr of [1, 3]) reads.push(`${dpr}x ${(await readsAt(qr, link, dpr)) ? 'reads' : 'does not read'}`);
    return `version ${qr.version}-${level} (${qr.modules.size}×${qr.modules.size}, ${px} CSS px a module; ${reads.join(', ')})`;
  }
  return 'no QR code (over 2953 bytes)';
}

const lines = [];
for (const [lang, truths, dares] of [['en', 'verdadesIngleD', 'retosIngleD'], ['ru', 'verdadesRusoD', 'retosRusoD']]) {
  const t = rows(truths);
  const d = rows(dares);
  for (const n of [20, 50, 200]) {
    const fragment = packFragment(t.slice(0, n / 2), d.slice(0, n / 2));
    const plain = `${ADDRESS}#${fragment}`;
    const link = `${ADDRESS}#${squeezed(fragment)}`;
    const chars = [...t.slice(0, n / 2), ...d.slice(0, n / 2)].reduce((a, e) => a + [...e].length, 0);
    lines.push(`${lang} ${String(n).padStart(3)} entries (${chars} letters): plain ${plain.length} chars, ` +
      `deflated ${link.length} chars; ${await code(link)}`);
  }
}
console.log(lines.join('\n'));
