// The static server against hostile and slow clients, and the feedback endpoint, on
// 127.0.0.1 with a small folder of its own. Every client here is bounded in count and time.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { request as httpsRequest } from 'node:https';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { ROOT, SERVE_BIN, floodHeaders, serve } from './harness.mjs';

const work = mkdtempSync(join(tmpdir(), 'pelunix-serve-'));
const site = join(work, 'site');
const FILE = Buffer.alloc(100000, 7);
let server;
let reports;
let port;

before(async () => {
  mkdirSync(site);
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>Pelunix</title>');
  writeFileSync(join(site, 'big.bin'), FILE);
  mkdirSync(join(site, 'content'));
  writeFileSync(join(site, 'content', 'en.txt'), 'plain');
  writeFileSync(join(site, 'content', 'en.txt.gz'), gzipSync('the packed one'));
  writeFileSync(join(site, 'content', 'en.txt.br'), brotliCompressSync('the brotli one'));
  writeFileSync(join(work, 'secret.txt'), 'outside');
  writeFileSync(join(work, 'secret.txt.gz'), gzipSync('outside'));
  reports = join(work, 'feedback.sqlite');
  server = await serve({ dir: site, args: ['--feedback', reports] });
  port = server.port;
});
after(async () => {
  await server?.stop();
  rmSync(work, { recursive: true, force: true });
});

const url = (path) => `http://127.0.0.1:${port}${path}`;
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// A connection that sends `head` one byte every `everyMs`; resolves when the server ends it,
// with the time that took.
function slowClient(head, everyMs, giveUpMs) {
  return new Promise((resolve) => {
    const started = Date.now();
    const socket = connect(port, '127.0.0.1');
    let i = 0;
    const drip = setInterval(() => {
      if (i < head.length && !socket.destroyed) socket.write(head[i++]);
    }, everyMs);
    const finish = (closedByServer) => {
      clearInterval(drip);
      clearTimeout(limit);
      socket.destroy();
      resolve({ closedByServer, ms: Date.now() - started });
    };
    const limit = setTimeout(() => finish(false), giveUpMs);
    socket.on('data', () => {});
    socket.on('close', () => finish(true));
    socket.on('error', () => {});
  });
}

function post(body, { type = 'application/x-www-form-urlencoded', chunked = false } = {}) {
  return new Promise((resolve, reject) => {
    const headers = { 'Content-Type': type };
    if (!chunked) headers['Content-Length'] = Buffer.byteLength(body);
    const req = request(url('/feedback'), { method: 'POST', headers, agent: false }, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    });
    req.on('error', reject);
    if (chunked) {
      for (let i = 0; i < body.length; i += 4096) req.write(body.slice(i, i + 4096));
    } else {
      req.write(body);
    }
    req.end();
  });
}

const listed = (file) =>
  execFileSync(SERVE_BIN, ['--list-feedback', file], { encoding: 'utf8' })
    .split('\n').filter(Boolean).map((l) => JSON.parse(l));

test('slow clients are dropped by the request deadline and never keep a visitor waiting', async () => {
  // More slow clients than the server has workers, each sending a byte a second: without a
  // deadline for the whole request each would hold its worker for hours.
  const head = 'GET /index.html HTTP/1.1\r\nHost: x\r\nX-Pad: ' + 'a'.repeat(4000);
  const slow = Array.from({ length: 80 }, () => slowClient(head, 1000, 20000));
  await sleep(300);
  const t0 = Date.now();
  const res = await fetch(url('/index.html'));
  assert.equal(res.status, 200);
  await res.text();
  const visitorMs = Date.now() - t0;
  const ends = await Promise.all(slow);
  assert.ok(ends.every((e) => e.closedByServer), 'every slow client is closed by the server');
  const longest = Math.max(...ends.map((e) => e.ms));
  // Five seconds for a request; those that wait for a worker get theirs after the first ones.
  assert.ok(longest < 15000, `the last slow client was held ${longest} ms`);
  assert.ok(visitorMs < longest, `the visitor (${visitorMs} ms) did not wait for them all`);
});

