# Sourced by ./play and tools/setup/web-tests.sh: installs what the web app needs (Debian,
# as root) and builds it: the WebAssembly module and dist/ (preset "wasm"), and the static
# server (build/serve/pelunix-serve), which keeps feedback reports in SQLite.
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

# pelunix_web_deps [chromium]: the packages for the build, and the browser when asked, with
# two small fonts that draw Japanese and Arabic in it (a phone has its own; the page asks
# for those by name and downloads none).
pelunix_web_deps() {
  local extra=(emscripten libboost-dev libssl-dev libsqlite3-dev openssl pkg-config "$@")
  [[ " $* " == *" chromium "* ]] && extra+=(fonts-motoya-l-cedar fonts-kacst-one)
  command -v node >/dev/null || extra+=(nodejs)
  command -v npm >/dev/null || extra+=(npm)
  pelunix_install_deps "${extra[@]}"
  # The capture and QR code libraries bundled into dist/, the minifier of the page's scripts
  # and styles, the browser tests' driver and the barcode reader they check the codes with,
  # pinned by the lock file (axe-core too, which the panel audit runs). playwright-core never
  # downloads a browser: the tests use Debian's Chromium.
  if [ ! -d web/node_modules/modern-screenshot ] || [ ! -d web/node_modules/playwright-core ] ||
     [ ! -d web/node_modules/qrcode ] || [ ! -d web/node_modules/@undecaf/zbar-wasm ] ||
     [ ! -d web/node_modules/esbuild ] || [ ! -d web/node_modules/axe-core ] ||
     [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}

pelunix_web_build() {
  # Debian's Emscripten finds its JavaScript helpers (acorn) through NODE_PATH.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  cmake --preset wasm >/dev/null
  cmake --build --preset wasm -j "$(nproc)"
  cmake -S tools/serve -B build/serve -G Ninja >/dev/null
  cmake --build build/serve
}
