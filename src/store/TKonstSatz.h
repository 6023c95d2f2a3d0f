#pragma once
// KONST.REC (196 bytes) and KONST2.REC (514 bytes): what the player knows of one
// construction. Both files use the same record number (player q, construction k):
// (q - 1) * Konstruktionsanzahl + (k - 1).

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <array>
#include <cstddef>

namespace quasaron {

struct TKonstSatz {
    ShortString<5> Name;           // upper case
    UInt8 frei6[2];                // not shown
    Int32LE Kampfwert;
    UInt8 Ortungsreichweite;
    UInt8 Ortungssystem;
    UInt8 Tarnsystem;
    UInt8 Minenraeumsystem;
    UInt16LE HYS;
    UInt16LE HYF;
    UInt8 LFG;
    UInt8 frei21[3];               // not shown
    Int32LE Soldatenmax;
    Int32LE Kampfmechmax;
    Int32LE Volksmax;
    Int32LE Werftmax;
    UInt8 Konstruktionsart;        // item position + 1 in the type list, 0 = none
    UInt8 frei41[3];               // not shown
    Int32LE Rohstoffe[30];         // raw materials 1 to 30; the editor shows 1 to 25
    Int32LE Besatzung;
    Int32LE wert168;               // not shown
    UInt8 Besonderheiten1;         // flag byte: Kompensator ... Tarncodesender
    UInt8 Besonderheiten2;         // flag byte: Virtuellbildner ... POX
    UInt8 Status;                  // bit 1 gekapert, bit 2 KUP möglich, bit 3 Übergabe verboten
    UInt8 wert175;                 // not shown
    UInt8 KUPVolkswert;
    UInt8 KUPArmeewert;
    UInt8 ErhoehungFLKampf;        // "%-Erhöhung bei FL-Kampf"
    UInt8 ExtraschadenFLKampf;
    UInt8 werte180[16];            // not shown
};
QUASARON_DATEI(Datei::KONST, TKonstSatz);
static_assert(offsetof(TKonstSatz, Kampfwert) == 8 && offsetof(TKonstSatz, Soldatenmax) == 24);
static_assert(offsetof(TKonstSatz, Rohstoffe) == 44 && offsetof(TKonstSatz, Besatzung) == 164);
static_assert(offsetof(TKonstSatz, Besonderheiten1) == 172 && offsetof(TKonstSatz, werte180) == 180);

struct TKonst2Satz {
    ShortString<255> Bezeichnung;      // camouflage name
    ShortString<255> Volksbezeichnung; // text of the chosen player-list item
    Int16LE Kampfwert;
};
QUASARON_DATEI(Datei::KONST2, TKonst2Satz);
static_assert(offsetof(TKonst2Satz, Volksbezeichnung) == 256 && offsetof(TKonst2Satz, Kampfwert) == 512);

// The construction types of KONST.REC: the stored code is the entry number, 0 = no
// type. Entry 0 is never shown; the list shows entries 1 to 13. Texts as UTF-8.
inline constexpr std::array<const char*, 14> Konstruktionsarten{
    ">>DEFAULT<<", "Satellit",    "Raumschiff",  "Zerstörer",  "Minenräumer", "Transporter", "Werftschiff",
    "Sat. Werft",  "HYS-Blocker", "HYF-Blocker", "Torpedo AJ", "Sat. Trans.", "T. Transp.",  "Minenleger",
};

} // namespace quasaron