test('a few slow clients leave every worker free for visitors', async () => {
  const slow = Array.from({ length: 14 }, () => slowClient('GET / HTTP/1.1\r\n', 3000, 20000));
  await sleep(300);
  const t0 = Date.now();
  for (let i = 0; i < 5; i++) assert.equal((await fetch(url('/'))).status, 200);
  const ms = Date.now() - t0;
  const ends = await Promise.all(slow);
  assert.ok(ends.every((e) => e.closedByServer && e.ms < 8000), JSON.stringify(ends));
  assert.ok(ms < 2500, `five visits took ${ms} ms next to 14 slow clients`);
});

test('an idle kept-alive connection is closed after a short wait', async () => {
  const ends = await new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    let answered = 0;
    socket.on('data', () => { answered = answered || Date.now(); });
    socket.on('close', () => resolve({ answered, closed: Date.now() }));
    socket.write('GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n');
    setTimeout(() => socket.destroy(), 10000);
  });
  assert.ok(ends.answered > 0);
  const idle = ends.closed - ends.answered;
  assert.ok(idle >= 1500 && idle < 5000, `closed after ${idle} ms of idling`);
});

test('many or overlapping ranges get the whole file once; a few apart get their parts', async () => {
  const cases = [
    { range: Array(200).fill('0-99999').join(','), status: 200, length: FILE.length },
    { range: '0-9,5-29', status: 200, length: FILE.length },
    { range: '0-9,20-29,40-49,60-69,80-89', status: 200, length: FILE.length },
    { range: '0-9,-500', status: 200, length: FILE.length },
    { range: '500-,0-9', status: 200, length: FILE.length },
    { range: '10-19', status: 206, length: 10 },
    { range: '0-9,20-29', status: 206 },
    { range: '200000-300000', status: 416 },
  ];
  for (const c of cases) {
    const res = await fetch(url('/big.bin'), { headers: { Range: `bytes=${c.range}` } });
    const body = Buffer.from(await res.arrayBuffer());
    const what = `Range ${c.range.slice(0, 40)}`;
    assert.equal(res.status, c.status, what);
    if (c.length !== undefined) assert.equal(body.length, c.length, what);
    if (c.status === 206 && c.length === undefined) {
      assert.match(res.headers.get('content-type'), /^multipart\/byteranges/, what);
      assert.ok(body.length < 1000, what);
    }
  }
});

test('control characters in a path are refused with 400', async () => {
  for (const path of ['/index.html%00.txt', '/index.html%00', '/%01', '/index%0A.html', '/a%1Fb', '/x%7F']) {
    const res = await fetch(url(path));
    assert.equal(res.status, 400, path);
    assert.doesNotMatch(res.headers.get('content-type') || '', /html/, path);
    await res.arrayBuffer();
  }
  const page = await fetch(url('/index.html'));
  assert.equal(page.status, 200);
  assert.match(page.headers.get('content-type'), /^text\/html/);
});

