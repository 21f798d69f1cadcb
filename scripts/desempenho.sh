#!/usr/bin/env bash
# Prints the README's speed figures, each measured as the user meets it and printed with the
# machine's load; every figure is the median of paired rounds whose sides alternate in order.
#   bash scripts/desempenho.sh [--rapido] [--carga] [--rodadas N] [--rodadas-janelas N]
#                              [--rodadas-programa N] [--sem-janelas] [--sem-colagem]
#                              [--sem-programa]
# 1. bench_desempenho_calculo: the search with both engines and with the automatic worker
#    count against one worker; the search of 3,000 x 12 with five variables fixed by their
#    zeros and all seven codes against a numpy loop of the same fits (scripts/ancora_busca.py;
#    the R one, scripts/ancora_busca.R, where numpy is missing; skipped with a message where
#    neither is); the whole calculation of 60,000 x 8 against `dd conv=fsync` of its file
#    to a new file, and against that copy renamed over an old file of the same size; each
#    run in a new process that reads the file; then each window's first opening in a new
#    process against `cat` of its model.
# 2. The long paste (build/bench/bench_colagem under its own xvfb-run, with xclip owning the
#    clipboard): 60,000 lines x 12 values pasted with Ctrl+V into the data window, from the
#    key to the question about adding rows and to the painted grid, against `xclip -o` of
#    the same clipboard plus the split and the read of every field.
# 3. The program itself (build/bin/Quelto under Xvfb and openbox, driven with xdotool):
#    Ferramentas > Calcular on a 60,000 x 8 model, timed from Return on "Calcular" in the
#    options dialog until the model file is replaced, against `dd conv=fsync` of the file,
#    and against that copy renamed over an old file of the same size. Return is pressed once
#    the program has gone idle (its processor time stopped growing), not after a fixed pause.
# Every figure is a median printed with its range over the rounds and with the load. Before
# each part the script waits (at most a minute) for the one-minute load to come back to
# where it was at the start: the part before it loads the machine itself, and the program
# sizes its worker pool and its parts to the cores it finds free.
# --rapido: fewer rounds (a quick look, not figures). --carga also loads every core while
# the worker count is checked. The whole run takes about six minutes on an idle machine.
# Exit status 1 when a goal is missed.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
args=()
janelas=1 programa=1 colagem=1 rodadasPrograma=7 rodadasColagem=7
while [ $# -gt 0 ]; do
  case "$1" in
    --rapido) args+=(--rodadas 3 --rodadas-janelas 1); rodadasPrograma=3 rodadasColagem=3 ;;
    --sem-janelas) janelas=0 ;;
    --sem-colagem) colagem=0 ;;
    --sem-programa) programa=0 ;;
    --rodadas-programa) rodadasPrograma="$2"; shift ;;
    --rodadas|--rodadas-janelas) args+=("$1" "$2"); shift ;;
    *) args+=("$1") ;;
  esac
  shift
done
. "$raiz/scripts/cache_compilador.sh"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lancador[@]}"
fi
cmake --build build -j "${JOBS:-4}" --target bench_desempenho_calculo bench_janela_dados \
  bench_janelas_resultado bench_colagem programa tabelas_estatisticas >/dev/null
medidor="$raiz/build/bench/bench_desempenho_calculo"
carga() { cut -d' ' -f1-3 /proc/loadavg; }
carga1() { cut -d' ' -f1 /proc/loadavg; }
carga_inicial=$(carga1)
# Waits (at most a minute) until the one-minute load is back within 0.5 of the start's.
acalma() {
  sync
  for _ in $(seq 60); do
    awk -v a="$(carga1)" -v b="$carga_inicial" 'BEGIN {exit !(a <= b + 0.5)}' && return 0
    sleep 1
  done
  echo "(the load stayed at $(carga) after a minute's wait; $carga_inicial at the start)"
}

