/*
 * Reads and rewrites the version registry, a flat file of fixed-size TVersionSatz records. The
 * read calls (alleLesen, liste, lesen) open the file read-only; anhaengen writes one record at the
 * end. entfernen and aktualisieren read every record, change the vector in memory and pass it to
 * ersetzen, which writes QuasaronDB.TMP and has it replace the registry through NeuUndErsetzen.
 * Each call opens and closes the file itself, and the object keeps no state except the directory.
 */
#include "store/Versionsregister.h"

#include "store/Datei.h"
#include "store/Zahlen.h"

#include <cerrno>
#include <cstring>

namespace quasaron {

namespace {
// Record size, 292 bytes; every offset and count in this file is a multiple or quotient of it.
constexpr std::int64_t kSatz = sizeof(TVersionSatz);
}

Versionsregister::Versionsregister(std::string einstellungsVerzeichnis)
    : m_verzeichnis(std::move(einstellungsVerzeichnis)) {}

bool Versionsregister::existiert() const {
    return DateiExistiert(pfad());
}

bool Versionsregister::restEntfernen() const {
    return RestEntfernen(m_verzeichnis + kTempname);
}

Ergebnis<std::vector<TVersionSatz>> Versionsregister::alleLesen() const {
    BinaerDatei datei;
    if (!datei.oeffnen(pfad(), BinaerDatei::Art::NurLesen)) return datei.fehler();
    const auto groesse = datei.groesse();
    if (!groesse) return datei.fehler();
    // Integer division drops a torn tail: a 600-byte file gives 2 records, and its last 16 bytes
    // are never read.
    std::vector<TVersionSatz> saetze(static_cast<std::size_t>(*groesse / kSatz));
    // An empty registry skips the read and yields an empty vector.
    if (!saetze.empty() && !datei.lesen(0, saetze.data(), saetze.size() * sizeof(TVersionSatz)))
        return datei.fehler();
    datei.schliessen();
    return saetze;
}

std::vector<TVersionSatz> Versionsregister::liste() const {
    auto alle = alleLesen();
    // Every error becomes an empty list, so callers cannot tell an empty registry from one that
    // failed to read.
    if (!alle) return {};
    return std::move(alle.wert());
}

Ergebnis<TVersionSatz> Versionsregister::lesen(int n) const {
    BinaerDatei datei;
    if (!datei.oeffnen(pfad(), BinaerDatei::Art::NurLesen)) return datei.fehler();
    TVersionSatz satz{};
    // The offset is computed in 64 bits, so a large n cannot overflow int.
    if (!datei.lesen(static_cast<std::int64_t>(n) * kSatz, &satz, sizeof satz)) return datei.fehler();
    if (!datei.schliessen()) return datei.fehler();
    return satz;
}

Ergebnis<void> Versionsregister::anhaengen(const TVersionSatz& satz) {
    BinaerDatei datei;
    if (!datei.oeffnen(pfad(), BinaerDatei::Art::LesenSchreiben)) return datei.fehler();
    // For example, a 300-byte file gets the new record at offset 292, which overwrites its 8 stray
    // bytes.
    const auto groesse = datei.groesse();
    if (!groesse) return datei.fehler();
    // Behind the last complete record: a torn tail is overwritten, not extended.
    if (!datei.schreiben(*groesse / kSatz * kSatz, &satz, sizeof satz)) return datei.fehler();
    if (!datei.schliessen()) return datei.fehler();
    return {};
}

Ergebnis<void> Versionsregister::ersetzen(const std::vector<TVersionSatz>& saetze) const {
    const std::string temp = m_verzeichnis + kTempname;
    // A leftover of a killed removal goes unopened; the new file is created exclusively.
    return NeuUndErsetzen(temp, pfad(), [&](BinaerDatei& datei) {
        // An empty list leaves an empty registry file; the lambda's result reports whether the
        // write succeeded.
        return saetze.empty() || datei.schreiben(0, saetze.data(), saetze.size() * sizeof(TVersionSatz));
    });
}

Ergebnis<void> Versionsregister::entfernen(int n) {
    auto alle = alleLesen();
    if (!alle) return alle.fehler();
    auto& saetze = alle.wert();
    // An out-of-range n still rewrites the file, with the same records.
    if (n >= 0 && static_cast<std::size_t>(n) < saetze.size()) saetze.erase(saetze.begin() + n);
    return ersetzen(saetze);
}

Ergebnis<int> Versionsregister::aktualisieren(const TVersionSatz& satz) {
    auto alle = alleLesen();
    if (!alle) return alle.fehler();
    int anzahl = 0;
    for (auto& s : alle.wert()) {
        if (gehoertZu(s, satz)) {
            s = satz;
            ++anzahl;
        }
    }
    // With no match the registry is not rewritten.
    if (anzahl == 0) return 0;
    auto r = ersetzen(alle.wert());
    if (!r) return r.fehler();
    return anzahl;
}

bool Versionsregister::gehoertZu(const TVersionSatz& a, const TVersionSatz& b) {
    return a.SpielNr.get() == b.SpielNr.get() && a.SpielerNr.get() == b.SpielerNr.get() &&
           a.Volk.gleich(b.Volk) && a.Verzeichnis.gleich(b.Verzeichnis);
}

std::string Versionsregister::listenZeile(const TVersionSatz& satz) {
    return "Quasaron " + ZahlText(satz.SpielNr) + " - Spieler " + ZahlText(satz.SpielerNr) + " - " +
           satz.Volk.text();
}

} // namespace quasaron
