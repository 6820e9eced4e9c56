// Wraps a CommonJS package's module graph into one ES module for the page, so that a library
// published only as CommonJS (qrcode) loads on demand with import(), like the capture library.
// Relative requires and packages from the same node_modules are followed; nothing else is.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';

function resolve(from, request, nodeModules) {
  const tryFile = (p) => [p, `${p}.js`, join(p, 'index.js')].find((f) => existsSync(f) && statSync(f).isFile());
  if (request.startsWith('.')) {
    const f = tryFile(join(dirname(from), request));
    if (f) return f;
  } else {
    const pkgDir = join(nodeModules, request);
    const pkg = JSON.parse(readFileSync(join(pkgDir, 'package.json'), 'utf8'));
    const f = tryFile(join(pkgDir, pkg.main || 'index.js'));
    if (f) return f;
  }
  throw new Error(`bundle-cjs: cannot resolve ${request} from ${from}`);
}

// The ES module text whose default export is the entry module's exports.
export function bundleCjs(entry, nodeModules) {
  const ids = new Map();
  const bodies = [];
  const visit = (file) => {
    if (ids.has(file)) return ids.get(file);
    const id = ids.size;
    ids.set(file, id);
    let src = readFileSync(file, 'utf8');
    src = src.replace(/require\((['"])([^'"]+)\1\)/g, (_, q, request) => `__req(${visit(resolve(file, request, nodeModules))})`);
    bodies[id] = `// ${relative(nodeModules, file)}\n(function (module, exports, __req) {\n${src}\n})`;
    return id;
  };
  visit(entry);
  return `// Bundled from ${relative(nodeModules, entry)} and what it requires.\n` +
    `const __defs = [\n${bodies.join(',\n')}\n];\n` +
    'const __cache = [];\n' +
    'function __req(id) {\n' +
    '  if (__cache[id]) return __cache[id].exports;\n' +
    '  const module = { exports: {} };\n' +
    '  __cache[id] = module;\n' +
    '  __defs[id](module, module.exports, __req);\n' +
    '  return module.exports;\n' +
    '}\n' +
    'export default __req(0);\n';
}
