#pragma once
// KOMET.REC: the other objects of the universe (comets, wormholes, storms, trading
// posts, outposts ...), record n - 1 for object n (1 to kSonstigeObjekte). "Rohstoffart" holds a
// raw-material code, or for trading posts and outposts an owner code.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quasaron {

struct TKometSatz {
    UInt8 x; // "x-Koordinate"
    UInt8 y; // "y-Koordinate"
    UInt8 Galaxie;
    UInt8 Rohstoffart; // raw material (0 "---", 1 to 30) or owner (0 NEUTRAL, 1 to 52, 53 ZERSTÖRT)
    UInt16LE Rohstoffmenge;
    UInt8 Objektart; // kind code, item position in Objektarten
    UInt8 frei7;     // not shown
    Int32LE Zielsonne;
    Int32LE Lebenszeit;  // wormholes
    Int32LE Zielgalaxie; // wormholes
    Int32LE Zielplanet;
    UInt8 GRX1;      // outposts
    UInt8 GRX2;      // outposts
    UInt8 frei26[2]; // not shown
};
QUASARON_DATEI(Datei::KOMET, TKometSatz);
static_assert(offsetof(TKometSatz, x) == 0 && offsetof(TKometSatz, y) == 1);
static_assert(offsetof(TKometSatz, Galaxie) == 2 && offsetof(TKometSatz, Rohstoffart) == 3);
static_assert(offsetof(TKometSatz, Rohstoffmenge) == 4 && offsetof(TKometSatz, Objektart) == 6);
static_assert(offsetof(TKometSatz, Zielsonne) == 8 && offsetof(TKometSatz, Lebenszeit) == 12);
static_assert(offsetof(TKometSatz, Zielgalaxie) == 16 && offsetof(TKometSatz, Zielplanet) == 20);
static_assert(offsetof(TKometSatz, GRX1) == 24 && offsetof(TKometSatz, GRX2) == 25);
static_assert(offsetof(TKometSatz, frei26) == 26);

// Object kinds by code (UTF-8).
inline constexpr std::array<const char*, 10> Objektarten{
    "---",
    "Komet",
    "Wurmloch",
    "Plasmasturm",
    "Energienebel",
    "Strukturschwankung",
    "Meteoritenschwarm",
    "I.G.B. Handelskontor",
    "Schmugglerdepot",
    "Außenposten",
};
inline constexpr std::uint8_t kObjektartHandelskontor = 7;
inline constexpr std::uint8_t kObjektartAussenposten = 9;

// Kinds whose "Rohstoffart" names an owner instead of a raw material.
constexpr bool HatBesitzer(int objektart) {
    return objektart == kObjektartHandelskontor || objektart == kObjektartAussenposten;
}

} // namespace quasaron
