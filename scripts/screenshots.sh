#!/usr/bin/env bash
# Pictures of the real program for docs/screenshots/: build/bin/Quelto is started under Xvfb with
# the openbox window manager and driven through its menus and keys with xdotool, as a user
# drives it; each window is grabbed with its frame. Nothing here builds a window by itself.
#   bash scripts/screenshots.sh [output folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
saida="$(readlink -f "${1:-$raiz/docs/screenshots}")"
programa="${QUELTO:-$raiz/build/bin/Quelto}"
for p in Xvfb openbox xdotool import xprop xwininfo; do
  command -v "$p" >/dev/null || { echo "screenshots.sh: falta $p (bash scripts/deps.sh instala)"; exit 2; }
done
[ -n "${QUELTO:-}" ] || "$raiz/scripts/build.sh" --target programa >/dev/null
mkdir -p "$saida"

trab="$(mktemp -d)"
export HOME="$trab/home" XDG_RUNTIME_DIR="$trab/run" NO_AT_BRIDGE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
tela=70
while [ -e "/tmp/.X11-unix/X$tela" ] || [ -e "/tmp/.X$tela-lock" ]; do tela=$((tela + 1)); done
Xvfb ":$tela" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 & pidX=$!
export DISPLAY=":$tela"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pidWM=$!
pidQ=""
encerra() {
  [ -n "$pidQ" ] && kill "$pidQ" 2>/dev/null || true
  kill "$pidWM" "$pidX" 2>/dev/null || true
  rm -rf "$trab"
}
trap encerra EXIT
sleep 1

# Waits (up to 15 s) for the active window to be a window other than $1 whose title matches the
# extended regular expression $2.
espera_outra() {
  local antes=$1 id="" w
  for _ in $(seq 75); do
    for w in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
      [ "$w" != "$antes" ] && xdotool getwindowname "$w" 2>/dev/null | grep -Eq "$2" && id=$w
    done
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "screenshots.sh: a janela \"$2\" não apareceu"; exit 1; }
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 0.8
}

# Presses keys ($2...) and waits for the window they open, whose title matches $1.
abre() {
  local padrao=$1 antes; shift
  antes=$(xdotool getactivewindow 2>/dev/null || echo 0)
  for k in "$@"; do tecla "$k"; done
  espera_outra "$antes" "$padrao"
}

# Waits for the active window's title to match $1.
espera() { espera_outra 0 "$1"; }

# Grabs the active window with its frame into $saida/$1.png.
captura() {
  xdotool mousemove 1275 895
  sleep 0.4
  local id; id=$(xdotool getactivewindow)
  local X Y W H
  X=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  W=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  H=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  local e=(0 0 0 0)
  read -r -a e <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)" || true
  local l=${e[0]:-0} r=${e[1]:-0} t=${e[2]:-0} b=${e[3]:-0}
  import -window root -crop "$((W + l + r))x$((H + t + b))+$((X - l))+$((Y - t))" +repage \
    "$saida/$1.png"
  echo "  $1.png"
}

tecla() { xdotool key --clearmodifiers "$@"; sleep 0.6; }

# Closes the active window as a user does: Escape, and the window manager's close where a dialog
# keeps Escape for itself.
fecha() {
  local id; id=$(xdotool getactivewindow)
  tecla Escape
  # never the main window
  if [ "$(xdotool getactivewindow)" = "$id" ] && ! xdotool getwindowname "$id" | grep -q '^Quelto - '; then
    tecla alt+F4
  fi
  return 0
}

inicia() {
  "$programa" "$@" >"$trab/quelto.log" 2>&1 & pidQ=$!
}

termina() {
  kill "$pidQ" 2>/dev/null || true
  wait "$pidQ" 2>/dev/null || true
  pidQ=""
}

echo "Capturas do programa em $saida"

# 1. First start with a fresh profile: splash, tip of the day, welcome window, about box.
inicia
for _ in $(seq 40); do
  id=$(xdotool search --onlyvisible --class Quelto 2>/dev/null | head -n 1) && [ -n "$id" ] && break
  sleep 0.1
done
sleep 0.3
import -window root "$saida/abertura.png"; echo "  abertura.png"
espera "^Dica do Dia"; captura dica_do_dia
abre "^Bem Vindo" Escape; captura bem_vindo; fecha
espera "^Quelto - "
abre "^Sobre" alt+j s; captura sobre; fecha
termina

# A point of the main window's client area, counted from its top left corner ($1 $2) or, with
# a negative y, from its bottom left corner; the program's main window is maximized.
clica() {
  local id; id=$(xdotool search --onlyvisible --name "^Quelto - " | head -n 1)
  local X Y H
  X=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  H=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  local y=$2
  [ "$y" -lt 0 ] && y=$((H + y))
  xdotool mousemove $((X + $1)) $((Y + y)) click 1
  sleep 0.8
}

# A point of the active window's client area; a negative coordinate counts from the right or
# the bottom edge.
clica_ativa() {
  local id; id=$(xdotool getactivewindow)
  local X Y W H x=$1 y=$2
  X=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  W=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  H=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  [ "$x" -lt 0 ] && x=$((W + x))
  [ "$y" -lt 0 ] && y=$((H + y))
  xdotool mousemove $((X + x)) $((Y + y)) click 1
  sleep 0.8
}

