#pragma once
// The galaxy files, each read and written on its own: GALAXY.REC (20 bytes, record
// g - 1 for galaxy g), GSCHIRM.REC (4 bytes, galaxy g and player p: record
// (g - 1) * Spieleranzahl + (p - 1)) and the one-byte files GGXAN.REC, GGYAN.REC,
// GGXMAX.REC and GGYMAX.REC (record g - 1), which share the one-byte slot of the
// access layer.

#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TGalaxySatz {
    UInt16LE Flags;         // bit 1 (value 1): the galaxy can be located; other bits kept
    UInt16LE reserviert[9]; // 0
};
QUASARON_SATZ(TGalaxySatz, 20);
static_assert(offsetof(TGalaxySatz, Flags) == 0 && offsetof(TGalaxySatz, reserviert) == 2);

// Bit number of "Kann diese Galaxie geortet werden?" in TGalaxySatz::Flags.
inline constexpr int kGalaxieOrtbarBit = 1;

struct TGSchirmSatz {
    Int32LE Schutzschirmwert; // shield value of player p in galaxy g
};
QUASARON_SATZ(TGSchirmSatz, 4);

struct TGGXANSatz {
    UInt8 GrossraumsektorX; // large-space sector of the galaxy, x part
};
QUASARON_SATZ(TGGXANSatz, 1);

struct TGGYANSatz {
    UInt8 GrossraumsektorY; // large-space sector, y part
};
QUASARON_SATZ(TGGYANSatz, 1);

struct TGGXMAXSatz {
    UInt8 GroesseX; // size of the galaxy, x part
};
QUASARON_SATZ(TGGXMAXSatz, 1);

struct TGGYMAXSatz {
    UInt8 GroesseY; // size, y part
};
QUASARON_SATZ(TGGYMAXSatz, 1);

} // namespace quasaron
