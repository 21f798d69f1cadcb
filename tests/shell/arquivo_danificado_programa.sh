#!/usr/bin/env bash
# The real program started on a damaged workbook named on the command line (a file of no type
# it opens) says so once: "Não foi possível abrir o arquivo selecionado!" is the only message
# of the start-up (wx's own log of the failure came up beside it, and neither box could be
# answered first). Answered, the start-up goes on to its greetings, and the console has no
# GTK line.
# Usage: arquivo_danificado_programa.sh PROGRAM
set -u
programa="$1"
. "$(dirname "$0")/tela_openbox.sh"

export HOME="$trabalho/casa" XDG_RUNTIME_DIR="$trabalho/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A compound file's signature and nothing of a workbook after it.
printf '\320\317\021\340\241\261\032\341danificado' >"$trabalho/planilha.xls"
"$programa" "$trabalho/planilha.xls" -nosplash >/dev/null 2>"$trabalho/erros" &
quelto=$!
pids+=($quelto)

# Every window the program shows, until a greeting comes (at most 60 s): each message met (a
# box titled "Quelto", or wx's "Quelto - Aviso") is noted and answered with Return.
declare -A mensagens=()
saudacao=""
limite=$((SECONDS + 60))
while [ -z "$saudacao" ] && [ "$SECONDS" -lt "$limite" ] && kill -0 "$quelto" 2>/dev/null; do
  for w in $(xdotool search --onlyvisible --pid "$quelto" --name "" 2>/dev/null); do
    nome=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    case "$nome" in
      "Dica do Dia"|"Bem Vindo"*) saudacao=$nome ;;
      "Quelto - Redes"*) ;;
      Quelto*)
        if [ -z "${mensagens[$w]:-}" ]; then
          mensagens[$w]=$nome
          timeout 10 xdotool windowactivate --sync "$w" key Return 2>/dev/null
        fi ;;
    esac
  done
  sleep 0.2
done
if ! kill -0 "$quelto" 2>/dev/null; then
  echo "o programa terminou sozinho"; cat "$trabalho/erros"; exit 1
fi
if [ -z "$saudacao" ]; then
  echo "a abertura não chegou às saudações; mensagens: ${mensagens[*]}"; exit 1
fi
falhas=0
if [ "${#mensagens[@]}" != 1 ] || [ "${mensagens[*]}" != "Quelto" ]; then
  echo "${#mensagens[@]} mensagens na abertura (uma só, \"Quelto\", esperada):"
  printf '  %s\n' "${mensagens[@]}"; falhas=1
fi
avisos=$(grep -E "Gtk-|GLib-|pixman" "$trabalho/erros")
if [ -n "$avisos" ]; then
  echo "avisos no console:"; echo "$avisos" | head -n 10; falhas=1
fi
exit $falhas
