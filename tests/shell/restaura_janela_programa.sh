#!/usr/bin/env bash
# The real program under a window manager starts maximized; taken out of the maximized state
# (a double click on its title bar) it comes back at a size one can work in. It used to come
# back at the few pixels of its menu and tool bar, with or without a stored placement.
# Usage: restaura_janela_programa.sh PROGRAM MODEL
set -u
programa="$1"; modelo="$2"
. "$(dirname "$0")/tela_openbox.sh"

cp "$modelo" "$trabalho/modelo.qlt"

# The main window's id and its size as "width height".
tamanho() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# Without a stored placement (first start), then with the one the first run left.
for rodada in primeira segunda; do
  inicia_programa "$trabalho/modelo.qlt" "$rodada"
  read -r largura altura <<<"$(tamanho "$janela")"
  if [ "${largura:-0}" -lt 1200 ]; then
    echo "$rodada: a janela não começou maximizada (${largura}x${altura})"; exit 1
  fi
  xdotool mousemove 800 8 click --repeat 2 --delay 80 1
  sleep 2
  read -r largura altura <<<"$(tamanho "$janela")"
  if [ "${largura:-0}" -ge 1590 ]; then
    echo "$rodada: o clique duplo no título não restaurou a janela (${largura}x${altura})"; exit 1
  fi
  if [ "${largura:-0}" -lt 640 ] || [ "${altura:-0}" -lt 400 ]; then
    echo "$rodada: a janela restaurada ficou com ${largura}x${altura}"; exit 1
  fi
  # A clean exit stores the placement for the next round.
  xdotool windowactivate --sync "$janela" key alt+F4
  for _ in $(seq 50); do kill -0 "$quelto" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$quelto" 2>/dev/null; then
    echo "$rodada: o programa não terminou"; exit 1
  fi
done
exit 0
