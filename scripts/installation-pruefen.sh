#!/usr/bin/env bash
# Installs a build into a staging folder (DESTDIR), checks the installed files, the
# desktop entry and the AppStream metadata, and builds the Debian package and checks it.
#   scripts/installation-pruefen.sh BUILDVERZEICHNIS
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?Aufruf: $0 BUILDVERZEICHNIS}" && pwd)
stage="$build/stage"
fehler() { echo "installation-pruefen: $*" >&2; exit 1; }

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

for f in usr/bin/quasaron usr/bin/quasaron-zugpruefung usr/bin/quasaron-daten; do
    [ -x "$stage/$f" ] || fehler "$f fehlt oder ist nicht ausführbar"
done
# The manual pages: installed compressed, rendered by groff without a single warning.
handbuch="usr/share/man/man1/quasaron-zugpruefung.1.gz usr/share/man/man1/quasaron-daten.1.gz"
for f in $handbuch; do
    [ -f "$stage/$f" ] || fehler "Handbuchseite $f fehlt"
    warnungen=$(zcat "$stage/$f" | groff -man -ww -z 2>&1) || fehler "groff kann $f nicht setzen"
    [ -z "$warnungen" ] || fehler "groff warnt bei $f: $warnungen"
    zcat "$stage/$f" | grep -q "^\.SH BESCHREIBUNG" || fehler "$f ohne deutsche Beschreibung"
done
desktop="$stage/usr/share/applications/quasaron.desktop"
symbol="$stage/usr/share/icons/hicolor/scalable/apps/quasaron.svg"
[ -f "$desktop" ] || fehler "Desktop-Eintrag fehlt"
[ -f "$symbol" ] || fehler "Symbol fehlt"
grep -q "<svg" "$symbol" || fehler "Symbol ist kein SVG"
desktop-file-validate "$desktop"
for zeile in "Type=Application" "Name=Quasaron" "Exec=quasaron" "Icon=quasaron"; do
    grep -qx "$zeile" "$desktop" || fehler "Desktop-Eintrag ohne $zeile"
done
grep -q "^Comment=.*Zugdateiprüfung" "$desktop" || fehler "Desktop-Eintrag ohne deutschen Kommentar"
grep -q "^Categories=\(.*;\)\?Game;" "$desktop" || fehler "Desktop-Eintrag nicht in der Kategorie Game"
for p in quasaron-zugpruefung quasaron-daten; do
    [ "$("$stage/usr/bin/$p" --version)" = "1.00.12" ] || fehler "$p --version"
done
metainfo="$stage/usr/share/metainfo/de.quasaron.spielerverwaltung.metainfo.xml"
[ -f "$metainfo" ] || fehler "AppStream-Metadaten fehlen"
appstreamcli validate --no-net "$metainfo" || fehler "AppStream-Metadaten ungültig"
grep -q "<launchable type=\"desktop-id\">quasaron.desktop</launchable>" "$metainfo" ||
    fehler "AppStream-Metadaten ohne den Desktop-Eintrag"
grep -q "<summary>Spielerverwaltung für das Briefspiel Quasaron</summary>" "$metainfo" ||
    fehler "AppStream-Metadaten ohne deutsche Zusammenfassung"
grep -q "<description>" "$metainfo" || fehler "AppStream-Metadaten ohne Beschreibung"

(cd "$build" && rm -f quasaron_*.deb && cpack -G DEB >/dev/null)
paket=$(ls "$build"/quasaron_*.deb)
inhalt=$(dpkg-deb -c "$paket")
for f in ./usr/bin/quasaron ./usr/bin/quasaron-zugpruefung ./usr/bin/quasaron-daten \
         ./usr/share/applications/quasaron.desktop ./usr/share/icons/hicolor/scalable/apps/quasaron.svg \
         ./usr/share/metainfo/de.quasaron.spielerverwaltung.metainfo.xml $(printf './%s ' $handbuch); do
    grep -q " $f\$" <<<"$inhalt" || fehler "Paket ohne $f"
done
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 qt6-qpa-plugins libqt6svg6 qt6-translations-l10n; do
    grep -q "\b$p\b" <<<"$abhaengig" || fehler "Paket hängt nicht von $p ab: $abhaengig"
done
echo "Installation und Paket in Ordnung: $(basename "$paket")"
