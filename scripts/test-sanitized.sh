#!/usr/bin/env bash
# Builds the program, both companion libraries and every test with AddressSanitizer and UBSan
# into build-asan/ and runs the whole suite there (GUI tests under a virtual display). Any
# sanitizer report fails the run, whichever process printed it (a test program, or a program
# a test starts). Benchmarks and fuzz targets are not built. Extra arguments go to
# cmake --build; JOBS sets the parallel jobs (default: every core).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
cd "$raiz"
. "$raiz/scripts/cache_compilador.sh"
jobs="${JOBS:-$(nproc)}"
san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQLT_BUILD_BENCH=OFF -DQLT_FUZZ=OFF "${lancador[@]}" \
    -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" \
    -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
fi
cmake --build build-asan -j "$jobs" "$@"
cd build-asan

# Every report goes to a file of its own as well as to the test's output, so a report of a
# child process whose output a test swallows is still seen.
relatorios="$PWD/Testing/sanitizer"
rm -rf "$relatorios"
mkdir -p "$relatorios"
export NO_AT_BRIDGE=1 GTK_A11Y=none
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$relatorios/ubsan"
asan="abort_on_error=0:log_path=$relatorios/asan"

relatorios_encontrados() {
  [ -n "$(find "$relatorios" -type f -print -quit)" ] ||
    grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer' \
      Testing/Temporary/LastTest.log 2>/dev/null
}
mostra_relatorios() {
  echo "Sanitizer reports:" >&2
  find "$relatorios" -type f -exec sh -c 'echo "== $1"; cat "$1"' _ {} \; >&2
}

# Core programs: every report, leaks included.
estado=0
ASAN_OPTIONS="detect_leaks=1:$asan" ctest --output-on-failure -LE gui -j "$jobs" || estado=1
if relatorios_encontrados; then
  mostra_relatorios
  exit 1
fi
[ "$estado" = 0 ] || exit 1

# GUI programs: the toolkit leaks at exit, so leaks are not checked there. The display never
# resets (an X server resets when its last client leaves, and a program connecting meanwhile
# is refused or killed by SIGPIPE). Failed tests get one more run, but only when no sanitizer
# report was printed by any of them.
gui() {
  ASAN_OPTIONS="detect_leaks=0:$asan" \
    xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" ctest --output-on-failure -L gui -j "$jobs" "$@"
}
estado=0
gui || estado=1
if relatorios_encontrados; then
  mostra_relatorios
  exit 1
fi
if [ "$estado" != 0 ]; then
  echo "Running the failed GUI tests once more (no sanitizer report was printed)" >&2
  estado=0
  gui --rerun-failed || estado=1
  if relatorios_encontrados; then
    mostra_relatorios
    exit 1
  fi
fi
exit "$estado"
