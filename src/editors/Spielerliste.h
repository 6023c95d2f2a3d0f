#pragma once
// The player list of the record editors: one item per player n from 1 to
// "Spieleranzahl", the number, ": " and the people name from SONST.REC, "???" for an
// empty name. Items are record text (Windows-1252).

#include "store/Zugriffsschicht.h"

#include <string>
#include <vector>

namespace quasaron {

// Opens SONST.REC once and reads the records one after the other. A record that
// cannot be read counts as an empty name.
std::vector<std::string> SpielerlisteLesen(Zugriffsschicht& daten, std::int32_t spieleranzahl);

} // namespace quasaron
