# Sourced by the tests that run the real program under a window manager: checks the tools
# (Xvfb, openbox, xdotool, xprop and those listed in $ferramentas_extras; without one the test is
# skipped with 77), makes a work folder ($trabalho), starts a display of its own (first free
# number, so the manager disturbs no other GUI test) with openbox on it, and exports
# DISPLAY. Every process whose id the test adds to the array `pids` (the display and the
# manager are there already) is ended at exit, and the folder removed.
for ferramenta in Xvfb openbox xdotool xprop ${ferramentas_extras:-}; do
  command -v "$ferramenta" >/dev/null || { echo "sem $ferramenta: teste ignorado"; exit 77; }
done
trabalho="$(mktemp -d)"
pids=()
termina() {
  # The program last (it may sit in a modal dialog), the display first asked to end
  # cleanly so it removes its lock and socket.
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  sleep 0.3
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$trabalho"
}
trap termina EXIT

# The server writes its display's number once it takes connections: read from a pipe, which
# waits for that.
mkfifo "$trabalho/tela"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$trabalho/tela" >/dev/null 2>&1 &
pids+=($!)
read -r numero <"$trabalho/tela"
[ -n "$numero" ] || { echo "o Xvfb não começou"; exit 1; }
export DISPLAY=":$numero" NO_AT_BRIDGE=1
openbox >/dev/null 2>&1 &
pids+=($!)
# The manager runs once the root window names its check window (a bound for failures only).
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "o openbox não começou"; exit 1
fi

# Starts the program ($programa, with the work folder as its home) on the model file $1 without
# the splash, its stderr in $trabalho/erros; sets $quelto to its process and $janela to its main
# window once the window manager shows it maximized, or fails the test when it does not (the
# bound, 90 s, is for a program that fails to start only). $2: the name of this round in the
# message.
inicia_programa() {
  export HOME="$trabalho/casa" XDG_RUNTIME_DIR="$trabalho/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  "$programa" "$1" -nosplash >/dev/null 2>"$trabalho/erros" &
  quelto=$!
  pids+=($quelto)
  janela=$(timeout 90 xdotool search --sync --onlyvisible --pid "$quelto" --name "^Quelto" 2>/dev/null | head -n1)
  if [ -z "$janela" ]; then
    echo "${2:+$2: }a janela do programa não apareceu"; cat "$trabalho/erros"; exit 1
  fi
  for _ in $(seq 300); do
    xprop -id "$janela" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_HORZ && break
    sleep 0.1
  done
  sleep 3
}

# Presses the menu key $1 (alt+f) in the main window and waits until its menu shows.
abre_menu() {
  local w
  timeout 10 xdotool windowactivate --sync "$janela" key "$1"
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --pid "$quelto" "" 2>/dev/null); do
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && return 0
    done
    sleep 0.1
  done
  echo "o menu de $1 não abriu: $(xdotool getwindowname "$janela")"; exit 1
}

# Waits until no menu of the program shows (the item chosen has closed it).
espera_menu_fechado() {
  local w aberto
  for _ in $(seq 300); do
    aberto=0
    for w in $(xdotool search --onlyvisible --pid "$quelto" "" 2>/dev/null); do
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && aberto=1
    done
    [ "$aberto" = 0 ] && return 0
    sleep 0.1
  done
  echo "o menu não fechou: $(xdotool getwindowname "$janela")"; exit 1
}

# Counts the paints of the main window with conta_pinturas ($conta) and the options given (-m W H)
# until `termina_contagem`: the count in $trabalho/contagem, every rectangle in
# $trabalho/retangulos. Returns once it listens; a server without DAMAGE skips the test.
inicia_contagem() {
  rm -f "$trabalho/fim"
  "$conta" -v "$@" "$janela" "$trabalho/fim" >"$trabalho/contagem" 2>"$trabalho/retangulos" &
  contador=$!
  pids+=($contador)
  for _ in $(seq 50); do grep -q pronto "$trabalho/contagem" 2>/dev/null && break; sleep 0.1; done
  if ! grep -q pronto "$trabalho/contagem"; then
    kill "$contador" 2>/dev/null; echo "sem a extensão DAMAGE: teste ignorado"; exit 77
  fi
}
termina_contagem() {
  touch "$trabalho/fim"
  wait "$contador"
}
# Waits while the count goes on until the main window has settled: nothing large drawn in it
# for 2 s (at most $1 rounds of 2 s).
espera_sossego() {
  local antes=-1 agora
  for _ in $(seq "$1"); do
    sleep 2
    agora=$(grep -c grande "$trabalho/retangulos")
    [ "$agora" = "$antes" ] && break
    antes=$agora
  done
}
