#!/bin/sh
# Kills `tarnolo-sim --partie` with the program's own settings store at random
# moments (kill -9) and checks each time that the stored file is readable and
# holds a finished game: the match state the simulator announced last before
# a sync, or the one before it when the kill came during that sync. A won
# match must never be found in the store (its end is stored as one step).
# Then the stored match is continued once, which must go on with the next
# game, and must leave no lock file behind, also when the kill left one.
#
#   tools/sim/absturzpruefung.sh [SIMULATOR] [RUNDEN]

SIM=${1:-build/tools/tarnolo-sim}
RUNDEN=${2:-100}
PUNKTE=30
fehler=0
leer=0
gesperrt=0

for runde in $(seq 1 "$RUNDEN"); do
    ordner=$(mktemp -d)
    "$SIM" --partie --partien 1000000 --punkte "$PUNKTE" --knapp --speicher "$ordner" --seed "$runde" \
        >"$ordner/aus.txt" 2>&1 &
    pid=$!
    sleep "$(awk -v s="$runde" 'BEGIN { srand(s); printf "%.2f", 0.05 + rand() * 1.95 }')"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null

    datei="$ordner/Karmin Tarnolo.conf"
    if [ -n "$(find "$ordner" -name '*.lock*')" ]; then
        gesperrt=$((gesperrt + 1))
    fi
    angesagt=$(grep '^gespeichert ' "$ordner/aus.txt" | tail -n 2 | cut -d' ' -f2-)
    if [ ! -e "$datei" ]; then
        # Killed before the first game was stored: nothing may have been announced as synced.
        if [ "$(printf '%s\n' "$angesagt" | grep -c .)" -gt 1 ]; then
            echo "round $runde: no file although games were stored"
            fehler=$((fehler + 1))
        fi
        leer=$((leer + 1))
        rm -rf "$ordner"
        continue
    fi
    gelesen=$(python3 - "$datei" <<'PY'
import configparser, sys
p = configparser.ConfigParser()
p.optionxform = str
with open(sys.argv[1], encoding="utf-8") as f:
    p.read_file(f)
s = p["Settings"]
print(" ".join(str(int(s[k])) for k in ("Punkte1", "Punkte2", "SpielNr", "Vorhand")))
PY
    ) || {
        echo "round $runde: the file cannot be read"
        fehler=$((fehler + 1))
        rm -rf "$ordner"
        continue
    }
    if ! printf '%s\n' "$angesagt" | grep -qx "$gelesen"; then
        echo "round $runde: stored '$gelesen', announced last: $(printf '%s' "$angesagt" | tr '\n' '|')"
        fehler=$((fehler + 1))
    fi
    p1=$(echo "$gelesen" | cut -d' ' -f1)
    p2=$(echo "$gelesen" | cut -d' ' -f2)
    if [ "$p1" != "$p2" ] && { [ "$p1" -ge "$PUNKTE" ] || [ "$p2" -ge "$PUNKTE" ]; }; then
        echo "round $runde: a won match is stored: '$gelesen'"
        fehler=$((fehler + 1))
    fi
    nummer=$(echo "$gelesen" | cut -d' ' -f3)
    weiter=$("$SIM" --partie --partien 1 --punkte "$PUNKTE" --speicher "$ordner" --fortsetzen --seed 1 |
        grep '^Fortgesetzt')
    reste=$(find "$ordner" -name '*.lock*' -printf '%f ')
    if [ -n "$reste" ]; then
        echo "round $runde: lock files left after continuing: $reste"
        fehler=$((fehler + 1))
    fi
    erwartet="Fortgesetzt bei $(echo "$gelesen" | cut -d' ' -f1):$(echo "$gelesen" | cut -d' ' -f2), Spiel $((nummer + 1)),"
    case "$weiter" in
    "$erwartet"*) ;;
    *)
        echo "round $runde: continuing gave '$weiter', expected '$erwartet'"
        fehler=$((fehler + 1))
        ;;
    esac
    echo "round $runde: $gelesen ($(grep -c '^gespeichert ' "$ordner/aus.txt") syncs) -> $weiter"
    rm -rf "$ordner"
done

echo "rounds: $RUNDEN, killed before the first store: $leer, killed holding the lock: $gesperrt, failures: $fehler"
[ "$fehler" -eq 0 ]
