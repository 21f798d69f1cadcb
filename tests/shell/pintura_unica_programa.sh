#!/usr/bin/env bash
# The real program under a window manager paints its main window once when a window opens
# in it through the menus: the data window (Dados > Editar), the results report
# (Ferramentas > Resultados) and the projection's report (its pane's "Relatório", clicked).
# Each paint is counted from outside with the X DAMAGE extension (conta_pinturas), from the
# moment the menu is open (the pointer on the button) until the window has settled. The theme's
# fades after an opening used to paint it again from the bars down, frame after frame.
# Usage: pintura_unica_programa.sh PROGRAM MODEL CONTA_PINTURAS
set -u
programa="$1"; modelo="$2"; conta="$3"
. "$(dirname "$0")/tela_openbox.sh"

falhas=0
# Waits until the main window has settled: nothing large drawn in it for 2 s (at most 30 s).
espera_acomodar() {
  rm -f "$trabalho/fim0"
  "$conta" -v "$janela" "$trabalho/fim0" >/dev/null 2>"$trabalho/retangulos0" &
  local cp=$!
  pids+=($cp)
  local antes=-1 agora
  for _ in $(seq 15); do
    sleep 2
    agora=$(grep -c grande "$trabalho/retangulos0")
    [ "$agora" = "$antes" ] && break
    antes=$agora
  done
  touch "$trabalho/fim0"
  wait "$cp"
}
# In a new run of the program on a copy of the model: $1 the menu's key, $2 xdotool's command
# for the item (its keys, or the click), $3 the window's name in the title, $4 what it is; with
# $5, a window opened first (its menu's key and item's key) and $1 the screen point of the
# button clicked in it.
abre_e_conta() {
  rm -f "$trabalho/fim"
  cp "$modelo" "$trabalho/modelo.qlt"
  inicia_programa "$trabalho/modelo.qlt" "$4"
  if [ -n "${5:-}" ]; then
    set -- "$1" "$2" "$3" "$4" $5
    timeout 10 xdotool windowactivate --sync "$janela" key "$5"
    sleep 1
    xdotool key "$6"
    sleep 1
    espera_acomodar
    xdotool mousemove $1
  else
    timeout 10 xdotool windowactivate --sync "$janela" key "$1"
  fi
  sleep 1
  "$conta" -v "$janela" "$trabalho/fim" >"$trabalho/contagem" 2>"$trabalho/retangulos" &
  local cp=$!
  pids+=($cp)
  for _ in $(seq 50); do grep -q pronto "$trabalho/contagem" 2>/dev/null && break; sleep 0.1; done
  if ! grep -q pronto "$trabalho/contagem"; then
    kill "$cp" 2>/dev/null; echo "sem a extensão DAMAGE: teste ignorado"; exit 77
  fi
  xdotool $2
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
abre_e_conta alt+d "key e" "modelo.qlt" "Dados › Editar"
abre_e_conta alt+f "key Up Return" "Relatorio1" "Ferramentas › Resultados"
# The pane's "Relatório" button of the projection of the example, at 1600 × 1000.
abre_e_conta "198 200" "click 1" "Relatorio1" "Projetar › Relatório" "alt+f p"
exit $falhas
