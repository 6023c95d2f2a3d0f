#include "evaluations/Auswertungsdatei.h"

#include "store/Datei.h"

namespace quasaron {

std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad) {
    // Only a regular file opens: a pipe would block, a device never end.
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::nullopt;
    std::string inhalt;
    // Read to the end rather than to the size: some files report none.
    char puffer[1 << 16];
    for (;;) {
        const auto n = datei.lesenBis(static_cast<std::int64_t>(inhalt.size()), puffer, sizeof puffer);
        if (!n) return Ergebnis<std::string>(datei.fehler());
        if (*n == 0) break;
        inhalt.append(puffer, *n);
    }
    datei.schliessen();
    return Ergebnis<std::string>(std::move(inhalt));
}

} // namespace quasaron
