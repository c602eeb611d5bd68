#!/usr/bin/env bash
# Makes a sample working folder for trying the program: the programs and delivered files, a fresh copy of the
# delivered QUILRY.MDB filled with a sample troop ("Troop 512": 30 girls with their histories and awards, 10
# adults, a year of finance, a cookie sale, calendar entries, inventory and library items) and settings that
# open that troop. Usage: bash tools/sample.sh [folder]   (default build/Sample; a folder that already holds a
# QUILRY.MDB is left alone). Start the program there with: cd <folder> && ./quilry
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/Sample}"
if [ -e "$folder/QUILRY.MDB" ]; then
  echo "$folder already holds a QUILRY.MDB; remove it or name another folder." >&2
  exit 1
fi
bash tools/deps.sh
cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)" --target quill_install_folder quill_make_sample
mkdir -p "$folder"
# Only the program files the build delivers (it lists them): build/Quillery may also hold what someone who ran
# the program there made of their own.
while IFS= read -r name; do
  cp -p "build/Quillery/$name" "$folder/"
done < build/program-files.txt
cp build/QUILRY.MDB "$folder/QUILRY.MDB"
folder="$(cd "$folder" && pwd)"
# The default settings, as a new installation has them, with the sample troop current.
printf '%s\r\n' "[Configuration]" "ProgramPath=$folder" "CurTroop=Troop 512" "SpareField=Race" "InactivePrint=No" \
  "Alarm=True" "ReportHeight= 500 " "ReportWidth= 700 " "ReportTop= 50 " "ReportLeft= 50 " "SaveWindowSize=True" \
  "ReqAllAsk=False" "MainMenuPicture=" > "$folder/quilry.ini"
build/tools/sample/quill_make_sample "$folder"
echo "Sample working folder ready: $folder (start the program there: cd $folder && ./quilry)"
