/*
 * Prints the registered versions as numbered text lines or as an indented JSON array, then ends
 * the output. Entries are numbered from 1 in list order. The program version is the three version
 * parts joined with dots, for example parts "2", "1" and "7" give "2.1.7".
 */
#include "daten/Versionen.h"

#include "store/Programmzustand.h"
#include "store/Versionsregister.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace quasaron {

namespace {

// Each part is stored in Windows-1252 and converted to UTF-8 before joining.
std::string Programmversion(const TVersionSatz& v) {
    return Windows1252NachUtf8(v.VersionHaupt.view()) + "." + Windows1252NachUtf8(v.VersionNeben.view()) +
           "." + Windows1252NachUtf8(v.VersionStand.view());
}

// Each line holds the number, the Versionsregister list line and the folder. The program version
// is added only when it differs from the running program's.
std::string Textzeilen(const std::vector<TVersionSatz>& versionen) {
    std::string text;
    for (std::size_t i = 0; i < versionen.size(); ++i) {
        const TVersionSatz& v = versionen[i];
        text += ZahlText(static_cast<std::int64_t>(i + 1)) + ": " +
                Windows1252NachUtf8(Versionsregister::listenZeile(v)) + " in " + v.Verzeichnis.text();
        if (Programmversion(v) != Programmzustand::programmVersion())
            text += " (Programmversion " + Programmversion(v) + ")";
        text += "\n";
    }
    return text;
}

std::string Json(const std::vector<TVersionSatz>& versionen) {
    nlohmann::ordered_json liste = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < versionen.size(); ++i) {
        const TVersionSatz& v = versionen[i];
        // Unlike the text form, JSON always includes programmversion.
        liste.push_back({{"nummer", i + 1},
                         {"spiel", v.SpielNr.get()},
                         {"spieler", v.SpielerNr.get()},
                         {"volk", Windows1252NachUtf8(v.Volk.view())},
                         {"verzeichnis", v.Verzeichnis.text()},
                         {"programmversion", Programmversion(v)}});
    }
    // A folder whose bytes are no UTF-8 gets U+FFFD where they fail.
    return liste.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace

// Only the exact lowercase names are accepted; anything else gives nullopt for the caller to
// handle.
std::optional<Versionenformat> VersionenformatLesen(std::string_view name) {
    if (name == "text") return Versionenformat::Text;
    if (name == "json") return Versionenformat::Json;
    return std::nullopt;
}

Datenergebnis<void> VersionenAusgeben(const std::vector<TVersionSatz>& versionen, Versionenformat format,
                                      Ausgabe& ausgabe) {
    // The whole list goes out in one write, and the result returned is that of abschliessen.
    ausgabe.schreiben(format == Versionenformat::Json ? Json(versionen) : Textzeilen(versionen));
    return ausgabe.abschliessen();
}

} // namespace quasaron
