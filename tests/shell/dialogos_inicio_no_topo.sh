#!/usr/bin/env bash
# The dialogs of the real program's start come up over the maximised main window, active
# (with the focus), under a window manager: the welcome dialog of a fresh profile, several
# starts in a row; and the question a second instance asks when it finds its model open in
# another instance (a runtime folder of its own, so the model is not handed over).
# Usage: dialogos_inicio_no_topo.sh PROGRAM MODEL [STARTS]
set -u
programa="$1"; modelo="$2"; partidas="${3:-4}"
ferramentas_extras=xprop
. "$(dirname "$0")/tela_openbox.sh"

# A profile and a runtime folder of its own for each start.
perfil() {
  export HOME="$trabalho/casa$1" XDG_RUNTIME_DIR="$trabalho/run$1"
  mkdir -p "$HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Windows in the manager's stacking order, bottom first.
empilhadas() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'
}
posicao() { # window id (decimal) -> place in the stacking order, or -1
  local alvo i=0
  alvo=$(printf '0x%x' "$1")
  for w in $(empilhadas); do
    [ "$((w))" -eq "$((alvo))" ] && { echo "$i"; return; }
    i=$((i + 1))
  done
  echo -1
}

falhas=0
# The dialog named (exactly) $2 of process $1 is over that process's main window and
# active, and stays so for a while (the main window's maximisation comes late).
confere() {
  local pid="$1" titulo="$2" rotulo="$3" dialogo principal ativa
  dialogo=; principal=
  # Names compared exactly here: xdotool's own matching ignores case and finds the
  # toolkit's hidden leader windows ("Quelto") too; only managed windows count.
  for _ in $(seq 150); do
    for w in $(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null); do
      [ "$(posicao "$w")" -ge 0 ] || continue
      nome=$(xdotool getwindowname "$w" 2>/dev/null)
      [ "$nome" = "$titulo" ] && dialogo=$w
      case "$nome" in "Quelto - "*) principal=$w ;; esac
    done
    [ -n "$dialogo" ] && [ -n "$principal" ] && break
    sleep 0.2
  done
  if [ -z "$dialogo" ] || [ -z "$principal" ]; then
    echo "$rotulo: janelas não encontradas (diálogo '$dialogo', principal '$principal')"
    falhas=$((falhas + 1)); return
  fi
  sleep 2
  ativa=$(xdotool getactivewindow 2>/dev/null)
  local pd pp
  pd=$(posicao "$dialogo"); pp=$(posicao "$principal")
  if [ "$pd" -le "$pp" ] || [ "$ativa" != "$dialogo" ]; then
    echo "$rotulo: diálogo na posição $pd, janela principal na $pp, ativa $ativa (diálogo $dialogo)"
    falhas=$((falhas + 1))
  else
    echo "$rotulo: ok"
  fi
}

for i in $(seq "$partidas"); do
  perfil "$i"
  "$programa" -nosplash >/dev/null 2>&1 &
  quelto=$!
  pids+=($quelto)
  confere "$quelto" "Bem Vindo ao Quelto Windows" "partida $i"
  kill -9 "$quelto" 2>/dev/null
  wait "$quelto" 2>/dev/null
done

# A model open in one instance; a second one, started on it with a runtime folder of its
# own, asks whether to open it for reading only.
cp "$modelo" "$trabalho/modelo.qlt"
perfil a
"$programa" -nosplash "$trabalho/modelo.qlt" >/dev/null 2>&1 &
primeira=$!
pids+=($primeira)
timeout 30 xdotool search --sync --onlyvisible --pid "$primeira" --name "^Quelto - .*modelo" >/dev/null 2>&1
for _ in $(seq 100); do [ -e "$trabalho/.modelo.qlt.lock" ] && break; sleep 0.1; done
perfil b
"$programa" -nosplash "$trabalho/modelo.qlt" >/dev/null 2>&1 &
segunda=$!
pids+=($segunda)
confere "$segunda" "Quelto" "segunda instância"

exit $((falhas > 0))
