#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quelto with the example model.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
"$raiz/scripts/build.sh"
programa="$raiz/build/bin/Quelto"
if [ ! -x "$programa" ]; then
  echo "Quelto foi compilado (bibliotecas e tabelas em build/bin/); a janela do programa vem com o shell da aplicação."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Não há tela disponível (DISPLAY não definido): o Quelto precisa de uma sessão gráfica para abrir a janela."
  exit 1
fi
exec "$programa" "$raiz/examples/apartamentos.qlt" "$@"
