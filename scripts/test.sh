#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under a virtual display).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
"$raiz/scripts/build.sh"
cd "$raiz/build"
exec xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -j "$(nproc)"
