#!/usr/bin/env bash
# Installs what is missing, builds the programs, assembles the working folder build/Quillery (the programs,
# the delivered QUILRY.MDB and the delivered files; a user's database and settings there are kept) and starts
# QUILRY in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)" --target quill_install_folder
exec build/Quillery/quilry
