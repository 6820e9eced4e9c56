// Figures of the static server on 127.0.0.1 (it needs build/serve/pelunix-serve and nothing
// else): how long a visitor waits while slow clients drip their requests, and the feedback
// endpoint under a flood of reports from many loopback addresses (127.0.x.y), with the
// server's memory before and after. It prints figures and never fails on a time.
//   node bench/serve/figures.mjs [SLOW_CLIENTS] [ADDRESSES]
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { SERVE_BIN, serve } from '../../tests/web/harness.mjs';

const slowCount = Number(process.argv[2] || 100);
const addresses = Number(process.argv[3] || 400);
const work = mkdtempSync(join(tmpdir(), 'pelunix-serve-figures-'));
const site = join(work, 'site');
mkdirSync(site);
writeFileSync(join(site, 'index.html'), '<!doctype html><title>Pelunix</title>');
const reports = join(work, 'feedback.sqlite');
const server = await serve({ dir: site, args: ['--feedback', reports] });
try {
  const rssKb = () => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${server.pid}/status`, 'utf8'))[1]);

  // Slow clients: each sends a byte a second of a request that never ends.
  const sockets = [];
  for (let i = 0; i < slowCount; i++) {
    const s = connect(server.port, '127.0.0.1');
    s.on('error', () => {});
    sockets.push(s);
  }
  const drip = setInterval(() => { for (const s of sockets) if (!s.destroyed) s.write('G'); }, 1000);
  await new Promise((ok) => setTimeout(ok, 1500));
  const visits = [];
  for (let i = 0; i < 5; i++) {
    const t0 = performance.now();
    await (await fetch(server.url)).text();
    visits.push(performance.now() - t0);
  }
  clearInterval(drip);
  for (const s of sockets) s.destroy();
  console.log(`slow clients held: ${slowCount}; a visitor waited ${visits.map((v) => v.toFixed(0)).join(', ')} ms`);

  // The flood: five reports from each address (its whole minute's share) and one more.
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
    for (const status of await Promise.all(batch)) counts[status] = (counts[status] || 0) + 1;
  }
  const seconds = (performance.now() - t0) / 1000;
  const kept = execFileSync(SERVE_BIN, ['--list-feedback', reports], { encoding: 'utf8', maxBuffer: 1 << 30 })
    .split('\n').filter(Boolean).length;
  console.log(`flood: ${addresses * 6} reports of 8 KB from ${addresses} addresses in ${seconds.toFixed(1)} s; ` +
    `answers ${JSON.stringify(counts)}; kept ${kept}; server memory ${before} -> ${rssKb()} KB`);
} finally {
  await server.stop();
  rmSync(work, { recursive: true, force: true });
}