# 2. The example model.
cp "$raiz/examples/apartamentos.qlt" "$trab/apartamentos.qlt"
inicia -nosplash "$trab/apartamentos.qlt"
espera "^Quelto - .*apartamentos"; captura janela_principal

abre "^Propriedades" alt+m d               # Modelo › Propriedades: opens on the types
captura propriedades_tipos
tecla alt+v; captura propriedades_modelo   # < Voltar
tecla alt+a; tecla alt+a; captura propriedades_senha
fecha

abre "^Configurar" alt+m g                 # Modelo › Configurar Página
captura configurar_pagina; fecha

abre "^Op" alt+f c                         # Ferramentas › Calcular
captura calculo_opcoes; fecha

abre "^Personalizar" alt+g Up Return       # Gráficos › Personalizar (the last item)
captura dialogo_estilos; fecha

# The statistics tool bar's "Modelos": the choice of the equation and its linearisation.
antes=$(xdotool getactivewindow); clica 846 44
espera_outra "$antes" "regress"; captura escolha_equacao
antes=$(xdotool getactivewindow); clica_ativa 61 586   # "Linearizar"
espera_outra "$antes" "inear"; captura linearizacao; fecha; fecha

antes=$(xdotool getactivewindow); clica 844 88   # the calculator ("#" on the view tool bar)
espera_outra "$antes" "Calculadora"; captura calculadora; fecha

tecla alt+g; tecla v                       # Gráficos › Variáveis
sleep 2; espera "^Quelto - "; captura grafico_variaveis

tecla alt+f; tecla e                       # Ferramentas › Equação
sleep 2; espera "^Quelto - "; captura equacao_funcao
clica 170 -30; captura equacao_regressao   # its second tab
abre "[Ii]mpress" alt+a v                  # Arquivo › Visualizar Impressão
sleep 1; captura equacao_impressao; tecla alt+F4
espera "^Quelto - .*apartamentos"
tecla ctrl+F4; sleep 1                     # closes the equation window

clica 80 131; sleep 1                      # the model window's tab: its menu offers PCA
tecla alt+f; tecla Up; tecla Up; tecla Up   # Ferramentas › PCA (third enabled item from the bottom)
tecla Return; sleep 2; espera "^Quelto - "; captura pca

tecla alt+d; tecla e                       # Dados › Editar
sleep 2; espera "^Quelto - "; captura dados_observacoes
clica 110 -30; captura dados_projecoes; clica 40 -30
abre "[Ii]mpress|Preview" alt+a v          # Arquivo › Visualizar impressão
sleep 1; captura dados_impressao; tecla alt+F4
espera "^Quelto - .*apartamentos"
tecla alt+a; tecla f                       # the data window's Arquivo › Fechar
sleep 1
tecla alt+f; tecla m                       # Ferramentas › Monte Carlo: how many properties
espera "^Incluir Dados"
xdotool type --delay 40 "200"; tecla Return
sleep 2; espera "^Quelto - "
clica 592 -44                              # its third tab, the generated list
clica 18 181                               # the pane's "Projetar Valores"
sleep 1; captura monte_carlo

tecla alt+v; tecla Up; tecla Return        # Variáveis › Exibir Variáveis (the last item)
sleep 2; espera "^Quelto - "
clica 78 170                               # the pane's K-means button (two clusters)
sleep 1; captura exibir_variaveis_direta
clica 137 -30; captura exibir_variaveis_transformada
clica 256 -30; captura exibir_variaveis_normalizada
clica 82 130; sleep 1                      # back to the model window's tab

tecla alt+v; tecla q                       # Variáveis › Distribuição Frequência
sleep 2; espera "^Quelto - "; captura distribuicao_frequencia
clica 80 131; sleep 1                      # back to the model window's tab

abre "^Novo Modelo" ctrl+n                 # Arquivo › Novo: the wizard
captura assistente_1_modelo
tecla Tab; tecla Tab; tecla alt+Down       # the date control's calendar
captura data_calendario; tecla Escape
tecla shift+Tab; tecla shift+Tab
xdotool type --delay 40 "Exemplo"
clica_ativa -130 -25; captura assistente_2_variaveis   # "Avançar >"
for v in "Quartos" "Preço"; do xdotool type --delay 40 "$v"; tecla Return; done
clica_ativa -130 -25; captura assistente_3_tipos
termina

# 3. The projection window's report of the property being appraised.
cp "$raiz/examples/apartamentos.qlt" "$trab/projecao.qlt"
inicia -nosplash "$trab/projecao.qlt"
espera "^Quelto - .*projecao"
tecla alt+f; tecla p                       # Ferramentas › Projetar
sleep 3; espera "^Quelto - .*projecao"
clica 198 181                              # the pane's "Relatório" (its bar's last button)
sleep 2; espera "^Quelto - .*Relatorio"; captura relatorio_projecao
termina

echo "Pronto."
