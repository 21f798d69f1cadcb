#!/usr/bin/env bash
# The real program under a window manager opens its result, projection, variables, data and
# report windows through the menus' keys, one after the other, and takes keys in each, without
# a single GTK warning or critical on stderr: the key that opened a window used to reach a
# control that GTK had not yet realized.
# Usage: janelas_sem_avisos_programa.sh PROGRAM MODEL CONTA_PINTURAS
set -u
programa="$1"; modelo="$2"; conta="$3"
. "$(dirname "$0")/tela_openbox.sh"

cp "$modelo" "$trabalho/modelo.qlt"
inicia_programa "$trabalho/modelo.qlt"
# Sends the menu's key $1 and the item's key $2, and waits until the window they open has
# painted the main window (a rectangle over most of it, counted by conta_pinturas).
abre_janela() {
  abre_menu "$1"
  inicia_contagem
  xdotool key "$2"
  for _ in $(seq 300); do
    grep -q grande "$trabalho/retangulos" && break
    sleep 0.1
  done
  termina_contagem
  if ! grep -q grande "$trabalho/retangulos"; then
    echo "nenhuma janela nova depois de $1 $2"; exit 1
  fi
}
# Menu and item keys: Variáveis > Distribuição Frequência; Ferramentas > Equação, Resíduos do
# modelo, Correlações; Gráficos > Aderência, Variáveis; Variáveis > Exibir Variáveis;
# Ferramentas > Projetar; Dados > Editar. Each window's menu offers the next one.
for teclas in "alt+v q" "alt+f e" "alt+f r" "alt+f l" "alt+g a" "alt+g v" "alt+v e" \
              "alt+f p" "alt+d e"; do
  abre_janela $teclas
  xdotool key Down Down Tab
done
# Ferramentas > Resultados (the menu's last enabled item) writes the results report into a new
# report window: its text control was laid out below its scroll bars' least size, and the
# status line it shows while laying the text out drew the new tab before it had a size.
abre_menu alt+f
xdotool key Up Return
for _ in $(seq 300); do
  xdotool getwindowname "$janela" | grep -q "Relatorio" && break
  sleep 0.1
done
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
