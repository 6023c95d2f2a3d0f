/*
 * Reads a whole evaluation file into a byte string, refusing files larger than grenze bytes. A
 * failed open gives no result at all, while a read error or an oversized file gives an Ergebnis
 * carrying the error. The size is checked once from what the file reports and again while reading,
 * since the reported size may be missing.
 */
#include "evaluations/Auswertungsdatei.h"

#include "store/Datei.h"
#include "store/Zahlen.h"

namespace quasaron {

namespace {

EaFehler ZuGross(const std::string& pfad, std::int64_t groesse, std::int64_t grenze) {
    return EaFehler{pfad,
                    "Die Auswertung ist zu groß: " + TausenderText(static_cast<std::uint64_t>(groesse)) +
                        " Bytes. Angezeigt werden Auswertungen bis " + ZahlText(grenze >> 20) + " MB (" +
                        TausenderText(static_cast<std::uint64_t>(grenze)) + " Bytes).",
                    EaFehler::Vorgang::Lesen};
}

} // namespace

std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad, std::int64_t grenze) {
    // Only a regular file opens: a pipe would block, a device never end.
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::nullopt;
    if (const auto groesse = datei.groesse(); groesse && *groesse > grenze)
        return Ergebnis<std::string>(ZuGross(pfad, *groesse, grenze));
    std::string inhalt;
    // Read to the end rather than to the size: some files report none.
    char puffer[1 << 16];
    for (;;) {
        // Each read starts at the offset of the bytes collected so far, up to 64 KiB at a time; a
        // count of 0 marks the end.
        const auto n = datei.lesenBis(static_cast<std::int64_t>(inhalt.size()), puffer, sizeof puffer);
        if (!n) return Ergebnis<std::string>(datei.fehler());
        if (*n == 0) break;
        // Checking before appending keeps inhalt within grenze. The reported size is preferred for
        // the message, and failing that the bytes read so far.
        if (static_cast<std::int64_t>(inhalt.size() + *n) > grenze) {
            const auto groesse = datei.groesse();
            return Ergebnis<std::string>(
                ZuGross(pfad, groesse.value_or(static_cast<std::int64_t>(inhalt.size() + *n)), grenze));
        }
        inhalt.append(puffer, *n);
    }
    datei.schliessen();
    return Ergebnis<std::string>(std::move(inhalt));
}

} // namespace quasaron
