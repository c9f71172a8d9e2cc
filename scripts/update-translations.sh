#!/usr/bin/env bash
# Refreshes translations/rzn460_en.ts from the sources with Qt's lupdate:
# texts new in the sources are added (unfinished, for a translator to fill),
# texts no longer there are dropped, existing translations are kept.
# The build does not need this: it compiles the .ts with lrelease only.
#   scripts/update-translations.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
    -source-language ru_RU -target-language en_GB src -ts translations/rzn460_en.ts
