#!/usr/bin/env bash
# Pictures of the program for docs/screenshots/: the greeting windows, the main window
# with the example model open and each page of the new-model wizard, under Xvfb.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$raiz/build" --target captura_telas captura_programa Quelto
mkdir -p "$raiz/docs/screenshots"
export HOME="$(mktemp -d)"
export XDG_RUNTIME_DIR="$HOME/run" && mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" "$raiz/build/tests/captura_telas" "$raiz/docs/screenshots"
xvfb-run -a -s "-screen 0 1280x1024x24" "$raiz/build/tests/captura_programa" \
  "$raiz/docs/screenshots" "$raiz/examples/apartamentos.qlt"
rm -rf "$HOME"
