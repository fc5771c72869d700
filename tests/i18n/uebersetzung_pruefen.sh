#!/usr/bin/env bash
# The English catalogue is complete: lupdate, run over the sources into a
# copy of it, finds no text without its English ("unfinished") and no English
# whose German text has gone from the code ("vanished", "obsolete"). Lists
# each such entry with its context.
#   uebersetzung_pruefen.sh LUPDATE CATALOGUE.ts SOURCE_FOLDER [lupdate options...]
set -euo pipefail
lupdate=$1
katalog=$2
quellen=$3
shift 3
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp "$katalog" "$arbeit/pruefung.ts"
"$lupdate" "$@" "$quellen" -ts "$arbeit/pruefung.ts" >/dev/null
# One message per line group; print the context and the source of each bad one.
offen=$(awk '
  /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); kontext = $0 }
  /<source>/ { quelle = $0; sub(/.*<source>/, "", quelle) }
  /<translation[^>]*type="(unfinished|vanished|obsolete)"/ {
    art = $0; sub(/.*type="/, "", art); sub(/".*/, "", art)
    printf "%s: [%s] %s\n", art, kontext, quelle
  }' "$arbeit/pruefung.ts")
if [[ -n "$offen" ]]; then
  echo "The English catalogue $katalog is not complete:"
  echo "$offen"
  echo "Run the target update_translations and translate the entries."
  exit 1
fi
echo "every text has its English: $(grep -c '<message' "$arbeit/pruefung.ts") entries"
