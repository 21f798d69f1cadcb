#!/usr/bin/env bash
# Installs what is missing, builds the program, its two libraries and its data files (not
# the tests), and starts Quelto with the example model.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
"$raiz/scripts/build.sh" --target programa
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Não há tela disponível (DISPLAY não definido): o Quelto precisa de uma sessão gráfica para abrir a janela."
  exit 1
fi
exec "$raiz/build/bin/Quelto" "$raiz/examples/apartamentos.qlt" "$@"
