#!/usr/bin/env bash
# The real program under a window manager paints its main window once when a window opens
# in it through the menus: the data window (Dados > Editar), the results report
# (Ferramentas > Resultados) and the projection's report (its pane's "Relatório", clicked), and
# once when Ctrl+W closes the projection in front of a report. Each paint is counted from
# outside with the X DAMAGE extension (conta_pinturas), from the moment the menu is open (the
# pointer on the button) until the window has settled, and the menu bar is in its place at each
# paint. The theme's fades after an opening used to paint it again from the bars down, frame
# after frame.
# Usage: pintura_unica_programa.sh PROGRAM MODEL CONTA_PINTURAS
set -u
programa="$1"; modelo="$2"; conta="$3"
. "$(dirname "$0")/tela_openbox.sh"

falhas=0
# Waits until the main window has settled (at most 30 s).
espera_acomodar() {
  inicia_contagem
  espera_sossego 15
  termina_contagem
}
# A menu's key sent to the main window (waits for the menu to show), or an item's keys sent to
# the open menu (then a moment for the window they open).
teclas() { abre_menu "$1"; }
item() { xdotool key "$@"; sleep 1; }
# In a new run of the program on a copy of the model: $1 what is done first (a menu opened, a
# window opened and settled, the pointer on a button), $2 xdotool's command that opens or
# closes the window measured, $3 the window then in front (in the title), $4 what it is.
abre_e_conta() {
  cp "$modelo" "$trabalho/modelo.qlt"
  inicia_programa "$trabalho/modelo.qlt" "$4"
  eval "$1"
  sleep 1
  # The menu bar's first menu, "Arquivo", in every window: the same pixels at every paint.
  inicia_contagem -m 60 30
  xdotool $2
  espera_sossego 30
  termina_contagem
  local n
  n=$(tail -n1 "$trabalho/contagem")
  if ! xdotool getwindowname "$janela" | grep -q "$3"; then
    echo "$4: a janela não abriu ($(xdotool getwindowname "$janela"))"; falhas=1
  elif [ "$n" != 1 ]; then
    echo "$4: a janela principal foi pintada $n vezes; os retângulos grandes:"
    grep grande "$trabalho/retangulos"; falhas=1
  fi
  if ! grep -qx "sem_menu 0" "$trabalho/contagem"; then
    echo "$4: pinturas sem a barra de menus ($(grep sem_menu "$trabalho/contagem"))"; falhas=1
  fi
  if ! kill -0 "$quelto" 2>/dev/null; then
    echo "$4: o programa terminou sozinho"; cat "$trabalho/erros"; exit 1
  fi
  kill "$quelto"
  wait "$quelto" 2>/dev/null
}
abre_e_conta "teclas alt+d" "key e" "modelo.qlt" "Dados › Editar"
abre_e_conta "teclas alt+f" "key Up Return" "Relatorio1" "Ferramentas › Resultados"
# The pane's "Relatório" button of the projection of the example, at 1600 × 1000.
abre_e_conta "teclas alt+f; item p; espera_acomodar; xdotool mousemove 198 200" "click 1" \
  "Relatorio1" "Projetar › Relatório"
# A report open, the model's tab clicked, Projetar; Ctrl+W closes the projection and the report
# comes forward: one paint, with its menu bar (the main window stood without one until the
# next idle time).
abre_e_conta "teclas alt+f; item Up Return; espera_acomodar; xdotool mousemove 39 150 click 1;
              sleep 1; teclas alt+f; item p; espera_acomodar" "key ctrl+w" "Relatorio1" \
  "Ctrl+W na projeção"
exit $falhas
