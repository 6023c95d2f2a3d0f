/*
 * Builds the player and owner list items of the record editors from the people names in SONST.REC.
 * The requested count is first capped by SpielerlisteLaenge against the size of SONST.REC. The
 * file is then opened once, the records of players 1 to that count are read in order through the
 * access layer, and the file is closed again. The owner list puts one item in front of the player
 * list and one behind it, so that player n lands at position n.
 */
#include "editors/Spielerliste.h"

#include "store/Formatkonstanten.h"
#include "store/TSonstSatz.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quasaron {

// A count of zero or below gives no items at all. Otherwise the result is the count, capped at the
// larger of the records the file holds and kStatusSpieler.
std::int32_t SpielerlisteLaenge(Zugriffsschicht& daten, std::int32_t anzahl) {
    if (anzahl <= 0) return 0;
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(
        std::filesystem::path(daten.pfad(Zugriffsschicht::dateiName(Datei::SONST))), ec);
    // A file size that cannot be found counts as zero records, so the cap is then kStatusSpieler
    // alone. The integer division drops a partial record at the end of the file.
    const std::uintmax_t saetze = ec ? 0 : bytes / sizeof(TSonstSatz);
    return static_cast<std::int32_t>(std::min<std::uintmax_t>(
        static_cast<std::uintmax_t>(anzahl), std::max<std::uintmax_t>(saetze, kStatusSpieler)));
}

std::vector<std::string> SpielerlisteLesen(Zugriffsschicht& daten, std::int32_t anzahl, Namensersatz ersatz) {
    std::vector<std::string> liste;
    anzahl = SpielerlisteLaenge(daten, anzahl);
    if (anzahl <= 0) return liste;
    liste.reserve(static_cast<std::size_t>(anzahl));
    daten.oeffnen(Datei::SONST);
    for (std::int32_t n = 1; n <= anzahl; ++n) {
        TSonstSatz satz{};
        const auto e = daten.lesen(Datei::SONST, Index{n, 0, 0}, satz, Modus::Lesen);
        // Only a read that succeeds and reports the record ganz counts as read. Anything else
        // leaves the name empty, and the ersatz rules below decide what stands in its place.
        const bool gelesen = e && e.wert().ganz();
        std::string name = gelesen ? satz.Volksname.text() : std::string();
        if ((ersatz == Namensersatz::LeerFragezeichen && name.empty()) ||
            (ersatz == Namensersatz::UnlesbarFragezeichen && !gelesen))
            name = "???";
        // Each item is the number, then ": ", then the name, for example "3: " followed by the
        // third player's name.
        liste.push_back(ZahlText(n) + ": " + name);
    }
    daten.schliessen(Datei::SONST);
    return liste;
}

std::vector<std::string> BesitzerlisteLesen(Zugriffsschicht& daten, std::int32_t anzahl,
                                            Namensersatz ersatz) {
    // "NEUTRAL" takes position 0, so player n's item sits at position n, which is the stored owner
    // code.
    std::vector<std::string> liste{"NEUTRAL"};
    for (std::string& s : SpielerlisteLesen(daten, anzahl, ersatz))
        liste.push_back(std::move(s));
    liste.push_back("ZERST\xD6RT");
    return liste;
}

} // namespace quasaron
