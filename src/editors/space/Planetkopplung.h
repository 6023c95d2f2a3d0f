#pragma once
// The controls of the planet editor that are coupled to others and store nothing of
// their own: the value class of an internal raw-material amount, the first troop kind
// and "Ausbildung", and the caption of the "Tarnschirm" label.

#include <cstdint>
#include <optional>

namespace quasaron {

// Class (index into Rohstoffwertklassen) of an amount, or -1 when no class fits
// (negative, or above 65535).
int RohstoffwertKlasse(std::int64_t menge);
// Amount written when class k is chosen: the lower bound of its range.
std::int32_t RohstoffwertMenge(int klasse);

// First troop kind (0 "Soldaten", 1 "Cyborgs") that an "Ausbildung" value selects.
int TruppenartFuerAusbildung(std::int64_t ausbildung);
// "Ausbildung" written when troop kind art is chosen, or nothing when it stays.
std::optional<std::int32_t> AusbildungFuerTruppenart(int art, std::int64_t ausbildung);

// Caption of the "Tarnschirm" label for a value.
const char* TarnschirmBeschriftung(std::int64_t wert);

} // namespace quasaron
