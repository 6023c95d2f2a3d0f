#include "editors/Spielerliste.h"

#include "editors/player/TSonstSatz.h"
#include "store/Zahlen.h"

namespace quasaron {

std::vector<std::string> SpielerlisteLesen(Zugriffsschicht& daten, std::int32_t spieleranzahl) {
    std::vector<std::string> liste;
    if (spieleranzahl <= 0) return liste;
    liste.reserve(static_cast<std::size_t>(spieleranzahl));
    daten.oeffnen(Datei::SONST);
    for (std::int32_t n = 1; n <= spieleranzahl; ++n) {
        TSonstSatz satz{};
        daten.zugriff(Datei::SONST, kLesen, Index{n, 0, 0}, satz);
        const std::string name = satz.Volksname.text();
        liste.push_back(ZahlText(n) + ": " + (name.empty() ? std::string("???") : name));
    }
    daten.schliessen(Datei::SONST);
    return liste;
}

} // namespace quasaron
