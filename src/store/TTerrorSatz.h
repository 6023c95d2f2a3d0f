#pragma once
// TERROR.REC: one terror cell, record n - 1 for cell n (1 to kTerrorzellen): its owner, the
// planet where it sits, its strength and state, and what it holds.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>
#include <cstdint>

namespace quasaron {

struct TTerrorSatz {
    Int32LE Galaxie;
    Int32LE Sonne;
    Int32LE Planet;
    Int32LE Spieler; // owner: 0 NEUTRAL, player n, players + 1 ZERSTÖRT
    Int32LE Ausbildung;
    Int32LE Aktionsbereitschaft;
    Int32LE AusgefuehrteAktionen;
    Int32LE Gold;
    Int32LE Waffen; // before "Computer" here, below it on screen
    Int32LE Computer;
    Int32LE Mitglieder;
    UInt8 Status;    // bit 1 set up this turn, bit 2 acted, bit 3 got raw materials; 4 to 8 kept
    UInt8 frei45[3]; // not shown
};
QUASARON_DATEI(Datei::TERROR, TTerrorSatz);
static_assert(offsetof(TTerrorSatz, Galaxie) == 0 && offsetof(TTerrorSatz, Sonne) == 4);
static_assert(offsetof(TTerrorSatz, Planet) == 8 && offsetof(TTerrorSatz, Spieler) == 12);
static_assert(offsetof(TTerrorSatz, Ausbildung) == 16 && offsetof(TTerrorSatz, Aktionsbereitschaft) == 20);
static_assert(offsetof(TTerrorSatz, AusgefuehrteAktionen) == 24 && offsetof(TTerrorSatz, Gold) == 28);
static_assert(offsetof(TTerrorSatz, Waffen) == 32 && offsetof(TTerrorSatz, Computer) == 36);
static_assert(offsetof(TTerrorSatz, Mitglieder) == 40 && offsetof(TTerrorSatz, Status) == 44);
static_assert(offsetof(TTerrorSatz, frei45) == 45);

} // namespace quasaron
