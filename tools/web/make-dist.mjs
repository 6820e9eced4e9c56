// Assembles the static site: the page and its files from web/ (scripts and styles minified),
// the compiled module, the capture library and the bundled QR code encoder, the icons, and the service worker with
// the versioned list of every file it precaches.
//   node make-dist.mjs --web web --module build/wasm/web --out dist
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const args = Object.fromEntries(process.argv.slice(2).reduce((a, v, i, all) =>
  (v.startsWith('--') ? [...a, [v.slice(2), all[i + 1]]] : a), []));
const { web, module: moduleDir, out, data } = args;
if (!web || !moduleDir || !out || !data) {
  console.error('usage: node make-dist.mjs --web DIR --module DIR --data DIR --out DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));

function copyTree(from, to) {
  mkdirSync(to, { recursive: true });
  for (const name of readdirSync(from)) {
    const src = join(from, name);
    if (statSync(src).isDirectory()) copyTree(src, join(to, name));
    else copyFileSync(src, join(to, name));
  }
}

// Icons take a second or two to draw: keep them while their drawing has not changed.
const iconsKeep = join(moduleDir, 'icons');
const iconScript = join(here, 'make-icons.mjs');
if (!existsSync(join(iconsKeep, 'icon-maskable-512.png')) ||
    statSync(iconScript).mtimeMs > statSync(join(iconsKeep, 'icon-maskable-512.png')).mtimeMs) {
  execFileSync(process.execPath, [iconScript, iconsKeep], { stdio: 'inherit' });
}

const capture = join(web, 'node_modules', 'modern-screenshot', 'dist', 'index.mjs');
if (!existsSync(capture)) {
  console.error(`make-dist: ${capture} is missing; run "npm ci" in ${web}`);
  process.exit(1);
}

// The QR code library, loaded by the page when it first shows a code. Only its encoder: the
// page draws the modules itself.
const qrcodeDir = join(web, 'node_modules', 'qrcode');
if (!existsSync(join(qrcodeDir, 'lib', 'core', 'qrcode.js'))) {
  console.error(`make-dist: ${qrcodeDir} is missing; run "npm ci" in ${web}`);
  process.exit(1);
}

// The page's scripts and styles go out minified (the first visit is most of the download a
// player waits for); web/ keeps the readable sources.
const esbuildEntry = join(web, 'node_modules', 'esbuild', 'lib', 'main.js');
if (!existsSync(esbuildEntry)) {
  console.error(`make-dist: ${esbuildEntry} is missing; run "npm ci" in ${web}`);
  process.exit(1);
}
const { buildSync, transformSync } = (await import(esbuildEntry)).default;
function minifyTree(dir, loader) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) { minifyTree(p, loader); continue; }
    if (!name.endsWith(`.${loader}`)) continue;
    const { code } = transformSync(readFileSync(p, 'utf8'), { loader, minify: true, legalComments: 'none' });
    writeFileSync(p, code);
  }
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
for (const f of ['index.html', 'manifest.webmanifest']) copyFileSync(join(web, f), join(out, f));
for (const d of ['js', 'css', 'assets']) copyTree(join(web, d), join(out, d));
minifyTree(join(out, 'js'), 'js');
minifyTree(join(out, 'css'), 'css');
copyTree(iconsKeep, join(out, 'icons'));
mkdirSync(join(out, 'vendor'), { recursive: true });
copyFileSync(capture, join(out, 'vendor', 'modern-screenshot.mjs'));
copyFileSync(join(web, 'node_modules', 'modern-screenshot', 'LICENSE'), join(out, 'vendor', 'modern-screenshot.LICENSE.txt'));
// The QR code encoder is published as CommonJS: esbuild bundles it into one minified ES
// module whose default export is the package's exports.
buildSync({
  entryPoints: [join(qrcodeDir, 'lib', 'core', 'qrcode.js')],
  outfile: join(out, 'vendor', 'qrcode.mjs'),
  bundle: true, format: 'esm', minify: true, legalComments: 'none', platform: 'browser', logLevel: 'warning',
});
copyFileSync(join(qrcodeDir, 'license'), join(out, 'vendor', 'qrcode.LICENSE.txt'));
copyFileSync(join(moduleDir, 'pelunix.wasm'), join(out, 'pelunix.wasm'));
// Emscripten's loader comes only whitespace-trimmed (there is no closure compiler here):
// esbuild shortens its names too. It reaches the module's exports by their quoted names only.
writeFileSync(join(out, 'pelunix.js'), transformSync(readFileSync(join(moduleDir, 'pelunix.js'), 'utf8'),
  { loader: 'js', format: 'esm', minify: true, legalComments: 'none' }).code);

