// Figures of the static server on 127.0.0.1 (it needs build/serve/pelunix-serve and nothing
// else). It prints figures and never fails on a time:
//   - how long a visitor waits (median, p99, longest) while many connections hold the server:
//     slow-loris clients that drip a header byte a second, clients that connect and say
//     nothing, idle kept-alive connections, and clients that ask for a 4 MB file and never
//     read it (each reconnects when the server closes it),
//     with the server's memory (RSS) and threads;
//   - the server's memory while one connection floods it with headers;
//   - the feedback endpoint under a flood of reports from many loopback addresses
//     (127.0.x.y), with its rates and caps.
//   node bench/serve/figures.mjs [CONNECTIONS] [ADDRESSES]
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { SERVE_BIN, floodHeaders, serve } from '../../tests/web/harness.mjs';

const held = Number(process.argv[2] || 1000);
const addresses = Number(process.argv[3] || 400);
const PHASE_MS = 8000;
const work = mkdtempSync(join(tmpdir(), 'pelunix-serve-figures-'));
const site = join(work, 'site');
mkdirSync(site);
writeFileSync(join(site, 'index.html'), '<!doctype html><title>Pelunix</title>' + 'p'.repeat(20000));
// A file the size of a large module, for clients that ask for it and never read the answer.
writeFileSync(join(site, 'big.wasm'), Buffer.alloc(4 << 20, 1));
const reports = join(work, 'feedback.sqlite');
const server = await serve({ dir: site, args: ['--feedback', reports] });
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const status = () => readFileSync(`/proc/${server.pid}/status`, 'utf8');
const rssKb = () => Number(/VmRSS:\s+(\d+)/.exec(status())[1]);
const threads = () => Number(/Threads:\s+(\d+)/.exec(status())[1]);
const mb = (kb) => `${(kb / 1024).toFixed(1)} MB`;

// One visit on a new connection: the milliseconds until the whole page has arrived (30 s at
// most; a visit that fails or times out counts as its time so far, marked).
function visit() {
  return new Promise((resolve) => {
    const t0 = performance.now();
    const done = (ok) => resolve({ ms: performance.now() - t0, ok });
    const req = request({ host: '127.0.0.1', port: server.port, path: '/index.html', agent: false, timeout: 30000 },
      (res) => { res.resume(); res.on('end', () => done(res.statusCode === 200)); res.on('error', () => done(false)); });
    req.on('timeout', () => { req.destroy(); });
    req.on('error', () => done(false));
    req.end();
  });
}