test('feedback: a report is kept with its time, refused when empty, long or not a form', async () => {
  const before = listed(reports).length;
  const cases = [
    { body: '=ana%40mail.com&=M%C3%A1s+retos+%26+verdades%3D1%0A"ok"', status: 204 },
    { body: '=&=solo+el+mensaje', status: 204 },
    { body: '=ana%40mail.com&=', status: 400 },
    { body: '=ana%40mail.com&=+%20%0A', status: 400 },
    { body: '=ana%40mail.com', status: 400 },
    { body: '', status: 400 },
    { body: '=ana%40mail.com&=%00', status: 400 },
    { body: '=&=%00+%0A%00%09', status: 400 },
    { body: '=a&=hi', type: 'text/plain', status: 415 },
    { body: '--b\r\nContent-Disposition: form-data; name="message"\r\n\r\nhi\r\n--b--\r\n', type: 'multipart/form-data; boundary=b', status: 415 },
    { body: '=&=' + 'x'.repeat(32 * 1024), status: 413 },
    { body: '=&=' + 'x'.repeat(32 * 1024), chunked: true, status: 413 },
  ];
  for (const c of cases) {
    assert.equal(await post(c.body, c), c.status, `${c.body.slice(0, 40)} ${c.type || ''} ${c.chunked ? 'chunked' : ''}`);
  }
  const rows = listed(reports).slice(before);
  assert.equal(rows.length, 2);
  assert.equal(rows[0].email, 'ana@mail.com');
  assert.equal(rows[0].message, 'Más retos & verdades=1\n"ok"');
  assert.equal(rows[1].email, '');
  assert.equal(rows[1].message, 'solo el mensaje');
  for (const r of rows) {
    assert.match(r.time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
    assert.ok(Math.abs(Date.parse(r.time) - Date.now()) < 60000);
  }
});

// The bytes of a form body as the game's form encoder writes them: letters, digits and
// "*-._" as they are, a space as "+", every other byte as %XX.
const formEncode = (bytes) => [...Buffer.from(bytes)].map((b) => {
  const c = String.fromCharCode(b);
  if (/[A-Za-z0-9*\-._]/.test(c)) return c;
  return b === 0x20 ? '+' : '%' + b.toString(16).toUpperCase().padStart(2, '0');
}).join('');

test('feedback: a full form in any script fits, and fields are read by name or, unnamed, in order', async () => {
  const own = await serve({ dir: site, args: ['--feedback', join(work, 'fields.sqlite'), '--feedback-per-minute', '100'] });
  const email = 'someone.with.a.long.address@example.com';
  try {
    const cases = [
      // 2000 characters of each script, as the form allows them, with an e-mail.
      { body: `=${formEncode(email)}&=${formEncode('д'.repeat(2000))}`, email, message: 'д'.repeat(2000) },
      { body: `=${formEncode(email)}&=${formEncode('語'.repeat(2000))}`, email, message: '語'.repeat(2000) },
      { body: `=${formEncode(email)}&=${formEncode('😀'.repeat(2000))}`, email, message: '😀'.repeat(2000) },
      { body: 'message=m2&email=e2', email: 'e2', message: 'm2' },
      { body: 'message=hello', email: '', message: 'hello' },
      { body: 'other=x&message=by+name&=unnamed+first', email: 'unnamed first', message: 'by name' },
    ];
    for (const [i, c] of cases.entries()) {
      const answer = await report(own, `127.0.4.${i + 1}`, c.body);
      assert.equal(answer.status, 204, c.body.slice(0, 40));
    }
    const rows = listed(join(work, 'fields.sqlite'));
    assert.deepEqual(rows.map((r) => [r.email, r.message]), cases.map((c) => [c.email, c.message]));
  } finally {
    await own.stop();
  }
});

test('feedback: bytes that are not UTF-8 are repaired as a browser decodes them', async () => {
  const own = await serve({ dir: site, args: ['--feedback', join(work, 'utf8.sqlite'), '--feedback-per-minute', '100'] });
  const cases = [
    [0xe2, 0x82, 0x41], [0xe2, 0x82], [0xf0, 0x9f, 0x98], [0xf0, 0x9f, 0x98, 0x41], [0xc3],
    [0xe2, 0x82, 0xe2, 0x82, 0xac], [0xed, 0xa0, 0x80], [0xc0, 0xaf], [0xf4, 0x90, 0x80, 0x80],
    [0xff, 0x41, 0xfe], [0x80, 0xbf, 0x41], [0xe0, 0x80, 0x41], [0xf8, 0x88, 0x80, 0x80, 0x80],
  ].map((bytes) => [0x41, ...bytes]);
  try {
    for (const [i, bytes] of cases.entries()) {
      const answer = await report(own, `127.0.5.${i + 1}`, `=&=${formEncode(bytes)}`);
      assert.equal(answer.status, 204, Buffer.from(bytes).toString('hex'));
    }
    const rows = listed(join(work, 'utf8.sqlite'));
    const decoder = new TextDecoder();
    assert.deepEqual(rows.map((r) => r.message), cases.map((b) => decoder.decode(Uint8Array.from(b))));
  } finally {
    await own.stop();
  }
});

test('feedback: each address sends a few reports a minute, the rest get 429', async () => {
  // A server of its own, so that the reports of the other tests do not count.
  const file = join(work, 'limited.sqlite');
  const own = await serve({ dir: site, args: ['--feedback', file] });
  try {
    const statuses = [];
    for (let i = 0; i < 8; i++) {
      const res = await fetch(`${own.url}feedback`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8' },
        body: `=&=report+${i}+%FF%C3`,
      });
      statuses.push(res.status);
      if (res.status === 429) assert.ok(Number(res.headers.get('retry-after')) > 0);
      await res.arrayBuffer();
    }
    assert.deepEqual(statuses, [204, 204, 204, 204, 204, 429, 429, 429]);
    const rows = listed(file);
    assert.equal(rows.length, 5);
    // Bytes that are not UTF-8 are kept as U+FFFD, so the listing stays valid text.
    assert.equal(rows[0].message, 'report 0 \uFFFD\uFFFD');
  } finally {
    await own.stop();
  }
});