// Two content packs a language: its interface texts (content/<code>.texts.txt, small: the
// page fetches them beside the module, as the first frame needs them) and its prompts,
// presets and rewards (content/<code>.txt, fetched once the first frame is drawn, while the
// splash shows). A list's language shows
// in its name (retosIngleD: English; retosD, without a language part: Spanish) or in a
// ".<code>." part; every file belongs to exactly one pack.
// The codes and list parts follow the game's Language list (src/core/language.cpp and
// src/content/catalogue.cpp), in its order.
const LANGUAGES = ['es', 'en', 'pt', 'fr', 'it', 'id', 'ru', 'de', 'tr', 'pl', 'ja', 'ar'];
const LIST_PARTS = [['Ingle', 'en'], ['Portugues', 'pt'], ['Frances', 'fr'], ['Italioano', 'it'],
  ['Italiano', 'it'], ['Indone', 'id'], ['Ruso', 'ru'], ['Aleman', 'de'], ['Turco', 'tr'],
  ['Polaco', 'pl'], ['Japones', 'ja'], ['Arabe', 'ar']];
const CODE_PART = new RegExp(`(?:^texts\\/|\\.)(${LANGUAGES.join('|')})(?:\\.|\\.txt$)`);
function languageOf(path) {
  const m = path.match(CODE_PART);
  if (m) return m[1];
  const list = path.match(/^(?:catalogue|couples)\/(?:retos|verdades)(.*)\.txt$/);
  if (!list) return null;
  for (const [part, code] of LIST_PARTS) if (list[1].startsWith(part)) return code;
  // Spanish lists have no language part: the mode follows the kind at once. Anything else is
  // a language this table does not know yet, whose lists must not land in the Spanish pack.
  return /^(?:Suave|D|A|Locos|C|Picantes|Picates|S)$/.test(list[1]) ? 'es' : null;
}
const packs = Object.fromEntries(LANGUAGES.map((l) => [l, []]));
(function collect(dir) {
  for (const name of readdirSync(dir).sort()) {
    const p = join(dir, name);
    const rel = relative(data, p).split('\\').join('/');
    if (statSync(p).isDirectory()) { if (rel !== 'checks') collect(p); continue; }
    if (!rel.endsWith('.txt')) continue;
    const lang = languageOf(rel);
    if (!lang) throw new Error(`make-dist: ${rel} belongs to no language pack`);
    packs[lang].push(rel);
  }
})(data);
mkdirSync(join(out, 'content'), { recursive: true });
function writePack(name, paths) {
  const parts = [Buffer.from('PELUNIX-PACK 1\n')];
  for (const rel of paths) {
    const bytes = readFileSync(join(data, rel));
    parts.push(Buffer.from(`${rel}\n${bytes.length}\n`), bytes);
  }
  writeFileSync(join(out, 'content', name), Buffer.concat(parts));
}
for (const [lang, paths] of Object.entries(packs)) {
  const texts = (rel) => rel.startsWith('texts/');
  writePack(`${lang}.texts.txt`, paths.filter(texts));
  writePack(`${lang}.txt`, paths.filter((rel) => !texts(rel)));
}

// Every file, in a stable order; the version is a digest of them all.
const files = [];
(function list(dir) {
  for (const name of readdirSync(dir).sort()) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) list(p);
    else files.push(relative(out, p).split('\\').join('/'));
  }
})(out);
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(out, f)));
const version = hash.digest('hex').slice(0, 12);
// The language packs are kept by the service worker as they are fetched, not all at install.
const precache = ['./', ...files.filter((f) => !f.endsWith('.LICENSE.txt') && f !== 'index.html' && !f.startsWith('content/'))];
// Compressed copies for servers that send them compressed (pelunix-serve does, Brotli to a
// browser that takes it and gzip to the others): the module, its loader, the scripts, styles,
// pictures, the language packs and the page itself (the server looks for a copy of every
// type it marks compressed), compressed once here rather than on every request.
for (const f of files.filter((f) => f === 'pelunix.wasm' || (f !== 'sw.js' && /\.(html|js|mjs|css|svg|txt|webmanifest)$/.test(f)))) {
  const bytes = readFileSync(join(out, f));
  writeFileSync(join(out, `${f}.gz`), gzipSync(bytes, { level: 9 }));
  writeFileSync(join(out, `${f}.br`), brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_MODE]: f.endsWith('.wasm') ? constants.BROTLI_MODE_GENERIC : constants.BROTLI_MODE_TEXT,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
const sw = readFileSync(join(web, 'sw.js'), 'utf8')
  .replace('__PELUNIX_VERSION__', version)
  .replace('__PELUNIX_FILES__', JSON.stringify(precache, null, 2));
writeFileSync(join(out, 'sw.js'), sw);
writeFileSync(join(out, 'version.txt'), `${version}\n`);
console.log(`dist: ${files.length + 2} files, version ${version}`);
