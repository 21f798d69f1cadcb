#!/usr/bin/env bash
# Builds the program, both companion libraries and every test with AddressSanitizer and UBSan
# into build-asan/ and runs the whole suite there (GUI tests under a virtual display). Any
# sanitizer report fails the test that printed it, and so the run: no test gets a second try.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/deps.sh"
cd "$raiz"
san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLT_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" \
    -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
fi
cmake --build build-asan -j "$(nproc)" "$@"
cd build-asan
export NO_AT_BRIDGE=1 GTK_A11Y=none
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Core programs: every report, leaks included.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" ctest --output-on-failure -LE gui -j "$(nproc)"
# GUI programs: the toolkit leaks at exit, so leaks are not checked there.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=0" \
  xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -L gui -j "$(nproc)"
