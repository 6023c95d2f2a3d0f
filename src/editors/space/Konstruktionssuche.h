#pragma once
// Name search of the construction editor: the first construction of a player whose
// stored name (blanks stripped, otherwise as stored) equals the search text.

#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <string_view>

namespace quasaron {

// Reads KONST.REC once, constructions 1 to Konstruktionsanzahl of player q in order.
// suchtext: Windows-1252, already stripped and upper-cased. The construction number,
// or 0 when no name matches.
std::int32_t KonstruktionSuchen(Zugriffsschicht& daten, const TSpieldaten& zaehler, std::int32_t spieler,
                                std::string_view suchtext);

} // namespace quasaron
