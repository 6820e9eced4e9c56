// The scenario scripts against the simulator compiled to WebAssembly: each must print
// exactly its .expected lines and end with the expected exit status, as natively.
//   node tests/web/parity.mjs build/wasm/web/pelunix-sim.js tests/scenarios [NAME...]
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, join, resolve } from 'node:path';

const [simPath, dir, ...only] = process.argv.slice(2);
if (!simPath || !dir) {
  console.error('usage: node parity.mjs PELUNIX-SIM.js SCENARIO-DIR [NAME...]');
  process.exit(2);
}
const createSim = createRequire(import.meta.url)(resolve(simPath));
const sim = await createSim();
const run = sim.cwrap('pelunix_sim_run', 'string', ['number', 'string', 'number', 'number', 'string']);
const status = sim.cwrap('pelunix_sim_status', 'number', []);

// The options of a "# args:" line, as pelunix-sim reads them.
function options(text) {
  const o = { seed: 1, lang: 'en', fps: 30, store: 0 };
  const m = /^# args: ([^\n]*)/.exec(text);
  const words = m ? m[1].trim().split(/\s+/) : [];
  for (let i = 0; i < words.length; i += 2) {
    const [flag, value] = [words[i], words[i + 1]];
    if (flag === '--seed') o.seed = Number(value);
    else if (flag === '--lang') o.lang = value;
    else if (flag === '--fps') o.fps = Number(value);
    else if (flag === '--store') o.store = 1;
    else throw new Error(`unknown simulator option ${flag}`);
  }
  return o;
}

let failed = 0;
const scripts = readdirSync(dir).filter((f) => f.endsWith('.sim')).sort()
  .filter((f) => only.length === 0 || only.includes(basename(f, '.sim')));
for (const file of scripts) {
  const name = basename(file, '.sim');
  const text = readFileSync(join(dir, file), 'utf8');
  const want = readFileSync(join(dir, `${name}.expected`), 'utf8');
  const o = options(text);
  const got = run(o.seed, o.lang, o.fps, o.store, text);
  const exit = /(^|\n)# exit: (\d+)/.exec(text);
  const wantStatus = exit ? Number(exit[2]) : 0;
  const problems = [];
  if (got !== want) {
    const g = got.split('\n'), w = want.split('\n');
    const at = g.findIndex((line, i) => line !== w[i]);
    problems.push(`line ${at + 1}: got ${JSON.stringify(g[at])}, expected ${JSON.stringify(w[at])}`);
  }
  if (status() !== wantStatus) problems.push(`exit status ${status()}, expected ${wantStatus}`);
  if (problems.length) {
    failed++;
    console.log(`FAIL ${name}: ${problems.join('; ')}`);
  } else {
    console.log(`ok   ${name}`);
  }
}
console.log(`${scripts.length - failed}/${scripts.length} scenarios print the same lines under WebAssembly`);
process.exit(failed ? 1 : 0);
