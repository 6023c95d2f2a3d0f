#include "checker/Zugdateipruefung.h"

#include "store/Datei.h"
#include "store/Konstruktionsnamen.h"
#include "store/Zahlen.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_set>

namespace quasaron {

std::optional<std::string> DateiInhalt(const std::string& pfad) {
    if (!DateiExistiert(pfad)) return std::nullopt; // also a directory or a device
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return std::nullopt;
    const auto groesse = datei.groesse();
    if (!groesse) return std::nullopt;
    std::string inhalt(static_cast<std::size_t>(*groesse), '\0');
    if (!inhalt.empty() && !datei.lesen(0, inhalt.data(), inhalt.size())) return std::nullopt;
    return inhalt;
}

Ergebnis<void> ZugdateiErsetzen(const std::string& pfad, std::string_view inhalt) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link stays a link: its target is replaced.
    std::string ziel = pfad;
    if (fs::is_symlink(fs::path(pfad), ec)) {
        const fs::path echt = fs::canonical(fs::path(pfad), ec);
        if (!ec) ziel = echt.string();
    }

    std::string temp;
    for (int n = 1; n <= 1000 && temp.empty(); ++n) {
        const std::string kandidat = ziel + "." + ZahlText(n) + ".tmp";
        if (!fs::exists(fs::path(kandidat), ec)) temp = kandidat;
    }
    if (temp.empty()) return EaFehler{ziel, "Keine temporäre Datei möglich"};

    BinaerDatei datei;
    const bool ok = datei.oeffnen(temp, BinaerDatei::Art::Neu) &&
                    (inhalt.empty() || datei.schreiben(0, inhalt.data(), inhalt.size())) &&
                    datei.synchronisieren() && datei.schliessen();
    if (!ok) {
        EaFehler fehler = datei.fehler();
        datei.schliessen();
        DateiLoeschen(temp);
        return fehler;
    }
    // The new file takes the permissions of the old one.
    const auto rechte = fs::status(fs::path(ziel), ec).permissions();
    if (!ec) fs::permissions(fs::path(temp), rechte, ec);

    Ergebnis<void> ersetzt = DateiErsetzen(temp, ziel);
    if (!ersetzt) DateiLoeschen(temp);
    return ersetzt;
}

std::function<bool(std::string_view)> Konstruktionssuche(Zugriffsschicht& daten, std::int32_t spielerNr,
                                                         std::int32_t anzahl) {
    struct Namen {
        bool gelesen = false;
        std::unordered_set<std::string> menge;
    };
    auto namen = std::make_shared<Namen>();
    return [&daten, spielerNr, anzahl, namen](std::string_view name) {
        if (!namen->gelesen) {
            namen->gelesen = true;
            // With no record read, the empty name of a blank record counts as a name.
            const std::int32_t gelesen =
                KonstruktionsnamenLesen(daten, spielerNr, anzahl, [&](std::int32_t, std::string_view n) {
                    namen->menge.insert(std::string(n));
                    return true;
                });
            if (anzahl > 0 && gelesen == 0) namen->menge.insert(std::string());
        }
        return namen->menge.count(std::string(name)) > 0;
    };
}

Laufergebnis ZugdateiPruefen(const std::string& pfad, const std::string& einstellungsVerzeichnis,
                             Zugriffsschicht& daten, const TVersionSatz& version,
                             const TSpieldaten& spieldaten) {
    Laufeingaben e;
    e.zugdatei = DateiInhalt(pfad);
    e.syntaxDef = DateiInhalt(einstellungsVerzeichnis + kSyntaxDatei);
    e.kontext.spieldaten = spieldaten;
    e.kontext.istKonstruktion = Konstruktionssuche(daten, version.SpielerNr, spieldaten.Konstruktionsanzahl);
    e.zugdateiPfad = pfad;
    return Pruefungslauf(e, [&pfad](const std::string& inhalt) { return ZugdateiErsetzen(pfad, inhalt); });
}

} // namespace quasaron
