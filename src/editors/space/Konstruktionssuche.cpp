/*
 * Walks a player's construction names through KonstruktionsnamenLesen and returns the number of
 * the first one whose trimmed name matches the search text exactly.
 */
#include "editors/space/Konstruktionssuche.h"

#include "store/Konstruktionsnamen.h"
#include "store/Zahlen.h"

namespace quasaron {

std::int32_t KonstruktionSuchen(Zugriffsschicht& daten, const TSpieldaten& zaehler, std::int32_t spieler,
                                std::string_view suchtext) {
    std::int32_t gefunden = 0;
    KonstruktionsnamenLesen(daten, spieler, zaehler.Konstruktionsanzahl.get(),
                            [&](std::int32_t k, std::string_view name) {
                                // Returning true moves on to the next name; returning false stops
                                // at the first match, so later duplicates are never reported.
                                if (Getrimmt(name) != suchtext) return true;
                                gefunden = k;
                                return false;
                            });
    return gefunden;
}

} // namespace quasaron
