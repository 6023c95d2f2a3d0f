#pragma once
// The galaxy files, each read and written on its own: GALAXY.REC (20 bytes, record
// g - 1 for galaxy g), GSCHIRM.REC (4 bytes, galaxy g and player p: record
// (g - 1) * Spieleranzahl + (p - 1)). The one-byte files GGXAN.REC, GGYAN.REC,
// GGXMAX.REC and GGYMAX.REC (record g - 1: sector x and y, size x and y) hold a
// TByteSatz each.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TGalaxySatz {
    UInt16LE Flags;         // bit 1 (value 1): the galaxy can be located; other bits kept
    UInt16LE reserviert[9]; // 0
};
QUASARON_DATEI(Datei::GALAXY, TGalaxySatz);
static_assert(offsetof(TGalaxySatz, Flags) == 0 && offsetof(TGalaxySatz, reserviert) == 2);

// Bit number of "Kann diese Galaxie geortet werden?" in TGalaxySatz::Flags.
inline constexpr int kGalaxieOrtbarBit = 1;

struct TGSchirmSatz {
    Int32LE Schutzschirmwert; // shield value of player p in galaxy g
};
QUASARON_DATEI(Datei::GSCHIRM, TGSchirmSatz);

} // namespace quasaron
