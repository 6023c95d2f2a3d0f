#pragma once
// QuasaronDB.INI: the version registry, a binary file of 292-byte TVersionSatz
// records without header or trailer, in creation order.

#include "store/LittleEndian.h"

namespace quasaron {

struct TVersionSatz {
    ShortString<2> VersionHaupt;  // program version that wrote the files: "1"
    ShortString<2> VersionNeben;  // "00"
    ShortString<2> VersionStand;  // "12"
    UInt8 reserviert[3];          // zero
    Int32LE SpielNr;              // game number
    Int32LE SpielerNr;            // player number
    ShortString<20> Volk;         // people name, Windows-1252
    ShortString<250> Verzeichnis; // version directory, file-system bytes, ends with the separator
};
QUASARON_SATZ(TVersionSatz, 292);

} // namespace quasaron
