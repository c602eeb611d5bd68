#!/usr/bin/env bash
# The second build of CI: everything but the Qt backend, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and every test that needs no Qt run under them. A finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILL_WITH_QT=OFF -DQUILL_WITH_BENCHMARKS=OFF -DQUILL_SANITIZE=ON -DQUILL_WARNINGS_AS_ERRORS=ON "${launcher[@]}"
cmake --build build-sanitize --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 300
