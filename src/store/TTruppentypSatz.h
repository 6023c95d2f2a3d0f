#pragma once
// TRUPTYP1.REC to TRUPTYP5.REC (256 bytes each): the name a player gives to one troop
// kind, one file per kind, record p - 1 for player p. These files have no access
// routine; version creation and the troop-type editor open them directly.

#include "store/LittleEndian.h"
#include "store/Zahlen.h"

#include <cstddef>
#include <string>

namespace quasaron {

struct TTruppentypSatz {
    ShortString<255> Name;
};
QUASARON_SATZ(TTruppentypSatz, 256);

// Troop kinds, one file each.
inline constexpr int kTruppentypAnzahl = 5;

// "TRUPTYP" + nr + ".REC".
inline std::string TruppentypDateiName(int nr) {
    return "TRUPTYP" + ZahlText(nr) + ".REC";
}

} // namespace quasaron
