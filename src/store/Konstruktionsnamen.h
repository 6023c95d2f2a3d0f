#pragma once
// The name scan of KONST.REC shared by the construction editor and the checker: the
// names of one player's constructions 1 to anzahl, read in order through one opening.

#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace quasaron {

// Calls f(k, name) for each record read, until f returns false or a read fails. A
// missing file is not created and gives no name. Returns the number of records read.
std::int32_t KonstruktionsnamenLesen(Zugriffsschicht& daten, std::int32_t spieler, std::int32_t anzahl,
                                     const std::function<bool(std::int32_t, std::string_view)>& f);

} // namespace quasaron
