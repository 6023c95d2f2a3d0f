#pragma once
// PUNKTE.REC: one record of six arrays of points, one double per player; the value of
// player p lies at element p - 1, so the file has room for players 1 to 100.

#include "store/Dateitabelle.h"
#include "store/Formatkonstanten.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TPunkteSatz {
    Float64LE Handel[kPunkteSpieler];
    Float64LE Ruestung[kPunkteSpieler];
    Float64LE Kampf[kPunkteSpieler];
    Float64LE Objekte[kPunkteSpieler];
    Float64LE Kolonien[kPunkteSpieler];
    Float64LE Ortung[kPunkteSpieler];
};
QUASARON_DATEI(Datei::PUNKTE, TPunkteSatz);
static_assert(offsetof(TPunkteSatz, Ruestung) == 800 && offsetof(TPunkteSatz, Kolonien) == 3200);
static_assert(offsetof(TPunkteSatz, Ortung) == 4000);

} // namespace quasaron
