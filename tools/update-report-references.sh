#!/usr/bin/env bash
# Rewrites the reference page texts of the report templates (tests/report/reference) from the templates and
# the engine as they are now. Review the changes it shows before committing them.
#   tools/update-report-references.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target report_tests
QUILL_UPDATE_REFERENCES=1 "$build/tests/report/report_tests" --gtest_filter='*TemplateReference*' >/dev/null
git -C "$root" status --short -- tests/report/reference
git -C "$root" diff --stat -- tests/report/reference