trab="$(mktemp -d /tmp/qlt_desempenho_sh_XXXXXX)"
export HOME="$trab/home" XDG_RUNTIME_DIR="$trab/run" NO_AT_BRIDGE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
pidX="" pidWM="" pidQ=""
encerra() {
  [ -n "$pidQ" ] && kill "$pidQ" 2>/dev/null || true
  [ -n "$pidWM" ] && kill "$pidWM" 2>/dev/null || true
  [ -n "$pidX" ] && kill "$pidX" 2>/dev/null || true
  rm -rf "$trab"
}
trap encerra EXIT
# A display of its own, with a window manager, as a user's.
tela=${TELA:-17}
while [ -e "/tmp/.X11-unix/X$tela" ] || [ -e "/tmp/.X$tela-lock" ]; do tela=$((tela + 1)); done
Xvfb ":$tela" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 & pidX=$!
export DISPLAY=":$tela"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pidWM=$!
sleep 0.5

echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(carga)"
[ "$janelas" = 1 ] && args+=(--janelas "$raiz/build/bench")
# The anchor of the search with fixed variables: a numpy loop, else an R one.
ancora=""
for py in python3 /usr/bin/python3; do
  if command -v "$py" >/dev/null 2>&1 && "$py" -c 'import numpy' >/dev/null 2>&1; then
    ancora="$(command -v "$py") $raiz/scripts/ancora_busca.py"; break
  fi
done
if [ -z "$ancora" ] && command -v Rscript >/dev/null 2>&1; then
  ancora="Rscript $raiz/scripts/ancora_busca.R"
fi
if [ -n "$ancora" ]; then
  args+=(--ancora "$ancora")
else
  echo "Neither numpy nor R is here: the search with fixed variables runs without its anchor."
fi
status=0
"$medidor" "${args[@]}" || status=$?
[ "$status" -gt 1 ] && exit "$status"

if [ "$colagem" = 1 ]; then
  echo
  if command -v xclip >/dev/null 2>&1; then
    acalma
    QLT_RODADAS=$rodadasColagem xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" \
      "$raiz/build/bench/bench_colagem" 2>"$trab/colagem.log" || {
      echo "the paste benchmark failed:"; tail -n 5 "$trab/colagem.log"; status=1; }
  else
    echo "xclip is missing (bash scripts/deps.sh installs it): the long paste is not measured."
  fi
fi

