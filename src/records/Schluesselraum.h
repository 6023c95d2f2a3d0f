#pragma once
// The key combinations of a described record file for a version's counts, and the
// records they address. Every key runs from 1 to its highest value for the counts (the
// galaxy key of a file per galaxy is the file's number); the combinations run with the
// first key outermost, as the editors count them.
//
// Each record selection of the file maps the keys to a record number by a sum of the
// form r0 + c0 * (k0 - von0) + c1 * (k1 - von1) + ..., with c >= 0 for every key: the
// numbering of the access layer. The coefficients are taken from the description's own
// record numbers when the space is built and checked at its far corner; with them a
// record number goes back to its keys (schluesselVon), which the comparison of two
// versions needs for the records that differ. Files reached by search (WR_MINE) have no
// record numbers.

#include "records/Dateibeschreibung.h"
#include "store/TSpieldaten.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quasaron {

class Schluesselraum {
public:
    // galaxie: the file's number for a file per galaxy, else ignored.
    Schluesselraum(const Dateibeschreibung& d, std::int32_t galaxie, const TSpieldaten& zaehler);

    const Dateibeschreibung& datei() const { return *m_d; }
    int schluesselAnzahl() const { return static_cast<int>(m_von.size()); }
    std::int32_t von(int k) const { return m_von[static_cast<std::size_t>(k)]; }
    std::int32_t bis(int k) const { return m_bis[static_cast<std::size_t>(k)]; }
    // Key combinations (saturated); 0 when a key has no value.
    std::uint64_t zeilen() const;

    // The first combination; false when there is none.
    bool erste(Schluesselwerte& k) const;
    // The next combination, the last key fastest; false after the last.
    bool naechste(Schluesselwerte& k) const;

    // Optional keys: records or fields need them, the file's other records not.
    bool optional(int k) const { return m_optional.enthaelt(k); }

    int saetze() const { return static_cast<int>(m_abbildung.size()); }
    // Record number of record selection s for the keys (in range).
    std::int64_t satz(int s, const Schluesselwerte& k) const;
    // Records the combinations address: the highest record number + 1 (0 for none).
    std::int64_t satzAnzahl() const { return m_satzAnzahl; }
    // The keys that select the record of selection s (those its number depends on).
    Schluesselmenge satzSchluessel(int s) const;
    // The keys of record r of selection s (the keys it does not depend on at their first
    // value); nothing when no combination addresses r there.
    std::optional<Schluesselwerte> schluesselVon(int s, std::int64_t r) const;
    // The keys a value of field f depends on: those of its record and the key it
    // repeats per.
    Schluesselmenge feldSchluessel(const Feldbeschreibung& f) const;
    // Element values of field f: 1 to this for its repeat key; 1 when it does not repeat.
    std::int32_t elemente(const Feldbeschreibung& f) const;

    // The same key ranges and record numbers: records of both spaces mean the same.
    bool gleich(const Schluesselraum& anderer) const;

private:
    struct Abbildung {
        std::int64_t basis = 0;
        std::vector<std::int64_t> faktor; // per key
        std::vector<int> folge;           // keys with a factor, the largest factor first
    };

    const Dateibeschreibung* m_d;
    std::vector<std::int32_t> m_von, m_bis;
    Schluesselmenge m_optional;
    std::vector<Abbildung> m_abbildung;
    std::int64_t m_satzAnzahl = 0;
};

} // namespace quasaron