test('feedback: a report that cannot be kept is answered 503, and listing needs a report file', async () => {
  const own = await serve({ dir: site, args: ['--feedback', join(work, 'no-such-dir', 'f.sqlite')] });
  try {
    const res = await fetch(`${own.url}feedback`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: '=&=hello',
    });
    assert.equal(res.status, 503);
    assert.equal((await fetch(own.url)).status, 200, 'the game is still served');
  } finally {
    await own.stop();
  }
  const missing = join(work, 'missing.sqlite');
  const run = spawnSync(SERVE_BIN, ['--list-feedback', missing], { encoding: 'utf8' });
  assert.equal(run.status, 1);
  assert.match(run.stderr, /cannot read the reports/);
  assert.equal(existsSync(missing), false, 'listing never makes a file');
});

// A raw GET with the given headers: status, headers and the body's bytes as sent.
function rawGet(path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(url(path), { headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('a file with a compressed copy goes out as that copy, with its own type; nothing outside the site', async () => {
  const packed = await rawGet('/content/en.txt', { 'Accept-Encoding': 'gzip' });
  assert.equal(packed.status, 200);
  assert.equal(packed.headers['content-encoding'], 'gzip');
  assert.match(packed.headers['content-type'], /^text\/plain/);
  assert.equal(gunzipSync(packed.body).toString(), 'the packed one');
  // Without gzip, or for a range, the plain file.
  for (const headers of [{}, { 'Accept-Encoding': 'gzip', Range: 'bytes=0-1' }]) {
    const plain = await rawGet('/content/en.txt', headers);
    const bytes = plain.headers['content-encoding'] === 'gzip' ? gunzipSync(plain.body) : plain.body;
    assert.ok(bytes.toString().startsWith('pl'), `${JSON.stringify(headers)}: ${bytes}`);
  }
  for (const path of ['/../secret.txt', '/content/../../secret.txt', '/%2e%2e/secret.txt']) {
    const r = await rawGet(path, { 'Accept-Encoding': 'gzip' });
    assert.notEqual(r.status, 200, path);
  }
});

// One request sent as typed (the target is not normalised as fetch would); resolves to the
// status and the whole answer as text, or status 0 when the server closed without a word.
function rawRequest(target, headers = {}, { method = 'GET', giveUpMs = 5000 } = {}) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    const parts = [];
    const lines = Object.entries({ Host: 'x', Connection: 'close', ...headers }).map(([k, v]) => `${k}: ${v}\r\n`);
    socket.write(`${method} ${target} HTTP/1.1\r\n${lines.join('')}\r\n`);
    const limit = setTimeout(() => socket.destroy(), giveUpMs);
    socket.on('data', (d) => parts.push(d));
    socket.on('error', () => {});
    socket.on('close', () => {
      clearTimeout(limit);
      const text = Buffer.concat(parts).toString('latin1');
      resolve({ status: Number(/^HTTP\/1\.[01] (\d{3})/.exec(text)?.[1] || 0), text });
    });
  });
}

