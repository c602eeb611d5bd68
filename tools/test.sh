#!/usr/bin/env bash
# Builds everything, warnings as errors, and runs every test (Qt tests on the offscreen platform; no display
# needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DQUILL_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
