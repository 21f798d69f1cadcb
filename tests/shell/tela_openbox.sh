# Sourced by the tests that run the real program under a window manager: checks the tools
# (Xvfb, openbox, xdotool and those listed in $ferramentas_extras; without one the test is
# skipped with 77), makes a work folder ($trabalho), starts a display of its own (first free
# number, so the manager disturbs no other GUI test) with openbox on it, and exports
# DISPLAY. Every process whose id the test adds to the array `pids` (the display and the
# manager are there already) is ended at exit, and the folder removed.
for ferramenta in Xvfb openbox xdotool ${ferramentas_extras:-}; do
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

exec 3>"$trabalho/tela"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$trabalho/tela" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$trabalho/tela")" NO_AT_BRIDGE=1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Starts the program ($programa, with the work folder as its home) on the model file $1 without
# the splash, its stderr in $trabalho/erros; sets $quelto to its process and $janela to its main
# window, or fails the test when the window does not show in 20 s. $2: the name of this round
# in the message.
inicia_programa() {
  export HOME="$trabalho/casa" XDG_RUNTIME_DIR="$trabalho/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  "$programa" "$1" -nosplash >/dev/null 2>"$trabalho/erros" &
  quelto=$!
  pids+=($quelto)
  janela=$(timeout 20 xdotool search --sync --onlyvisible --pid "$quelto" --name "^Quelto" 2>/dev/null | head -n1)
  if [ -z "$janela" ]; then
    echo "${2:+$2: }a janela do programa não apareceu"; cat "$trabalho/erros"; exit 1
  fi
  sleep 3
}