test('a compressed-copy header sent by a client changes nothing: no file outside the site, no crash', async () => {
  const named = ['/etc/passwd', join(work, 'secret.txt.gz'), reports, '/dev/zero', '/proc/self/environ'];
  for (const path of ['/index.html', '/', '/nothing', '/content/en.txt', '/big.bin']) {
    for (const accept of [{}, { 'Accept-Encoding': 'gzip' }]) {
      const plain = await rawGet(path, accept);
      for (const file of named) {
        const what = `${path} ${JSON.stringify(accept)} naming ${file}`;
        const r = await rawGet(path, { ...accept, 'X-Pelunix-Compressed-Copy': file });
        assert.equal(r.status, plain.status, what);
        assert.equal(r.headers['content-encoding'], plain.headers['content-encoding'], what);
        assert.ok(r.body.equals(plain.body), what);
      }
    }
  }
  assert.equal((await fetch(url('/index.html'))).status, 200, 'the server still answers');
});

test('nothing outside the site is ever served: traversal, links out, devices and FIFOs', async () => {
  // Links out of the site, a link to a device, a FIFO, and a compressed copy that is a link out.
  symlinkSync(join(work, 'secret.txt'), join(site, 'out.txt'));
  symlinkSync(work, join(site, 'outdir'));
  symlinkSync('/dev/zero', join(site, 'zero.txt'));
  symlinkSync('/etc/passwd', join(site, 'passwd.txt'));
  writeFileSync(join(site, 'leak.txt'), 'the page itself');
  symlinkSync(join(work, 'secret.txt.gz'), join(site, 'leak.txt.gz'));
  execFileSync('mkfifo', [join(site, 'pipe.txt')]);
  mkdirSync(join(site, 'folder.txt'));
  symlinkSync('inside.txt', join(site, 'alias.txt'));
  writeFileSync(join(site, 'inside.txt'), 'inside');
  const refused = [
    '/../secret.txt', '/content/../../secret.txt', '/%2e%2e/secret.txt', '/%2E%2E%2Fsecret.txt',
    '/content/%2e%2e/%2e%2e/secret.txt', '/..%2fsecret.txt', '//etc/passwd', '/etc/passwd',
    `/${join(work, 'secret.txt')}`, '/out.txt', '/outdir/secret.txt', '/zero.txt', '/passwd.txt',
    '/pipe.txt', '/folder.txt', '/content\\..\\..\\secret.txt',
    'http://x/../secret.txt',
  ];
  for (const target of refused) {
    for (const headers of [{}, { 'Accept-Encoding': 'gzip' }]) {
      const t0 = Date.now();
      const r = await rawRequest(target, headers);
      const what = `${target} ${JSON.stringify(headers)}`;
      assert.ok(r.status === 400 || r.status === 404, `${what}: ${r.status}`);
      assert.doesNotMatch(r.text, /outside|root:/, what);
      assert.ok(Date.now() - t0 < 2000, `${what} answered at once`);
    }
  }
  // The page whose compressed copy leads out goes out plain; a link inside the site is served.
  const leak = await rawGet('/leak.txt', { 'Accept-Encoding': 'gzip' });
  assert.equal(leak.status, 200);
  const leakBody = leak.headers['content-encoding'] === 'gzip' ? gunzipSync(leak.body) : leak.body;
  assert.equal(leakBody.toString(), 'the page itself');
  assert.equal(await (await fetch(url('/alias.txt'))).text(), 'inside');
  assert.equal((await fetch(url('/index.html'))).status, 200, 'the server still answers');
});

const rssKb = (pid) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);

test('a request head past its limits is answered 414 or 431 and closed; one within them is served', async () => {
  const many = (n, size) => Object.fromEntries(Array.from({ length: n }, (_, i) => [`X-H${i}`, 'v'.repeat(size)]));
  const cases = [
    { target: '/index.html', headers: many(90, 100), status: 200 },
    { target: '/index.html', headers: many(101, 1), status: 431 },
    { target: '/index.html', headers: many(3, 6000), status: 431 },
    { target: '/' + 'a'.repeat(9000), headers: {}, status: 414 },
  ];
  for (const c of cases) {
    const r = await rawRequest(c.target, c.headers);
    assert.equal(r.status, c.status, `${Object.keys(c.headers).length} headers, ${c.target.length} B target`);
  }
});

