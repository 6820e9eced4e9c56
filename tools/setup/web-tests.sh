#!/usr/bin/env bash
# The web app's tests: builds the WebAssembly module and dist/, runs every scenario script
# against the module under node (the same lines as the native build), then the browser
# tests in Debian's Chromium. ./test runs the same steps, timing each.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/web-build.sh
pelunix_web_deps chromium
pelunix_web_build
ctest --test-dir build/wasm/web -j "$(nproc)" --output-on-failure
tools/setup/browser-tests.sh
echo "Web tests passed. Figures: node bench/web/figures.mjs"
