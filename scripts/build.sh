#!/usr/bin/env bash
# Configures and builds into build/ (program folder: build/bin/). Without arguments it builds
# everything, tests included; extra arguments go to cmake --build (e.g. --target programa).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
. "$raiz/scripts/cache_compilador.sh"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lancador[@]}"
fi
cmake --build build -j "$(nproc)" "$@"
