#pragma once
// ARTEFAKT.REC (672 bytes): one artefact, record a - 1 for artefact a. Where it lies,
// its name, and per player the research state and whether its information text was
// issued.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TArtefaktSatz {
    Int32LE Galaxie;
    Int32LE Sonne;
    Int32LE Planet;
    ShortString<255> Name;
    UInt8 Erforscht[201];          // player q at index q; index 0 unused
    UInt8 InfotextAusgegeben[201]; // player q at index q, not 0 = issued; index 0 unused
    UInt8 frei670[2];              // not shown
};
QUASARON_DATEI(Datei::ARTEFAKT, TArtefaktSatz);
static_assert(offsetof(TArtefaktSatz, Sonne) == 4 && offsetof(TArtefaktSatz, Planet) == 8);
static_assert(offsetof(TArtefaktSatz, Name) == 12 && offsetof(TArtefaktSatz, Erforscht) == 268);
static_assert(offsetof(TArtefaktSatz, InfotextAusgegeben) == 469 && offsetof(TArtefaktSatz, frei670) == 670);

} // namespace quasaron
