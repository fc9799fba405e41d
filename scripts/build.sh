#!/usr/bin/env bash
# Configures and builds everything into build/ (extra cmake options as arguments). The build
# log is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
       cmake --build build -j"$(nproc)"; } >"$log" 2>&1; then
  cat "$log"
  echo "build failed" >&2
  exit 1
fi