test('a flood of headers on one connection leaves the memory flat', async () => {
  const before = rssKb(server.pid);
  let peak = before;
  const watch = setInterval(() => { peak = Math.max(peak, rssKb(server.pid)); }, 50);
  const { text: answer, sent } = await floodHeaders(port, 3000);
  clearInterval(watch);
  peak = Math.max(peak, rssKb(server.pid));
  assert.match(answer, /^HTTP\/1\.1 431 /);
  assert.ok(peak - before < 16 * 1024, `memory grew from ${before} to ${peak} KB after ${sent} B of headers`);
  assert.equal((await fetch(url('/index.html'))).status, 200, 'the server still answers');
});

// A report to `to` (a server from serve()) sent from the loopback address `from`: status and
// Retry-After.
function report(to, from, body) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port: to.port, path: '/feedback', method: 'POST', localAddress: from,
      agent: false, headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': Buffer.byteLength(body) } },
    (res) => { res.resume(); res.on('end', () => resolve({ status: res.statusCode, retry: res.headers['retry-after'] })); });
    req.on('error', reject);
    req.end(body);
  });
}

test('feedback: a rate for every address together and caps on the file, past them 503 with Retry-After', async () => {
  const cases = [
    // Four addresses, one report each, against a rate of 3 a minute for all of them.
    { args: ['--feedback-per-minute', '3'], reports: [1, 2, 3, 4].map((a) => [`127.0.1.${a}`, '=&=hi']),
      statuses: [204, 204, 204, 503], kept: 3 },
    { args: ['--feedback-max-reports', '2'], reports: [1, 2, 3].map((a) => [`127.0.2.${a}`, '=&=hi']),
      statuses: [204, 204, 503], kept: 2 },
    // 100 bytes of text: 60, then 60 more does not fit, then 30 still does.
    { args: ['--feedback-max-bytes', '100'],
      reports: [[`127.0.3.1`, '=&=' + 'a'.repeat(60)], [`127.0.3.2`, '=&=' + 'b'.repeat(60)], [`127.0.3.3`, '=x&=' + 'c'.repeat(29)]],
      statuses: [204, 503, 204], kept: 2 },
  ];
  for (const [i, c] of cases.entries()) {
    const file = join(work, `caps-${i}.sqlite`);
    let own = await serve({ dir: site, args: ['--feedback', file, ...c.args] });
    try {
      const answers = [];
      for (const [from, body] of c.reports) answers.push(await report(own, from, body));
      assert.deepEqual(answers.map((a) => a.status), c.statuses, c.args.join(' '));
      for (const a of answers) if (a.status === 503) assert.ok(Number(a.retry) > 0, c.args.join(' '));
      assert.equal(listed(file).length, c.kept, c.args.join(' '));
    } finally {
      await own.stop();
    }
    if (c.args[0] !== '--feedback-max-reports') continue;
    // A full file stays full after a restart: what it holds counts.
    own = await serve({ dir: site, args: ['--feedback', file, ...c.args] });
    try {
      assert.equal((await report(own, '127.0.2.9', '=&=again')).status, 503);
    } finally {
      await own.stop();
    }
    assert.equal(listed(file).length, c.kept);
  }
  const bad = spawnSync(SERVE_BIN, ['--dir', site, '--feedback-max-reports', 'many'], { encoding: 'utf8' });
  assert.equal(bad.status, 2, 'a cap that is not a number is refused');
});