// `count` connections that each behave as `kind` says, each opened again when the server
// closes it; stop() ends them.
function holdConnections(kind, count) {
  const sockets = new Set();
  let running = true;
  const open = () => {
    if (!running) return;
    const s = connect(server.port, '127.0.0.1');
    sockets.add(s);
    s.on('error', () => {});
    s.on('data', () => {});
    s.on('close', () => { sockets.delete(s); if (running) setTimeout(open, 50); });
    if (kind === 'idle') s.on('connect', () => s.write('GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n'));
    if (kind === 'slow-loris') s.on('connect', () => s.write('GET /index.html HTTP/1.1\r\nHost: x\r\nX-A: '));
    if (kind === 'never-reading') {
      s.on('connect', () => { s.write('GET /big.wasm HTTP/1.1\r\nHost: x\r\n\r\n'); s.pause(); });
      s.removeAllListeners('data');
    }
  };
  for (let i = 0; i < count; i++) open();
  const drip = kind === 'slow-loris'
    ? setInterval(() => { for (const s of sockets) if (!s.destroyed && s.writable) s.write('a'); }, 1000)
    : null;
  return { sockets, stop: () => { running = false; clearInterval(drip); for (const s of sockets) s.destroy(); } };
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

async function phase(kind, count = held) {
  const holder = kind === 'none' ? null : holdConnections(kind, count);
  await sleep(1000);
  let peakRss = rssKb();
  let peakThreads = threads();
  const watch = setInterval(() => { peakRss = Math.max(peakRss, rssKb()); peakThreads = Math.max(peakThreads, threads()); }, 100);
  const visits = [];
  const until = performance.now() + PHASE_MS;
  while (performance.now() < until) {
    visits.push(await visit());
    await sleep(100);
  }
  clearInterval(watch);
  const open = holder ? holder.sockets.size : 0;
  holder?.stop();
  const ms = visits.map((v) => v.ms).sort((a, b) => a - b);
  const failed = visits.filter((v) => !v.ok).length;
  console.log(`${kind === 'none' ? 'no other connections' : `${count} ${kind} connections (${open} open at the end)`}: ` +
    `${visits.length} visits, wait median ${quantile(ms, 0.5).toFixed(1)} ms, p99 ${quantile(ms, 0.99).toFixed(1)} ms, ` +
    `longest ${ms[ms.length - 1].toFixed(1)} ms${failed ? `, ${failed} failed` : ''}; ` +
    `server memory up to ${mb(peakRss)}, ${peakThreads} threads`);
  await sleep(2500);  // the server closes what is left
}

// One connection sending 8 KB header lines as fast as it can for `ms`.
async function headerFlood(ms) {
  const before = rssKb();
  let peak = before;
  const watch = setInterval(() => { peak = Math.max(peak, rssKb()); }, 50);
  const result = await floodHeaders(server.port, ms);
  clearInterval(watch);
  const answer = /^HTTP\/1\.[01] (\d{3}[^\r]*)/.exec(result.text)?.[1] || 'none';
  console.log(`header flood: ${(result.sent / 1e6).toFixed(1)} MB of headers sent in ${(result.ms / 1000).toFixed(1)} s; ` +
    `answer ${answer}; server memory ${mb(before)} -> peak ${mb(peak)}`);
}

async function feedbackFlood() {
  const before = rssKb();
  const post = (address, body) => new Promise((resolve) => {
    const req = request({ host: '127.0.0.1', port: server.port, path: '/feedback', method: 'POST',
      localAddress: address, agent: false,
      headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': Buffer.byteLength(body) } },
    (res) => { res.resume(); res.on('end', () => resolve(res.statusCode)); });
    req.on('error', () => resolve(0));
    req.end(body);
  });
  const counts = {};
  const t0 = performance.now();
  const message = '=&=' + 'x'.repeat(8000);
  for (let a = 0; a < addresses; a += 20) {
    const batch = [];
    for (let b = a; b < Math.min(a + 20, addresses); b++) {
      const address = `127.0.${1 + Math.floor(b / 250)}.${1 + (b % 250)}`;
      for (let k = 0; k < 6; k++) batch.push(post(address, message));
    }
    for (const s of await Promise.all(batch)) counts[s] = (counts[s] || 0) + 1;
  }
  const seconds = (performance.now() - t0) / 1000;
  const kept = execFileSync(SERVE_BIN, ['--list-feedback', reports], { encoding: 'utf8', maxBuffer: 1 << 30 })
    .split('\n').filter(Boolean).length;
  const fileKb = Math.round(readFileSync(reports).length / 1024);
  console.log(`feedback flood: ${addresses * 6} reports of 8 KB from ${addresses} addresses in ${seconds.toFixed(1)} s; ` +
    `answers ${JSON.stringify(counts)}; kept ${kept} (file ${fileKb} KB); server memory ${mb(before)} -> ${mb(rssKb())}`);
}

try {
  console.log(`pelunix-serve ${SERVE_BIN}: memory at start ${mb(rssKb())}, ${threads()} threads`);
  await headerFlood(4000);
  for (const kind of ['none', 'slow-loris', 'silent', 'idle']) await phase(kind);
  await phase('never-reading', 200);
  await feedbackFlood();
} finally {
  await server.stop();
  rmSync(work, { recursive: true, force: true });
}
