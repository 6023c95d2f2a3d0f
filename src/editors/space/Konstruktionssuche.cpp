#include "editors/space/Konstruktionssuche.h"

#include "editors/space/TKonstSatz.h"
#include "store/Zahlen.h"

namespace quasaron {

std::int32_t KonstruktionSuchen(Zugriffsschicht& daten, const TSpieldaten& zaehler, std::int32_t spieler,
                                std::string_view suchtext) {
    std::int32_t gefunden = 0;
    daten.oeffnen(Datei::KONST);
    for (std::int32_t k = 1; k <= zaehler.Konstruktionsanzahl.get(); ++k) {
        TKonstSatz satz{};
        if (!daten.zugriff(Datei::KONST, kLesen, Index{spieler, k, 0}, satz)) break;
        if (Getrimmt(satz.Name.view()) == suchtext) {
            gefunden = k;
            break;
        }
    }
    daten.schliessen(Datei::KONST);
    return gefunden;
}

} // namespace quasaron
