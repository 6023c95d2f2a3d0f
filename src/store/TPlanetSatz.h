#pragma once
// PLANET1.REC (224 bytes) and PLANET2.REC (44 bytes): what the player knows of one
// planet. Both files use the same record number (galaxy g, sun s, planet p):
// (g - 1) * Sonnenanzahl * Planetenanzahl + (s - 1) * Planetenanzahl + (p - 1).
// Flag bytes count their bits from 1 (Bits.h); booleans are one byte, any non-zero
// value counts as set.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>
#include <cstdint>

namespace quasaron {

struct TPlanet1Satz {
    UInt8 xKoordinate[4]; // byte 0 shown; bytes 1 to 3 not shown
    UInt8 yKoordinate[4]; // byte 0 shown; bytes 1 to 3 not shown
    Int32LE ABWSchirm;
    UInt8 Tarnschirm; // also selects the caption of its label
    UInt8 KWVSchirm;
    UInt8 STZSchirm;
    UInt8 Spieler; // owner: 0 neutral, n player n, Spieleranzahl + 1 destroyed
    Int32LE Volksmenge;
    Int32LE Truppen1;       // ground troops of the first kind
    std::int8_t Ausbildung; // 126 or more: the first kind are cyborgs
    UInt8 frei25[3];        // not shown
    Int32LE Truppen2;       // ground troops of the second kind (kind: PLANET2 flag byte 0, bit 8)
    Int32LE GTs;
    UInt16LE Durchmesser;
    UInt8 Kontinente;
    UInt8 Monde;
    UInt8 Atmosphaere;            // atmosphere code: 0 none, k Atmosphaerennamen entry k
    UInt8 FK;                     // boolean
    UInt16LE RohstoffeIntern[30]; // raw material n at index n - 1; the editor shows 1 to 15
    UInt8 Scanner;
    UInt8 Werft;                 // boolean
    UInt16LE Werftrohstoffe[30]; // raw material n at index n - 1; the editor shows 1 to 25
    ShortString<20> Name;
    UInt8 Kuppelmenge;
    UInt8 Kuppelatmo; // atmosphere code; 255 when saved without a choice
    UInt8 RH;         // booleans
    UInt8 OS;
    UInt8 MB;
    UInt8 RB;
    UInt8 frei191; // not shown
    Int32LE Minenring;
    std::int8_t Volksmoral;
    UInt8 frei197[3]; // not shown
    Int32LE Industrie;
    Int32LE wert204;         // not shown
    Int32LE Volksproduktion; // 0 or 1 normal production, 16 to 22 raw material
    Int32LE ITs;
    Int32LE wert216; // not shown
    UInt8 AtmoNeuDauer;
    UInt8 AtmoNeu;    // atmosphere code
    UInt8 frei222[2]; // not shown
};
QUASARON_DATEI(Datei::PLANET1, TPlanet1Satz);
static_assert(offsetof(TPlanet1Satz, xKoordinate) == 0 && offsetof(TPlanet1Satz, yKoordinate) == 4);
static_assert(offsetof(TPlanet1Satz, ABWSchirm) == 8 && offsetof(TPlanet1Satz, Tarnschirm) == 12);
static_assert(offsetof(TPlanet1Satz, KWVSchirm) == 13 && offsetof(TPlanet1Satz, STZSchirm) == 14);
static_assert(offsetof(TPlanet1Satz, Spieler) == 15 && offsetof(TPlanet1Satz, Volksmenge) == 16);
static_assert(offsetof(TPlanet1Satz, Truppen1) == 20 && offsetof(TPlanet1Satz, Ausbildung) == 24);
static_assert(offsetof(TPlanet1Satz, frei25) == 25 && offsetof(TPlanet1Satz, Truppen2) == 28);
static_assert(offsetof(TPlanet1Satz, GTs) == 32 && offsetof(TPlanet1Satz, Durchmesser) == 36);
static_assert(offsetof(TPlanet1Satz, Kontinente) == 38 && offsetof(TPlanet1Satz, Monde) == 39);
static_assert(offsetof(TPlanet1Satz, Atmosphaere) == 40 && offsetof(TPlanet1Satz, FK) == 41);
static_assert(offsetof(TPlanet1Satz, RohstoffeIntern) == 42 && offsetof(TPlanet1Satz, Scanner) == 102);
static_assert(offsetof(TPlanet1Satz, Werft) == 103 && offsetof(TPlanet1Satz, Werftrohstoffe) == 104);
static_assert(offsetof(TPlanet1Satz, Name) == 164 && offsetof(TPlanet1Satz, Kuppelmenge) == 185);
static_assert(offsetof(TPlanet1Satz, Kuppelatmo) == 186 && offsetof(TPlanet1Satz, RH) == 187);
static_assert(offsetof(TPlanet1Satz, OS) == 188 && offsetof(TPlanet1Satz, MB) == 189);
static_assert(offsetof(TPlanet1Satz, RB) == 190 && offsetof(TPlanet1Satz, frei191) == 191);
static_assert(offsetof(TPlanet1Satz, Minenring) == 192 && offsetof(TPlanet1Satz, Volksmoral) == 196);
static_assert(offsetof(TPlanet1Satz, frei197) == 197 && offsetof(TPlanet1Satz, Industrie) == 200);
static_assert(offsetof(TPlanet1Satz, wert204) == 204 && offsetof(TPlanet1Satz, Volksproduktion) == 208);
static_assert(offsetof(TPlanet1Satz, ITs) == 212 && offsetof(TPlanet1Satz, wert216) == 216);
static_assert(offsetof(TPlanet1Satz, AtmoNeuDauer) == 220 && offsetof(TPlanet1Satz, AtmoNeu) == 221);
static_assert(offsetof(TPlanet1Satz, frei222) == 222);

struct TPlanet2Satz {
    UInt8 Flags0;   // PlanetFlags0: UP, CL, EF1, APZ, AK, -, RL, second troop kind
    UInt8 Flags1;   // PlanetFlags1: ACF, -, AWF, -, WS, TIG, WFZ, POS vorhanden
    UInt8 Flags2;   // PlanetFlags2: GEN, OdP, MCU, ARP, RPZ, Sprungtor vorhanden, OVZ, BVK
    UInt8 Flags3;   // PlanetFlags3: FKV, TA, TB, VX, HX; bits 6 to 8 not shown
    Int32LE wert4;  // not shown
    Int32LE wert8;  // not shown
    Int32LE wert12; // not shown
    Int32LE Ortungssystem;
    Int32LE wert20; // not shown
    Int32LE wert24; // not shown
    UInt8 ZielX;    // simple jump gate
    UInt8 ZielY;
    UInt8 SprungtorAktiv; // boolean
    UInt8 wert31[3];      // not shown
    UInt8 Bunker;
    UInt8 PAStatus; // flag byte: bits 2, 3, 4 shown; 1 and 5 to 8 not shown
    Int32LE OR;
    Int16LE PA;
    Int16LE wert42; // not shown
};
QUASARON_DATEI(Datei::PLANET2, TPlanet2Satz);
static_assert(offsetof(TPlanet2Satz, Flags0) == 0 && offsetof(TPlanet2Satz, Flags1) == 1);
static_assert(offsetof(TPlanet2Satz, Flags2) == 2 && offsetof(TPlanet2Satz, Flags3) == 3);
static_assert(offsetof(TPlanet2Satz, wert4) == 4 && offsetof(TPlanet2Satz, wert8) == 8);
static_assert(offsetof(TPlanet2Satz, wert12) == 12 && offsetof(TPlanet2Satz, Ortungssystem) == 16);
static_assert(offsetof(TPlanet2Satz, wert20) == 20 && offsetof(TPlanet2Satz, wert24) == 24);
static_assert(offsetof(TPlanet2Satz, ZielX) == 28 && offsetof(TPlanet2Satz, ZielY) == 29);
static_assert(offsetof(TPlanet2Satz, SprungtorAktiv) == 30 && offsetof(TPlanet2Satz, wert31) == 31);
static_assert(offsetof(TPlanet2Satz, Bunker) == 34 && offsetof(TPlanet2Satz, PAStatus) == 35);
static_assert(offsetof(TPlanet2Satz, OR) == 36 && offsetof(TPlanet2Satz, PA) == 40);
static_assert(offsetof(TPlanet2Satz, wert42) == 42);

} // namespace quasaron
