#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under a virtual display).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
"$raiz/scripts/build.sh"
cd "$raiz/build"
# GUI tests run many programs on one virtual display: no accessibility bus for GTK, and a
# display that never resets (an X server resets when its last client leaves, and a program
# connecting meanwhile is refused or killed by SIGPIPE).
export NO_AT_BRIDGE=1 GTK_A11Y=none
# A GUI program that GTK aborts while many start at once on the display gets one more try.
exec xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" ctest --output-on-failure --repeat until-pass:2 -j "$(nproc)"
