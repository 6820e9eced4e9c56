#!/usr/bin/env bash
# The browser tests in Debian's Chromium, once dist/ and build/serve are built: every
# tests/web/*.test.mjs file at once, each in its own node process and its own browser, its
# output kept until it ends. Prints each file's time, slowest first; fails if any file fails.
# A file's journeys may run side by side inside it too (the panel audit's do).
set -uo pipefail
cd "$(dirname "$0")/../.."
logs=build/browser-tests
rm -rf "$logs" && mkdir -p "$logs"
pids=()
files=(tests/web/*.test.mjs)
for f in "${files[@]}"; do
  name=$(basename "$f" .test.mjs)
  ( start=${EPOCHREALTIME/./}
    node --test "$f" >"$logs/$name.log" 2>&1
    status=$?
    tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
    printf '%s %d.%d %s\n' "$status" $((tenths / 10)) $((tenths % 10)) "$name" >"$logs/$name.status"
    exit $status ) &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
for f in "${files[@]}"; do
  name=$(basename "$f" .test.mjs)
  read -r status _ _ <"$logs/$name.status"
  if [ "$status" != 0 ]; then
    echo "=== $f failed:"
    cat "$logs/$name.log"
  fi
done
echo "Browser test files (seconds, slowest first):"
sort -k2 -n -r "$logs"/*.status | while read -r status secs name; do
  printf '  %-12s %6.1f s%s\n' "$name" "$secs" "$([ "$status" = 0 ] || echo '  FAILED')"
done
exit $failed
