#pragma once
// What vergleich prints, as text or JSON. Text: "Alt:" and "Neu:" with the two folders,
// then one line per changed field
//   PLANET1.REC Galaxie 1, Sonne 2, Planet 3: Volksmenge: 100 → 250
// and per record with changed bytes that no field describes
//   PLANET1.REC Galaxie 1, Sonne 2, Planet 3: 3 Bytes ohne Beschreibung geändert
// then the files present on one side only and the files of different size, or
// "Keine Unterschiede.". A field whose stored value changed while its shown value stays
// has the stored values beside it: "normale Produktion (gespeichert 0) → normale
// Produktion (gespeichert 1)". JSON: one object with alt, neu, aenderungen (objects with
// datei, schluessel, and feld, alt, neu (and altGespeichert, neuGespeichert) or
// bytesOhneBeschreibung or nichtVerglichen), nurAlt, nurNeu and groessen (objects with
// datei, alt, neu). Changes are written as they come.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "daten/Feldwert.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quasaron {

// Key names with their values, in the order of the file's keys.
using Schluesselangabe = std::vector<std::pair<std::string, std::int64_t>>;

struct Groessenunterschied {
    std::string datei;
    std::uint64_t alt = 0, neu = 0;
};

class Vergleichsausgabe {
public:
    Vergleichsausgabe(Ausgabe& ausgabe, bool json, const std::string& alt, const std::string& neu);
    Vergleichsausgabe(const Vergleichsausgabe&) = delete;
    Vergleichsausgabe& operator=(const Vergleichsausgabe&) = delete;

    // gespeichert: the stored values, where the shown ones are the same.
    void feld(const std::string& datei, const Schluesselangabe& schluessel, const std::string& feld,
              const Feldwert& alt, const Feldwert& neu,
              const std::optional<std::pair<Feldwert, Feldwert>>& gespeichert = std::nullopt);
    void ohneBeschreibung(const std::string& datei, const Schluesselangabe& schluessel, std::uint64_t bytes);
    // A file whose records the two versions' counts number differently.
    void nichtVerglichen(const std::string& datei, const std::string& grund);

    bool ok() const { return m_ok; }
    bool unterschiede() const { return m_unterschiede; }
    // The file lists, then the end.
    Datenergebnis<void> abschliessen(const std::vector<std::string>& nurAlt,
                                     const std::vector<std::string>& nurNeu,
                                     const std::vector<Groessenunterschied>& groessen);

private:
    void aenderung(const std::string& zeile, const std::string& json);
    void schreiben(const std::string& text);

    Ausgabe& m_ausgabe;
    bool m_json;
    bool m_unterschiede = false;
    bool m_ok = true;
};

} // namespace quasaron
