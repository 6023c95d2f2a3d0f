#pragma once
// Entry of "WR_MINE" + g + ".REC": found by its keys x, y and player, not by number.

#include "store/LittleEndian.h"

namespace quasaron {

struct TMinenSatz {
    Int32LE x;       // key 1
    Int32LE y;       // key 2
    Int32LE menge;   // value
    Int32LE spieler; // key 3
};
QUASARON_SATZ(TMinenSatz, 16);

} // namespace quasaron
