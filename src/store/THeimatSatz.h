#pragma once
// HEIMATG.REC, HEIMATS.REC and HEIMATP.REC: one byte per player (record p - 1 for
// player p), the galaxy, the sun within the galaxy and the planet within the sun of
// the player's home world; 0 = none.

#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct THeimatSatz {
    UInt8 Nummer;
};
QUASARON_SATZ(THeimatSatz, 1);
static_assert(offsetof(THeimatSatz, Nummer) == 0);

} // namespace quasaron
