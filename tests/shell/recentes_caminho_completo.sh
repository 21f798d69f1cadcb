#!/usr/bin/env bash
# A model named on the command line by a relative path is listed among the recent files by
# its full path: the real program started in one folder with "s1/m.qlt" (and with
# "./s1/../s1/m.qlt") leaves the full path in the profile's file1, and started from another
# folder its welcome window's "Abrir Último Editado" opens that model. While it is open
# there, a second start with "s1/m.qlt" from the first folder hands the model over to it.
# Usage: recentes_caminho_completo.sh PROGRAM MODEL
set -u
programa="$1"; modelo="$2"
. "$(dirname "$0")/tela_openbox.sh"

export HOME="$trabalho/casa" XDG_RUNTIME_DIR="$trabalho/run"
mkdir -p "$HOME" "$trabalho/a/s1" "$trabalho/b" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$modelo" "$trabalho/a/s1/m.qlt"
completo="$(cd "$trabalho/a/s1" && pwd -P)/m.qlt"
perfil="$HOME/.config/Orvel/Quelto.ini"

# The first visible window of process $1 whose title starts with $2 (exactly, read back:
# xdotool's own matching ignores case and finds the toolkit's hidden windows); empty
# when none shows within 20 s.
janela_de() {
  local w limite=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$limite" ] && kill -0 "$1" 2>/dev/null; do
    for w in $(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null); do
      case "$(xdotool getwindowname "$w" 2>/dev/null)" in
        "$2"*) echo "$w"; return ;;
      esac
    done
    sleep 0.2
  done
}

# Alt+F4 on window $2 of process $1, which must then end within 10 s.
fecha() {
  xdotool windowactivate --sync "$2" key alt+F4
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
  echo "$3: o programa não terminou"; exit 1
}

# The profile's first recent file (the section's name is written with its blanks escaped).
primeiro_recente() {
  sed -n '/^\[Recent\\* File\\* List\]/,/^\[/s/^file1=//p' "$perfil"
}

for nome in s1/m.qlt ./s1/../s1/m.qlt; do
  (cd "$trabalho/a" && exec "$programa" "$nome" -nosplash >/dev/null 2>"$trabalho/erros") &
  quelto=$!
  pids+=($quelto)
  janela=$(janela_de "$quelto" "Quelto - ")
  [ -n "$janela" ] || { echo "$nome: a janela do programa não apareceu"; cat "$trabalho/erros"; exit 1; }
  sleep 2
  fecha "$quelto" "$janela" "$nome"
  if [ "$(primeiro_recente)" != "$completo" ]; then
    echo "$nome: file1 '$(primeiro_recente)', esperado '$completo'"; cat "$perfil"; exit 1
  fi
  if grep -q '^file2=.' "$perfil"; then
    echo "$nome: o mesmo modelo listado duas vezes"; cat "$perfil"; exit 1
  fi
done

# From another folder: the welcome window's fifth action, "Abrir Último Editado" (the
# actions take the focus in their order, the first one has it).
(cd "$trabalho/b" && exec "$programa" -nosplash >/dev/null 2>"$trabalho/erros") &
quelto=$!
pids+=($quelto)
bemvindo=$(janela_de "$quelto" "Bem Vindo ao Quelto Windows")
[ -n "$bemvindo" ] || { echo "a janela de boas-vindas não apareceu"; exit 1; }
sleep 1
xdotool windowactivate --sync "$bemvindo" key --delay 150 Tab Tab Tab Tab space
modelo_aberto=""
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --pid "$quelto" --name . 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      "Quelto - "*"m.qlt"*) modelo_aberto=$w ;;
    esac
  done
  [ -n "$modelo_aberto" ] && break
  sleep 0.2
done
[ -n "$modelo_aberto" ] || { echo "Abrir Último Editado não abriu o modelo"; exit 1; }
# The first model of a start without one opens without a GTK warning (its summary grid used
# to draw the main window while the new tab had no size yet).
sleep 2
if grep -E "Gtk-(CRITICAL|WARNING)" "$trabalho/erros"; then
  echo "avisos do GTK ao abrir o modelo pela janela de boas-vindas"; exit 1
fi
if [ "$(primeiro_recente)" != "$completo" ]; then
  echo "a lista perdeu o modelo: file1 '$(primeiro_recente)'"; exit 1
fi

# The same model named relatively from the first folder: handed over, no second window.
(cd "$trabalho/a" && exec "$programa" s1/m.qlt -nosplash >/dev/null 2>&1) &
segunda=$!
pids+=($segunda)
for _ in $(seq 100); do kill -0 "$segunda" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$segunda" 2>/dev/null; then
  echo "a segunda instância não entregou o modelo à primeira"; exit 1
fi
wait "$segunda"; estado=$?
[ "$estado" -eq 0 ] || { echo "a segunda instância terminou com $estado"; exit 1; }
exit 0
