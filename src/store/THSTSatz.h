#pragma once
// HST.REC (200 bytes): trade-station flags, record p - 1 for player p; every byte is
// a flag, 1 = yes, 0 = no.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct THSTSatz {
    UInt8 Station[100];   // player p has a trade station at player q: index q - 1
    UInt8 Erlaubnis[100]; // record 0 only: player p allows trade stations, index p - 1 (byte 99 + p)
};
QUASARON_DATEI(Datei::HST, THSTSatz);
static_assert(offsetof(THSTSatz, Station) == 0 && offsetof(THSTSatz, Erlaubnis) == 100);

} // namespace quasaron
