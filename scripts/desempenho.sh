#!/usr/bin/env bash
# Prints the README's speed figures, each with the machine's load: the search with both
# engines (bench_calcular, Google Benchmark), then paired ratios measured in one process
# (bench_desempenho_calculo): the automatic worker count against one worker, and the whole
# calculation against copying the model file with fsync. Extra arguments go to the latter
# (--carga also loads every core while it checks the worker count; --rodadas N).
# Exit status 1 when a goal is missed.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j 4 --target bench_calcular bench_desempenho_calculo
echo "== load: $(cat /proc/loadavg)"
build/bench/bench_calcular --benchmark_filter=BM_BuscaReferenciaERapida
echo
build/bench/bench_desempenho_calculo "$@"
