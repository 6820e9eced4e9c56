// What makes up the web module: links build/wasm's objects once more with function names
// kept (--profiling-funcs, the same flags otherwise), then prints the sections and the
// largest functions and source files by their code bytes. A function goes to the file that
// defines its class or namespace in src/ and web/wasm/ (found by name, so templates of the
// standard library count as "libc++", the C library's functions as "libc").
//   node bench/web/wasm-breakdown.mjs [N]     (after building the wasm preset; N: rows, 15)
import { execFileSync, execSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { brotliCompressSync } from 'node:zlib';

import { ROOT } from '../../tests/web/harness.mjs';

const top = Number(process.argv[2]) || 15;
// PELUNIX_WASM_BUILD=DIR: another build of the wasm preset (an earlier one, to compare).
const BUILD = process.env.PELUNIX_WASM_BUILD || join(ROOT, 'build', 'wasm');
const SOURCES = process.env.PELUNIX_WASM_BUILD ? join(BUILD, '..', '..') : ROOT;

// The module's link command, writing elsewhere with names kept.
function linkWithNames() {
  const dir = mkdtempSync(join(tmpdir(), 'pelunix-names-'));
  const cmd = execFileSync('ninja', ['-C', BUILD, '-t', 'commands', 'web/pelunix.js'], { encoding: 'utf8' })
    .trim().split('\n').pop().replace(/^: && /, '').replace(/ && :$/, '');
  const out = join(dir, 'pelunix.js');
  execSync(`${cmd.replace(' -o web/pelunix.js ', ` -o ${out} `)} --profiling-funcs`,
    { cwd: BUILD, stdio: 'inherit', env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  return join(dir, 'pelunix.wasm');
}

function leb(buf, at) {
  let v = 0, shift = 0, b;
  do { b = buf[at++]; v += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
  return [v, at];
}
const str = (buf, at) => {
  const [n, p] = leb(buf, at);
  return [buf.subarray(p, p + n).toString('utf8'), p + n];
};

// Sections by name, the code bytes of each function and its name.
function read(file) {
  const buf = readFileSync(file);
  const sections = [];
  let importedFns = 0;
  const bodies = [];
  const names = new Map();
  const NAMES = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start',
    'element', 'code', 'data', 'datacount'];
  for (let at = 8; at < buf.length;) {
    const id = buf[at];
    const [size, p] = leb(buf, at + 1);
    const end = p + size;
    let name = NAMES[id] || `#${id}`;
    if (id === 0) {
      const [custom, q] = str(buf, p);
      name = `custom "${custom}"`;
      if (custom === 'name') {
        for (let s = q; s < end;) {
          const sub = buf[s];
          const [len, r] = leb(buf, s + 1);
          if (sub === 1) {
            let [count, t] = leb(buf, r);
            for (let i = 0; i < count; i++) {
              let idx, n;
              [idx, t] = leb(buf, t);
              [n, t] = str(buf, t);
              names.set(idx, n);
            }
          }
          s = r + len;
        }
      }
    } else if (id === 2) {
      let [count, q] = leb(buf, p);
      for (let i = 0; i < count; i++) {
        let kind;
        [, q] = str(buf, q);
        [, q] = str(buf, q);
        kind = buf[q++];
        if (kind === 0) { [, q] = leb(buf, q); importedFns++; } else if (kind === 1) { q += 1; const f = buf[q++]; [, q] = leb(buf, q); if (f & 1) [, q] = leb(buf, q); } else if (kind === 2) { const f = buf[q++]; [, q] = leb(buf, q); if (f & 1) [, q] = leb(buf, q); } else if (kind === 3) { q += 2; }
      }
    } else if (id === 10) {
      let [count, q] = leb(buf, p);
      for (let i = 0; i < count; i++) {
        const [n, r] = leb(buf, q);
        bodies.push({ index: importedFns + i, bytes: n + (r - q), at: q });
        q = r + n;
      }
    }
    sections.push({ name, size: end - at });
    at = end;
  }
  return { size: buf.length, sections, functions: bodies.map((b) => ({ ...b, name: names.get(b.index) || `#${b.index}` })) };
}

// Where a class or namespace of ours is defined: "Foo::" -> the .cpp defining Foo's members.
function ownerFiles() {
  const owners = new Map();
  const walk = (d) => {
    for (const n of readdirSync(d)) {
      const p = join(d, n);
      if (statSync(p).isDirectory()) walk(p);
      else if (/\.cpp$/.test(n)) {
        const text = readFileSync(p, 'utf8');
        for (const m of text.matchAll(/^[^\s/#][^\n;]*?\b([A-Z]\w*)::~?\w+\(/gm)) if (!owners.has(m[1])) owners.set(m[1], relative(SOURCES, p));
        // Free functions: their names, so that a namespace's function finds its file.
        for (const m of text.matchAll(/^[A-Za-z][\w:<>,* &]*?\s[*&]?(\w+)\([^;]*\)\s*(?:const\s*)?\{/gm)) {
          if (!owners.has(`fn:${m[1]}`)) owners.set(`fn:${m[1]}`, relative(SOURCES, p));
        }
      }
    }
  };
  for (const d of ['src', 'web/wasm']) walk(join(SOURCES, d));
  return owners;
}

function fileOf(full, owners) {
  // Past a return type ("void pelunix::handler<...>(...)").
  const name = full.replace(/^(?:void|bool|int|unsigned int|auto|float|double|char) (?=pelunix::|std::)/, '');
  if (/^(std::|void std::|.*\bstd::__2::)/.test(name) && !/pelunix::/.test(name.split('(')[0])) return 'libc++';
  const head = name.split('(')[0].replace(/<.*>/g, '');
  const parts = head.split('::');
  if (parts[0] === 'pelunix') {
    for (let i = parts.length - 2; i >= 1; i--) {
      if (owners.has(parts[i])) return owners.get(parts[i]);
    }
    const fn = parts[parts.length - 1];
    if (owners.has(`fn:${fn}`)) return owners.get(`fn:${fn}`);
    return `pelunix (${parts.slice(0, 2).join('::')})`;
  }
  if (/^pelunix_/.test(name)) return 'web/wasm/app.cpp';
  if (/^(operator |__cxa|__cxx|__dynamic_cast|__gxx|typeinfo|vtable|.*type_info|__class_type_info|__si_class|__vmi)/.test(name)) return 'libc++abi';
  if (/^(dlmalloc|emmalloc|malloc|free|realloc|calloc|sbrk|memalign|posix_memalign|aligned_alloc)/.test(name)) return 'allocator';
  if (/^(std|__)/.test(name)) return 'libc++';
  return 'libc';
}

const file = process.argv[3] || linkWithNames();
const { size, sections, functions } = read(file);
const owners = ownerFiles();
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
console.log(`pelunix.wasm ${kb(size)} with names (${kb(brotliCompressSync(readFileSync(file)).length)} brotli); sections:`);
for (const s of sections.sort((a, b) => b.size - a.size)) console.log(`  ${s.name.padEnd(22)} ${kb(s.size)}`);
const code = functions.reduce((n, f) => n + f.bytes, 0);
console.log(`\nThe largest of ${functions.length} functions (code ${kb(code)}):`);
for (const f of [...functions].sort((a, b) => b.bytes - a.bytes).slice(0, top)) {
  console.log(`  ${String(f.bytes).padStart(7)}  ${f.name.length > 110 ? `${f.name.slice(0, 107)}...` : f.name}`);
}
const byFile = new Map();
for (const f of functions) {
  const k = fileOf(f.name, owners);
  const e = byFile.get(k) || { bytes: 0, count: 0 };
  e.bytes += f.bytes;
  e.count++;
  byFile.set(k, e);
}
console.log('\nBy source file:');
for (const [k, e] of [...byFile].sort((a, b) => b[1].bytes - a[1].bytes).slice(0, top)) {
  console.log(`  ${String(e.bytes).padStart(7)}  ${k} (${e.count} functions)`);
}