[ "$programa" = 1 ] || exit "$status"
acalma
# The program's own Calcular.
modelo="$trab/calculo.qlt"
"$medidor" --grava-modelo "$trab/original.qlt" 60000 8
mediana() { sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
# Waits (up to 20 s) for a visible window whose title matches $1; prints its id.
espera_janela() {
  local w
  for _ in $(seq 200); do
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      if xdotool getwindowname "$w" 2>/dev/null | grep -Eq "$1"; then echo "$w"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}
# Waits (up to 30 s) until process $1 has used at most 20 ms of processor time in half a
# second (an idle program still ticks: about 1 ms in 50).
espera_ocioso() {
  local antes agora tique
  tique=$(getconf CLK_TCK)
  antes=$(awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null) || return 1
  for _ in $(seq 60); do
    sleep 0.5
    agora=$(awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null) || return 1
    awk -v a="$antes" -v b="$agora" -v t="$tique" 'BEGIN {exit !((b - a) / t <= 0.02)}' && return 0
    antes=$agora
  done
  echo "the program was still busy after 30 s" >&2
}
# Each timed side starts on a settled disk: the copy's writes flushed, and a pause for the
# blocks the replaced file gave back (the disk discards them, and runs slower meanwhile).
calcula_no_programa() {
  cp "$trab/original.qlt" "$modelo"
  sync
  "$raiz/build/bin/Quelto" -nosplash "$modelo" >"$trab/quelto.log" 2>&1 & pidQ=$!
  local principal
  principal=$(espera_janela "^Quelto - .*calculo") || { echo "the program's window did not open" >&2; return 1; }
  sleep 1
  # A first start shows the tip of the day: closed as a user closes it.
  if w=$(xdotool search --onlyvisible --name "^Dica do Dia" 2>/dev/null | head -n 1) && [ -n "$w" ]; then
    xdotool windowactivate --sync "$w" key Escape; sleep 0.5
  fi
  xdotool windowactivate --sync "$principal" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+f c
  local opcoes
  opcoes=$(espera_janela "^Op") || { echo "the options dialog did not open" >&2; return 1; }
  xdotool windowactivate --sync "$opcoes" >/dev/null 2>&1 || true
  sync; sleep 0.5
  # The program's start (reading and showing the model) must not be timed as the calculation.
  espera_ocioso "$pidQ"
  "$medidor" --espera-troca "$modelo" xdotool key Return
  kill "$pidQ" 2>/dev/null || true
  wait "$pidQ" 2>/dev/null || true
  pidQ=""
}
copia_dd() {
  cp "$trab/original.qlt" "$modelo"
  sync; sleep 0.5
  "$medidor" --tempo dd if="$modelo" of="$modelo.copia" bs=1M conv=fsync status=none
  rm -f "$modelo.copia"
}
# The least a replacement costs: the same copy, then renamed over an old file of the same
# size (settled on the disk beforehand, not timed).
copia_troca() {
  cp "$trab/original.qlt" "$modelo"
  cp "$trab/original.qlt" "$modelo.velho"
  sync; sleep 0.5
  "$medidor" --tempo sh -c 'dd if="$1" of="$2.novo" bs=1M conv=fsync status=none && mv -f "$2.novo" "$2"' \
    sh "$modelo" "$modelo.velho"
  rm -f "$modelo.velho"
}
faixa() { sort -g | awk 'NR == 1 {a = $1} {b = $1} END {printf "%.0f-%.0f", a, b}'; }
echo
echo "The program's Calcular (Ferramentas > Calcular, 60,000 x 8, x, 1/x, ln x, general method),"
echo "from Return on \"Calcular\" until the model file is replaced, against dd conv=fsync of the"
echo "file to a new file and against that copy renamed over an old file of the same size"
echo "($rodadasPrograma rounds, the three sides in turn; medians, ranges in brackets):"
carga0=$(carga)
tp=() td=() tt=() tr=() trt=() tl=()
for r in $(seq "$rodadasPrograma"); do
  tl+=("$(carga1)")
  case $((r % 3)) in
    1) p=$(calcula_no_programa); d=$(copia_dd); t=$(copia_troca) ;;
    2) d=$(copia_dd); t=$(copia_troca); p=$(calcula_no_programa) ;;
    0) t=$(copia_troca); p=$(calcula_no_programa); d=$(copia_dd) ;;
  esac
  tp+=("$p") td+=("$d") tt+=("$t")
  tr+=("$(awk -v a="$p" -v b="$d" 'BEGIN {printf "%.2f", a / b}')")
  trt+=("$(awk -v a="$p" -v b="$t" 'BEGIN {printf "%.2f", a / b}')")
done
mp=$(printf '%s\n' "${tp[@]}" | mediana)
md=$(printf '%s\n' "${td[@]}" | mediana)
mt=$(printf '%s\n' "${tt[@]}" | mediana)
mr=$(printf '%s\n' "${tr[@]}" | mediana)
mrt=$(printf '%s\n' "${trt[@]}" | mediana)
printf 'Calcular in the program: %.0f ms [%s]; dd conv=fsync %.0f ms [%s]; copy and rename %.0f ms [%s]\n' \
  "$mp" "$(printf '%s\n' "${tp[@]}" | faixa)" "$md" "$(printf '%s\n' "${td[@]}" | faixa)" \
  "$mt" "$(printf '%s\n' "${tt[@]}" | faixa)"
printf '  ratio to dd %.2f [%s], to copy and rename %.2f [%s]   load %s -> %s\n' \
  "$mr" "$(printf '%s\n' "${tr[@]}" | sort -g | awk 'NR == 1 {a = $1} {b = $1} END {print a "-" b}')" \
  "$mrt" "$(printf '%s\n' "${trt[@]}" | sort -g | awk 'NR == 1 {a = $1} {b = $1} END {print a "-" b}')" \
  "$carga0" "$(carga)"
echo "  each round (program / dd / copy and rename, ms @ one-minute load): $(paste -d/ <(printf '%s\n' "${tp[@]}") <(printf '%s\n' "${td[@]}") <(printf '%s\n' "${tt[@]}") | paste -d@ - <(printf '%s\n' "${tl[@]}") | tr '\n' ' ')"
exit "$status"
