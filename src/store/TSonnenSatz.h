#pragma once
// SONNE.REC: one record per sun, record (g - 1) * Sonnenanzahl + (s - 1).
// Bytes 0 to 7 are the sun itself, bytes 8 to 17 the extended jump gate at it; two
// editors share the record and each keeps the other's bytes.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quasaron {

struct TSonnenSatz {
    UInt8 x; // "x-Koordinate"
    UInt8 y; // "y-Koordinate"
    UInt8 Groessenstufe;
    UInt8 Farbe; // item position in Sonnenfarben
    UInt8 Art;   // item position + 1 in Sonnenarten, 0 = none
    UInt8 frei5; // never written
    Int16LE STZSchirm;
    Int32LE Zielgalaxie; // jump gate
    Int32LE Besitzer;    // jump gate owner's player number, 0 = none
    UInt16LE Sprungtor;  // flag word, bit 1: "frei verwendbar"
    UInt16LE reserviert18;
    Int32LE reserviert20;
    Int32LE reserviert24;
};
QUASARON_DATEI(Datei::SONNE, TSonnenSatz);
static_assert(offsetof(TSonnenSatz, x) == 0 && offsetof(TSonnenSatz, y) == 1);
static_assert(offsetof(TSonnenSatz, Groessenstufe) == 2 && offsetof(TSonnenSatz, Farbe) == 3);
static_assert(offsetof(TSonnenSatz, Art) == 4 && offsetof(TSonnenSatz, frei5) == 5);
static_assert(offsetof(TSonnenSatz, STZSchirm) == 6 && offsetof(TSonnenSatz, Zielgalaxie) == 8);
static_assert(offsetof(TSonnenSatz, Besitzer) == 12 && offsetof(TSonnenSatz, Sprungtor) == 16);
static_assert(offsetof(TSonnenSatz, reserviert18) == 18 && offsetof(TSonnenSatz, reserviert20) == 20);
static_assert(offsetof(TSonnenSatz, reserviert24) == 24);

// Bit of the flag word: the gate is freely usable.
inline constexpr int kSprungtorFrei = 1;

// Colours by code (UTF-8).
inline constexpr std::array<const char*, 9> Sonnenfarben{
    "Schwarz", "Blau", "Grün", "Türkis", "Rot", "Orange", "Violett", "Gelb", "Weiß",
};

// Kinds: code = position + 1; 0 selects none.
inline constexpr std::array<const char*, 3> Sonnenarten{
    "normale Sonne",
    "Schwarzes Loch",
    "kollabierende Sonne",
};

} // namespace quasaron
