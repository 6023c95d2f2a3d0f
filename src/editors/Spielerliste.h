#pragma once
// The player lists of the record editors: one item per player n from 1 to a count, the
// number, ": " and the people name from SONST.REC. Items are record text (Windows-1252).

#include "store/Zugriffsschicht.h"

#include <string>
#include <vector>

namespace quasaron {

// What stands for a missing name.
enum class Namensersatz {
    LeerFragezeichen,     // "???" for an empty name (also for a record that cannot be read)
    UnlesbarFragezeichen, // "???" for a record that cannot be read; an empty name stays empty
    Keiner                // the name as stored, empty for a record that cannot be read
};

// How many players of a count get an item: those whose record SONST.REC holds, and
// behind its end at most up to player kStatusSpieler (no record has room for more
// players), so that a damaged count makes no list larger than the files can hold.
std::int32_t SpielerlisteLaenge(Zugriffsschicht& daten, std::int32_t anzahl);

// Opens SONST.REC once and reads the records of players 1 to anzahl one after the other
// (SpielerlisteLaenge of them).
std::vector<std::string> SpielerlisteLesen(Zugriffsschicht& daten, std::int32_t anzahl,
                                           Namensersatz ersatz = Namensersatz::LeerFragezeichen);

// The owner list: "NEUTRAL", the player list, "ZERSTÖRT"; item position = stored code.
std::vector<std::string> BesitzerlisteLesen(Zugriffsschicht& daten, std::int32_t anzahl,
                                            Namensersatz ersatz = Namensersatz::UnlesbarFragezeichen);

} // namespace quasaron
