/*
 * Plain mappings between coupled planet-editor controls and stored values. They are a linear
 * search of Rohstoffwertklassen and its lower bound back, the kCyborgAusbildung threshold for
 * troop kind, and fixed ranges for the cloak caption.
 */
#include "editors/space/Planetkopplung.h"

#include "store/Planetformat.h"

namespace quasaron {

int RohstoffwertKlasse(std::int64_t menge) {
    // The first range holding the amount wins, so an overlap would go to the lower index.
    for (std::size_t k = 0; k < Rohstoffwertklassen.size(); ++k)
        if (menge >= Rohstoffwertklassen[k].von && menge <= Rohstoffwertklassen[k].bis)
            return static_cast<int>(k);
    return -1;
}

std::int32_t RohstoffwertMenge(int klasse) {
    // Classes out of range, including -1 from RohstoffwertKlasse, write 0.
    if (klasse < 0 || klasse >= static_cast<int>(Rohstoffwertklassen.size())) return 0;
    return Rohstoffwertklassen[static_cast<std::size_t>(klasse)].von;
}

int TruppenartFuerAusbildung(std::int64_t ausbildung) {
    return ausbildung >= kCyborgAusbildung ? 1 : 0;
}

// Cyborgs always set Ausbildung to the threshold itself. Soldaten reset it to 0 only when it was
// at or above the threshold; below it nothing is written.
std::optional<std::int32_t> AusbildungFuerTruppenart(int art, std::int64_t ausbildung) {
    if (art == 1) return kCyborgAusbildung;
    if (art == 0 && ausbildung >= kCyborgAusbildung) return 0;
    return std::nullopt;
}

const char* TarnschirmBeschriftung(std::int64_t wert) {
    // For example, 150 gives B, 201 gives C, and 0 or 203 give the plain caption.
    if (wert >= 1 && wert <= 100) return "Tarnschirm A";
    if (wert >= 101 && wert <= 200) return "Tarnschirm B";
    if (wert == 201) return "Tarnschirm C";
    if (wert == 202) return "Tarnschirm D";
    return "Tarnschirm";
}

} // namespace quasaron