// A certificate authority and a certificate for 127.0.0.1 signed by it, made as ./play --lan
// makes them.
function makeCertificates(dir) {
  mkdirSync(dir, { recursive: true });
  const ssl = (...args) => execFileSync('openssl', args, { stdio: 'ignore' });
  ssl('req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-sha256', '-days', '2', '-keyout', join(dir, 'ca-key.pem'),
    '-out', join(dir, 'ca.pem'), '-subj', '/CN=Pelunix test CA', '-addext', 'basicConstraints=critical,CA:TRUE',
    '-addext', 'keyUsage=critical,keyCertSign,cRLSign');
  ssl('req', '-newkey', 'rsa:2048', '-nodes', '-keyout', join(dir, 'key.pem'), '-out', join(dir, 'cert.csr'), '-subj', '/CN=test');
  writeFileSync(join(dir, 'cert.ext'), 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' +
    'keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n');
  ssl('x509', '-req', '-in', join(dir, 'cert.csr'), '-CA', join(dir, 'ca.pem'), '-CAkey', join(dir, 'ca-key.pem'),
    '-CAcreateserial', '-out', join(dir, 'cert.pem'), '-days', '2', '-sha256', '-extfile', join(dir, 'cert.ext'));
  return { ca: join(dir, 'ca.pem'), cert: join(dir, 'cert.pem'), key: join(dir, 'key.pem') };
}

