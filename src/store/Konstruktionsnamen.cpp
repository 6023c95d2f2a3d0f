/*
 * Reads one player's construction names from KONST.REC in record order through one opening,
 * passing each to the callback and closing the file afterwards.
 */
#include "store/Konstruktionsnamen.h"

#include "store/TKonstSatz.h"

namespace quasaron {

std::int32_t KonstruktionsnamenLesen(Zugriffsschicht& daten, std::int32_t spieler, std::int32_t anzahl,
                                     const std::function<bool(std::int32_t, std::string_view)>& f) {
    if (anzahl <= 0 || !DateiExistiert(daten.pfad(Zugriffsschicht::dateiName(Datei::KONST)))) return 0;
    if (!daten.oeffnen(Datei::KONST)) return 0;
    std::int32_t gelesen = 0;
    for (std::int32_t k = 1; k <= anzahl; ++k) {
        TKonstSatz satz{};
        const auto e = daten.lesen(Datei::KONST, Index{spieler, k, 0}, satz, Modus::Lesen);
        // A failed read or a result whose ganz() is false stops the scan before it is counted.
        if (!e || !e.wert().ganz()) break;
        ++gelesen;
        if (!f(k, satz.Name.view())) break;
    }
    daten.schliessen(Datei::KONST);
    return gelesen;
}

} // namespace quasaron
