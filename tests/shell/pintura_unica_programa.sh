#!/usr/bin/env bash
# The real program under a window manager paints its main window once when a window opens
# in it through the menus: the data window (Dados > Editar) and the results report
# (Ferramentas > Resultados). Each paint is counted from outside with the X DAMAGE extension
# (conta_pinturas), from the moment the menu is open until the window has settled.
# Usage: pintura_unica_programa.sh PROGRAM MODEL CONTA_PINTURAS
set -u
programa="$1"; modelo="$2"; conta="$3"
. "$(dirname "$0")/tela_openbox.sh"

falhas=0
# In a new run of the program on a copy of the model: $1 the menu's key, $2 the item's keys,
# $3 the window's name in the title, $4 what it is.
abre_e_conta() {
  rm -f "$trabalho/fim"
  cp "$modelo" "$trabalho/modelo.qlt"
  inicia_programa "$trabalho/modelo.qlt" "$4"
  abre_menu "$1"
  "$conta" -v "$janela" "$trabalho/fim" >"$trabalho/contagem" 2>"$trabalho/retangulos" &
  local cp=$!
  pids+=($cp)
  for _ in $(seq 50); do grep -q pronto "$trabalho/contagem" 2>/dev/null && break; sleep 0.1; done
  if ! grep -q pronto "$trabalho/contagem"; then
    kill "$cp" 2>/dev/null; echo "sem a extensão DAMAGE: teste ignorado"; exit 77
  fi
  xdotool key $2
  # The window has settled when nothing large was drawn for 2 s (at most 30 s).
  local antes=-1 agora
  for _ in $(seq 30); do
    sleep 2
    agora=$(grep -c grande "$trabalho/retangulos")
    [ "$agora" = "$antes" ] && break
    antes=$agora
  done
  touch "$trabalho/fim"
  wait "$cp"
  local n
  n=$(tail -n1 "$trabalho/contagem")
  if ! xdotool getwindowname "$janela" | grep -q "$3"; then
    echo "$4: a janela não abriu ($(xdotool getwindowname "$janela"))"; falhas=1
  elif [ "$n" != 1 ]; then
    echo "$4: a janela principal foi pintada $n vezes; os retângulos grandes:"
    grep grande "$trabalho/retangulos"; falhas=1
  fi
  if ! kill -0 "$quelto" 2>/dev/null; then
    echo "$4: o programa terminou sozinho"; cat "$trabalho/erros"; exit 1
  fi
  kill "$quelto"
  wait "$quelto" 2>/dev/null
}
abre_e_conta alt+d e "modelo.qlt" "Dados › Editar"
abre_e_conta alt+f "Up Return" "Relatorio1" "Ferramentas › Resultados"
exit $falhas
