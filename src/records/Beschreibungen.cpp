/*
 * Builds the game-data description and the table of every file description, finds a description by
 * file name, and lists one record's fields with their decoded values. Each description is a
 * function-local static, built on its first use and kept until exit, and the table holds pointers
 * to them. BeschreibungFuer walks the table in order and returns the first match. FelderDesSatzes
 * reads only a description's field list and drops each field it cannot place.
 */
#include "records/Beschreibungen.h"

#include "store/TSpieldaten.h"

#include <array>

namespace quasaron {

// The base constructor throws unless sizeof(TSpieldaten) matches the file table. Each feld(...) is
// turned into a Feld<Ganzzahl> by Neu's conversion, which stores the field and throws if its kind
// is not Ganzzahl.
SpieldatenBeschreibung::SpieldatenBeschreibung() : Dateibeschreibung(Datei::GAMEDATA, sizeof(TSpieldaten)) {
    using S = TSpieldaten;
    anzahlen = {
        feld("Spieleranzahl", QUASARON_FELD(S, Spieleranzahl)),
        feld("Galaxieanzahl", QUASARON_FELD(S, Galaxieanzahl)),
        feld("Sonnenanzahl", QUASARON_FELD(S, Sonnenanzahl)),
        feld("Planetenanzahl", QUASARON_FELD(S, Planetenanzahl)),
        feld("Flottenanzahl", QUASARON_FELD(S, Flottenanzahl)),
        feld("Satellitenanzahl", QUASARON_FELD(S, Satellitenanzahl)),
        feld("Konstruktionsanzahl", QUASARON_FELD(S, Konstruktionsanzahl)),
    };
}

const SpieldatenBeschreibung& SpieldatenDatei() {
    static const SpieldatenBeschreibung d;
    return d;
}

std::span<const Dateibeschreibung* const> AlleBeschreibungen() {
    // Several factories take a file or number argument, so one description kind appears here
    // several times, once for each file it covers.
    static const std::vector<const Dateibeschreibung*> alle = {
        &SpieldatenDatei(),
        &GalaxiewertDatei(Datei::GGXAN),
        &GalaxiewertDatei(Datei::GGYAN),
        &GalaxiewertDatei(Datei::GGXMAX),
        &GalaxiewertDatei(Datei::GGYMAX),
        &GSchirmDatei(),
        &GalaxyDatei(),
        &SonneDatei(),
        &Planet1Datei(),
        &Planet2Datei(),
        &KonstDatei(),
        &Konst2Datei(),
        &KontakteDatei(),
        &PunkteDatei(),
        &SonstDatei(),
        &Sonst2Datei(),
        &HSTDatei(),
        &HeimatDatei(0),
        &HeimatDatei(1),
        &HeimatDatei(2),
        &SpiowertDatei(),
        &GrosfeldDatei(),
        &TransmitterzahlDatei(Datei::TRANS1),
        &TransmitterzahlDatei(Datei::TRANS2),
        &TransmitterzahlDatei(Datei::TRANS3),
        &TransmittersperreDatei(Datei::TRANS4),
        &TransmittersperreDatei(Datei::TRANS5),
        &KometDatei(),
        &ArtefaktDatei(),
        &TerrorDatei(),
        &MuellDatei(),
        &MinenDatei(),
        &TruppentypDatei(1),
        &TruppentypDatei(2),
        &TruppentypDatei(3),
        &TruppentypDatei(4),
        &TruppentypDatei(5),
    };
    return alle;
}

std::optional<Beschriebene> BeschreibungFuer(std::string_view dateiname) {
    for (const Dateibeschreibung* d : AlleBeschreibungen()) {
        std::int32_t galaxie = 0;
        // Order decides: the first description whose passt accepts the name wins, and galaxie then
        // holds its file number.
        if (d->passt(dateiname, galaxie)) return Beschriebene{d, galaxie};
    }
    return std::nullopt;
}

std::vector<Feldauskunft> FelderDesSatzes(const Dateibeschreibung& d, int satz, const Schluesselwerte& k,
                                          const std::uint8_t* bytes) {
    std::vector<Feldauskunft> felder;
    for (const Feldbeschreibung& f : d.felder()) {
        if (f.satz != satz) continue;
        bool fehlt = false;
        // A field is skipped when a key in braucht has no value, meaning its index lies past k or
        // its value is below 1. For example, braucht holding key 2 with k = {3, 1} fails because k
        // has no index 2.
        for (int i = 0; i < Schluesselmenge::kGroesse; ++i)
            if (f.braucht.enthaelt(i) && (static_cast<std::size_t>(i) >= k.size() || k[static_cast<std::size_t>(i)] < 1))
                fehlt = true;
        // A repeated field needs its key value within 1..anzahl. With anzahl 5, a key value of 6
        // drops the field instead of reading bytes beyond the last element.
        if (f.jeSchluessel >= 0) {
            const std::size_t j = static_cast<std::size_t>(f.jeSchluessel);
            if (j >= k.size() || k[j] < 1 || k[j] > f.anzahl) fehlt = true;
        }
        if (fehlt) continue;
        const std::size_t offset = f.offsetFuer(k);
        // This keeps reads inside the satzgroesse bytes of the buffer even when the key values
        // give a large offset.
        if (offset + f.bytes() > d.satzgroesse()) continue;
        felder.push_back({&f, offset, f.bytes(), FeldInhalt(f.art, bytes + offset)});
    }
    return felder;
}

} // namespace quasaron
