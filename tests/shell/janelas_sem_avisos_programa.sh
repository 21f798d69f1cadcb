#!/usr/bin/env bash
# The real program under a window manager opens its result, projection, variables, data and
# report windows through the menus' keys, one after the other, and takes keys in each, without
# a single GTK warning or critical on stderr: the key that opened a window used to reach a
# control that GTK had not yet realized.
# Usage: janelas_sem_avisos_programa.sh PROGRAM MODEL
set -u
programa="$1"; modelo="$2"
. "$(dirname "$0")/tela_openbox.sh"

cp "$modelo" "$trabalho/modelo.qlt"
inicia_programa "$trabalho/modelo.qlt"
# Menu and item keys: Ferramentas > Equação, Resíduos do modelo, Correlações, Projetar;
# Gráficos > Aderência, Variáveis; Variáveis > Distribuição Frequência, Exibir Variáveis;
# Dados > Editar. Each window's menu offers the next one.
for teclas in "alt+f e" "alt+f r" "alt+f l" "alt+g a" "alt+g v" "alt+v q" "alt+v e" \
              "alt+f p" "alt+d e"; do
  set -- $teclas
  timeout 10 xdotool windowactivate --sync "$janela" key "$1"
  sleep 0.8
  xdotool key "$2"
  sleep 2
  xdotool key Down Down Tab
  sleep 1
done
# Ferramentas > Resultados (the menu's last enabled item) writes the results report into a new
# report window: its text control was laid out below its scroll bars' least size, and the
# status line it shows while laying the text out drew the new tab before it had a size.
timeout 10 xdotool windowactivate --sync "$janela" key alt+f
sleep 0.8
xdotool key Up Return
sleep 3
if ! xdotool getwindowname "$janela" | grep -q "Relatorio"; then
  echo "a janela do relatório não abriu: $(xdotool getwindowname "$janela")"; exit 1
fi
if ! kill -0 "$quelto" 2>/dev/null; then
  echo "o programa terminou sozinho"; cat "$trabalho/erros"; exit 1
fi
avisos=$(grep -E "Gtk-(CRITICAL|WARNING)|GLib-GObject-CRITICAL" "$trabalho/erros")
if [ -n "$avisos" ]; then
  echo "$(echo "$avisos" | wc -l) avisos do GTK; os primeiros:"; echo "$avisos" | head -n 10; exit 1
fi
exit 0