test('HTTPS with the certificates ./play makes: the site, the authority for phones, and a silent client dropped', async () => {
  const files = makeCertificates(join(work, 'lan'));
  const own = await serve({ dir: site, args: ['--cert', files.cert, '--key', files.key, '--ca', files.ca, '--feedback', join(work, 'tls.sqlite')] });
  const ca = readFileSync(files.ca);
  const get = (path, headers = {}) => new Promise((resolve, reject) => {
    const req = httpsRequest({ host: '127.0.0.1', port: own.port, path, ca, headers, agent: false }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on('error', reject);
    req.end();
  });
  try {
    const page = await get('/index.html');
    assert.equal(page.status, 200);
    assert.match(page.body.toString(), /Pelunix/);
    const packed = await get('/content/en.txt', { 'Accept-Encoding': 'gzip' });
    assert.equal(gunzipSync(packed.body).toString(), 'the packed one');
    const cert = await get('/pelunix-ca.crt');
    assert.equal(cert.status, 200);
    assert.ok(cert.body.equals(ca));
    assert.match(cert.headers['content-type'], /x509/);
    // A client that connects and never says hello holds nothing past the request's deadline.
    const t0 = Date.now();
    const closed = await new Promise((resolve) => {
      const socket = connect(own.port, '127.0.0.1');
      socket.on('error', () => {});
      socket.on('close', () => resolve(true));
      setTimeout(() => { socket.destroy(); resolve(false); }, 9000);
    });
    assert.ok(closed, 'the server closed the silent connection');
    assert.ok(Date.now() - t0 < 7000, `held ${Date.now() - t0} ms`);
  } finally {
    await own.stop();
  }
});

test('a request whose headers trickle after a whole first line is closed at its 5 s deadline', async () => {
  const ends = await Promise.all([
    slowClient('GET /index.html HTTP/1.1\r\nHost: x\r\nX-Pad: ' + 'a'.repeat(100), 200, 15000),
    slowClient('G'.repeat(100), 200, 15000),
  ]);
  for (const e of ends) {
    assert.ok(e.closedByServer, JSON.stringify(e));
    assert.ok(e.ms >= 4500 && e.ms < 6500, `closed after ${e.ms} ms`);
  }
});

test('HEAD, pipelined requests and the module type', async () => {
  writeFileSync(join(site, 'mod.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  const head = await rawRequest('/big.bin', {}, { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.match(head.text, /content-length: 100000\r\n/i);
  assert.ok(head.text.endsWith('\r\n\r\n'), 'no body after the head');
  const wasm = await fetch(url('/mod.wasm'));
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
  assert.equal((await wasm.arrayBuffer()).byteLength, 8);
  // Three requests in one send are answered in order on the one connection.
  const text = await new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    let got = '';
    socket.write(['/index.html', '/content/en.txt', '/mod.wasm']
      .map((p, i) => `GET ${p} HTTP/1.1\r\nHost: x\r\n${i === 2 ? 'Connection: close\r\n' : ''}\r\n`).join(''));
    socket.on('data', (d) => { got += d.toString('latin1'); });
    socket.on('close', () => resolve(got));
    socket.on('error', () => {});
    setTimeout(() => socket.destroy(), 5000);
  });
  const types = [...text.matchAll(/content-type: ([^\r;]+)/gi)].map((m) => m[1]);
  assert.deepEqual(types, ['text/html', 'text/plain', 'application/wasm']);
});

const decoded = (r) => ({ br: brotliDecompressSync, gzip: gunzipSync }[r.headers['content-encoding']] || ((b) => b))(r.body);

test('the best coding a browser takes: Brotli, then gzip, then the plain file', async () => {
  const cases = [
    { accept: 'br', coding: 'br', text: 'the brotli one' },
    { accept: 'gzip, deflate, br', coding: 'br', text: 'the brotli one' },
    { accept: '*', coding: 'br', text: 'the brotli one' },
    { accept: 'br;q=0, gzip', coding: 'gzip', text: 'the packed one' },
    { accept: 'gzip', coding: 'gzip', text: 'the packed one' },
    { accept: 'deflate', coding: undefined, text: 'plain' },
    { accept: 'identity', coding: undefined, text: 'plain' },
    { accept: undefined, coding: undefined, text: 'plain' },
  ];
  for (const c of cases) {
    const r = await rawGet('/content/en.txt', c.accept === undefined ? {} : { 'Accept-Encoding': c.accept });
    assert.equal(r.status, 200, c.accept);
    assert.equal(r.headers['content-encoding'], c.coding, c.accept);
    assert.equal(r.headers.vary, 'Accept-Encoding', c.accept);
    assert.match(r.headers['content-type'], /^text\/plain/, c.accept);
    assert.equal(decoded(r).toString(), c.text, c.accept);
  }
});

test('every compressed copy in dist/ decodes to its file, byte for byte, in each coding', async () => {
  const dist = join(ROOT, 'dist');
  const files = [];
  (function walk(dir) {
    for (const e of readdirSync(dir, { withFileTypes: true })) {
      const p = join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else if (existsSync(`${p}.gz`) || existsSync(`${p}.br`)) files.push(p.slice(dist.length));
    }
  })(dist);
  assert.ok(files.some((f) => f.endsWith('.wasm')), 'the module has its copies');
  const own = await serve({ dir: dist, args: ['--feedback', join(work, 'dist.sqlite')] });
  try {
    for (const f of files) {
      const plain = readFileSync(join(dist, f));
      assert.ok(existsSync(join(dist, `${f}.gz`)) && existsSync(join(dist, `${f}.br`)), `${f} has both copies`);
      for (const [accept, coding] of [['br, gzip', 'br'], ['gzip', 'gzip'], ['identity', undefined]]) {
        const r = await new Promise((resolve, reject) => {
          const req = request({ host: '127.0.0.1', port: own.port, path: f, headers: { 'Accept-Encoding': accept } }, (res) => {
            const parts = [];
            res.on('data', (d) => parts.push(d));
            res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
          });
          req.on('error', reject);
          req.end();
        });
        assert.equal(r.status, 200, `${f} ${accept}`);
        assert.equal(r.headers['content-encoding'], coding, `${f} ${accept}`);
        assert.ok(decoded(r).equals(plain), `${f} ${accept}`);
      }
    }
  } finally {
    await own.stop();
  }
});

test('a file is held once however many clients are sending it, and read again once it changes', async () => {
  writeFileSync(join(site, 'large.wasm'), Buffer.alloc(4 << 20, 3));
  const before = rssKb(server.pid);
  // Fifty clients that ask for 4 MB and never read it: held once, not fifty times.
  const sockets = Array.from({ length: 50 }, () => {
    const s = connect(port, '127.0.0.1');
    s.on('error', () => {});
    s.on('connect', () => { s.write('GET /large.wasm HTTP/1.1\r\nHost: x\r\n\r\n'); s.pause(); });
    return s;
  });
  await sleep(1500);
  const held = rssKb(server.pid);
  for (const s of sockets) s.destroy();
  assert.ok(held - before < 48 * 1024, `memory grew from ${before} to ${held} KB`);
  for (const text of ['one', 'two!', 'twO!']) {
    writeFileSync(join(site, 'changing.txt'), text);
    assert.equal(await (await fetch(url('/changing.txt'))).text(), text);
  }
});
