// Draws the app icons (a green bottle on the game's table) into PNG files, with no image
// library: shapes are sampled 3 x 3 per pixel and written with zlib.
//   node make-icons.mjs OUT_DIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const CRC = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function crc32(buf) {
  let c = -1;
  for (const b of buf) c = CRC[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}
function png(size, rgba) {
  const raw = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    rgba.copy(raw, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const clamp = (v) => Math.max(0, Math.min(1, v));
function inRoundRect(x, y, cx, cy, hw, hh, r) {
  const dx = Math.max(Math.abs(x - cx) - (hw - r), 0);
  const dy = Math.max(Math.abs(y - cy) - (hh - r), 0);
  return dx * dx + dy * dy <= r * r;
}

// The colour at (x, y) in 0..1, or null outside the icon.
function shade(x, y, maskable) {
  if (!maskable && !inRoundRect(x, y, 0.5, 0.5, 0.5, 0.5, 0.22)) return null;
  const d = Math.hypot(x - 0.5, y - 0.42);
  let c = mix([58, 36, 110], [18, 13, 31], clamp(d / 0.75));
  // The table: felt with a wooden rim, scaled into the safe zone when maskable.
  const s = maskable ? 0.8 : 1;
  const tx = (x - 0.5) / s + 0.5, ty = (y - 0.5) / s + 0.5;
  const td = Math.hypot(tx - 0.5, ty - 0.5);
  if (td < 0.43) c = [92, 56, 35];
  if (td < 0.405) c = mix([30, 150, 138], [8, 56, 52], clamp(td / 0.405));
  if (td < 0.405) {
    const g = Math.hypot(tx - 0.42, ty - 0.33);
    c = mix(c, [255, 255, 255], 0.18 * clamp(1 - g / 0.25));
  }
  // The bottle, turned 35 degrees, neck up and to the right.
  const a = (35 * Math.PI) / 180;
  const px = tx - 0.5, py = ty - 0.5;
  const u = px * Math.cos(a) - py * Math.sin(a);
  const v = px * Math.sin(a) + py * Math.cos(a);
  let half = -1;
  if (u >= -0.3 && u <= 0.1) half = 0.095;
  else if (u > 0.1 && u <= 0.19) half = 0.095 - ((u - 0.1) / 0.09) * 0.06;
  else if (u > 0.19 && u <= 0.32) half = 0.035;
  const body = half > 0 && Math.abs(v) <= half &&
    (u > -0.25 || inRoundRect(u, v, -0.25, 0, 0.05, half, 0.045));
  if (body) {
    const t = (v + half) / (2 * half);
    c = mix([170, 245, 190], [6, 70, 34], clamp(t * 1.2));
    if (t > 0.18 && t < 0.32 && u > -0.26 && u < 0.16) c = mix(c, [255, 255, 255], 0.55);
  }
  if (u > 0.31 && u <= 0.37 && Math.abs(v) <= 0.045) c = [217, 178, 92];
  return c;
}

function draw(size, maskable) {
  const out = Buffer.alloc(size * size * 4);
  const n = 3;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      let r = 0, g = 0, b = 0, cover = 0;
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const c = shade((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size, maskable);
          if (!c) continue;
          r += c[0]; g += c[1]; b += c[2]; cover++;
        }
      }
      const i = (y * size + x) * 4;
      if (cover) {
        out[i] = r / cover; out[i + 1] = g / cover; out[i + 2] = b / cover;
        out[i + 3] = (255 * cover) / (n * n);
      }
    }
  }
  return png(size, out);
}

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node make-icons.mjs OUT_DIR');
  process.exit(2);
}
mkdirSync(dir, { recursive: true });
// The tab's icon, fetched with the page: small, so the first visit stays light (the large
// ones are fetched when the game is installed).
writeFileSync(join(dir, 'icon-48.png'), draw(48, false));
writeFileSync(join(dir, 'icon-192.png'), draw(192, false));
writeFileSync(join(dir, 'icon-512.png'), draw(512, false));
writeFileSync(join(dir, 'icon-maskable-512.png'), draw(512, true));
