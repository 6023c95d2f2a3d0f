#pragma once
// GAMEDATA.REC: one 28-byte record with the dimensions of the game. Written once at
// version creation; its counts size every record file and bound every key.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

namespace quasaron {

struct TSpieldaten {
    Int32LE Spieleranzahl;       // players N
    Int32LE Galaxieanzahl;       // galaxies G
    Int32LE Sonnenanzahl;        // suns per galaxy S
    Int32LE Planetenanzahl;      // planets per sun P
    Int32LE Flottenanzahl;       // fleets per player F
    Int32LE Satellitenanzahl;    // satellites per player T
    Int32LE Konstruktionsanzahl; // constructions per player K
};
QUASARON_DATEI(Datei::GAMEDATA, TSpieldaten);

} // namespace quasaron
