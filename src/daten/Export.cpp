#include "daten/Export.h"

#include "daten/Blockleser.h"
#include "daten/Satzdatei.h"
#include "daten/Schluesselraum.h"
#include "store/TMinenSatz.h"

#include <memory>

namespace quasaron {

namespace {

// A read that stopped: the system's error, or the end of a file that shrank meanwhile.
Abbruch Lesefehler(const Lesedatei& l, const Blockleser& leser) {
    if (leser.dateiende()) return Abbruch{"Die Datei „" + l.pfad + "“ wurde während des Lesens kürzer."};
    return AbbruchWegen(l.datei.fehler());
}

Datenergebnis<void> Minen(const Schluesselraum& raum, Lesedatei& l, const Exportwahl& wahl,
                          Tabelle& tabelle) {
    if (!l.datei.offen()) return {};
    const Dateibeschreibung& d = raum.datei();
    Blockleser leser(l.datei, sizeof(TMinenSatz));
    const std::int64_t eintraege = l.groesse / static_cast<std::int64_t>(sizeof(TMinenSatz));
    for (std::int64_t r = 0; r < eintraege && tabelle.ok(); ++r) {
        const std::uint8_t* p = leser.satz(r);
        if (!p) return Lesefehler(l, leser);
        tabelle.zahl(raum.von(0));
        for (int k = 1; k < raum.schluesselAnzahl(); ++k)
            tabelle.zahl(ZahlHolen(p + d.suchschluesselOffset(k), 4, true));
        for (const Feldbeschreibung& f : d.felder()) {
            const Inhalt w = FeldInhalt(f.art, p + f.offset);
            tabelle.wert(FeldwertVon(w, wahl.roh));
        }
        tabelle.zeileEnde();
    }
    return {};
}

Datenergebnis<void> Zeilen(const Schluesselraum& raum, Lesedatei& l, const Exportwahl& wahl,
                           Tabelle& tabelle) {
    const Dateibeschreibung& d = raum.datei();
    // One reader per record selection, each in its own record order.
    std::vector<std::unique_ptr<Blockleser>> leser;
    for (int s = 0; s < raum.saetze(); ++s)
        leser.push_back(std::make_unique<Blockleser>(l.datei, d.satzgroesse()));
    std::vector<const std::uint8_t*> satz(static_cast<std::size_t>(raum.saetze()));
    Schluesselwerte k;
    for (bool weiter = raum.erste(k); weiter && tabelle.ok(); weiter = raum.naechste(k)) {
        for (int s = 0; s < raum.saetze(); ++s) {
            auto& p = satz[static_cast<std::size_t>(s)];
            p = leser[static_cast<std::size_t>(s)]->satz(raum.satz(s, k));
            if (!p) return Lesefehler(l, *leser[static_cast<std::size_t>(s)]);
        }
        for (const std::int32_t wert : k)
            tabelle.zahl(wert);
        for (const Feldbeschreibung& f : d.felder()) {
            const Inhalt w = FeldInhalt(f.art, satz[static_cast<std::size_t>(f.satz)] + f.offsetFuer(k));
            tabelle.wert(FeldwertVon(w, wahl.roh));
        }
        tabelle.zeileEnde();
    }
    return {};
}

} // namespace

std::vector<std::string> Exportspalten(const Dateibeschreibung& d) {
    std::vector<std::string> spalten;
    for (const Schluessel& s : d.schluessel())
        spalten.emplace_back(s.spaltenname());
    for (const Feldbeschreibung& f : d.felder())
        spalten.push_back(f.name);
    return spalten;
}

Datenergebnis<void> Exportieren(const std::string& verzeichnis, const TSpieldaten& zaehler,
                                const Beschriebene& b, const Exportwahl& wahl, Ausgabe& ausgabe) {
    if (auto grund = ZaehlerUnbrauchbar(zaehler)) return *grund;
    const Schluesselraum raum(*b.beschreibung, b.galaxie, zaehler);
    auto datei = LesedateiOeffnen(verzeichnis, b, raum, zaehler);
    if (!datei) return Abbruch{datei.grund()};
    Tabelle tabelle(ausgabe, wahl.format, wahl.trennzeichen, Exportspalten(*b.beschreibung));
    const Datenergebnis<void> r = b.beschreibung->zugang() == Zugang::Suche
                                      ? Minen(raum, datei.wert(), wahl, tabelle)
                                      : Zeilen(raum, datei.wert(), wahl, tabelle);
    if (!r) return r;
    return tabelle.abschliessen();
}

} // namespace quasaron
