#!/usr/bin/env bash
# Builds the Debian package with CPack and compares it with what
# `cmake --install` puts below the prefix: the same files, nothing more, no
# configuration files and no scripts; the control data
# says section games and depends on the Qt libraries the binaries link, not
# on the tools that only build the faces and sounds.
#
# The homepage and the maintainer's address are those the build was
# configured with, and none at all when it was configured without them.
#
# Usage: paket_pruefen.sh BUILD-FOLDER [WEB-ADDRESS [CONTACT]]
set -uo pipefail
build=${1:?Build-Ordner fehlt}
web=${2:-}
kontakt=${3:-}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
schlecht=0
melden() {
  echo "FEHLER $1"
  schlecht=1
}

if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FEHLER cpack ist gescheitert"
  exit 1
fi
pakete=("$tmp"/paket/tarnolo_*_*.deb)
if [ "${#pakete[@]}" -ne 1 ] || [ ! -f "${pakete[0]}" ]; then
  echo "FEHLER cpack hat kein Paket tarnolo_<Version>_<Architektur>.deb gemacht"
  exit 1
fi
deb=${pakete[0]}
echo "Paket: $(basename "$deb"), $(stat -c %s "$deb") Bytes"

feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Package)" = "tarnolo" ] || melden "Package ist '$(feld Package)'"
[ "$(feld Section)" = "games" ] || melden "Section ist '$(feld Section)'"
[ -n "$(feld Description)" ] || melden "keine Description"
[ "$(feld Homepage)" = "$web" ] || melden "Homepage ist '$(feld Homepage)' statt '$web'"
if [ -n "$kontakt" ]; then
  [ "$(feld Maintainer)" = "The Tarnolo developers <$kontakt>" ] || melden "Maintainer ist '$(feld Maintainer)'"
else
  ! grep -q '@' <<<"$(feld Maintainer)" || melden "Maintainer nennt eine Adresse: '$(feld Maintainer)'"
fi
abhaengig=$(feld Depends)
echo "Depends: $abhaengig"
# The help engine reads its collection through Qt's SQLite driver, Wayland
# desktops need Qt's platform plugin, and Qt's German texts are catalogues:
# nothing the program links names them.
for bibliothek in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6help6 libqt6charts6 \
  libqt6sql6-sqlite qt6-wayland qt6-translations-l10n libc6; do
  grep -qE "(^|, )$bibliothek( |,|$)" <<<"$abhaengig" || melden "Depends nennt $bibliothek nicht"
done
for werkzeug in kdegames-card-data espeak sox cmake qt6-base-dev; do
  ! grep -q "$werkzeug" <<<"$abhaengig" || melden "Depends nennt das Bauwerkzeug $werkzeug"
done

# The package's files against the installation's files, below /usr.
"${CMAKE:-cmake}" --install "$build" --prefix "$tmp/usr" >/dev/null 2>&1 || melden "cmake --install ist gescheitert"
(cd "$tmp" && find usr ! -type d | sort) >"$tmp/installiert.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$tmp/gepackt.txt"
if ! diff -u "$tmp/installiert.txt" "$tmp/gepackt.txt"; then
  melden "das Paket hält andere Dateien als die Installation (- nur installiert, + nur im Paket)"
fi
[ -s "$tmp/gepackt.txt" ] || melden "das Paket ist leer"

# Removing the package leaves nothing behind, not even an entry in dpkg's
# database: no configuration files and no scripts.
dpkg-deb -e "$deb" "$tmp/steuer"
for datei in conffiles preinst postinst prerm postrm; do
  [ ! -e "$tmp/steuer/$datei" ] || melden "das Paket hat $datei"
done

[ "$schlecht" -eq 0 ] && echo "Paket in Ordnung"
exit "$schlecht"
