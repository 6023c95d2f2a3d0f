#pragma once
// "MUELL" + g + ".REC": the space junk at one position of galaxy g's 250 x 250 grid,
// record (x - 1) * 250 + (y - 1).

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TMuellSatz {
    Int32LE Menge;       // damage points, also the raw-material amount; 0 = no junk
    Int32LE Rohstoffart; // 0 = none, n = raw material n
};
QUASARON_DATEI(Datei::MUELL, TMuellSatz);
static_assert(offsetof(TMuellSatz, Rohstoffart) == 4);

} // namespace quasaron
