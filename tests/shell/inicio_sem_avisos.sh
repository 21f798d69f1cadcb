#!/usr/bin/env bash
# The real program starts on the example model under a window manager (on a display of its
# own, so the manager does not disturb the other GUI tests) without a single GTK warning
# or critical on stderr, and then closes cleanly through Arquivo > Sair.
# Usage: inicio_sem_avisos.sh PROGRAM MODEL [-nosplash]
set -u
programa="$1"; modelo="$2"; shift 2
. "$(dirname "$0")/tela_openbox.sh"

# A profile and an instance folder of its own: another run of this test on the same model
# must not take the start over as a second instance.
export HOME="$trabalho/casa" XDG_RUNTIME_DIR="$trabalho/run" NO_AT_BRIDGE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A copy of the model: the other variant of this test runs at the same time, and a model
# open in another Quelto would be offered read-only.
cp "$modelo" "$trabalho/modelo.qlt"
"$programa" "$trabalho/modelo.qlt" "$@" >"$trabalho/saida" 2>"$trabalho/erros" &
quelto=$!
# The main window, by its own title. xdotool's name search also matches a window with no
# name at all, such as the splash window, which is gone a second later (on a loaded machine
# it can be the only match when the search runs): each match's title is read back. A search
# that reads a window as it is destroyed ends with an X error and finds nothing, so the
# search is run again until the main window shows.
janela=""
limite=$((SECONDS + 20))
while [ -z "$janela" ] && [ "$SECONDS" -lt "$limite" ] && kill -0 "$quelto" 2>/dev/null; do
  for w in $(timeout 5 xdotool search --sync --onlyvisible --pid "$quelto" --name "^Quelto - " 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      "Quelto - "*) janela=$w; break ;;
    esac
  done
  [ -n "$janela" ] || sleep 0.2
done
if [ -z "$janela" ]; then
  echo "a janela do programa não apareceu"; cat "$trabalho/erros"; exit 1
fi
sleep 4
if ! kill -0 "$quelto" 2>/dev/null; then
  echo "o programa terminou sozinho"; cat "$trabalho/erros"; exit 1
fi
# Under load the menu may open after the next key was sent: a lost key is sent again, after
# an Escape that closes whatever menu stayed open.
for _ in 1 2 3; do
  timeout 10 xdotool windowactivate --sync "$janela" key alt+a
  sleep 1
  xdotool key r
  for _ in $(seq 100); do kill -0 "$quelto" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$quelto" 2>/dev/null || break
  xdotool key Escape; sleep 0.5
done
if kill -0 "$quelto" 2>/dev/null; then
  echo "o programa não fechou por Arquivo > Sair"; kill "$quelto"; exit 1
fi
wait "$quelto"; codigo=$?
falhou=0
if grep -E "Gtk-(CRITICAL|WARNING)" "$trabalho/erros"; then falhou=1; fi
if [ "$codigo" -ne 0 ]; then echo "código de saída $codigo"; falhou=1; fi
exit "$falhou"
