/*
 * Works out which version folder a data command works on and loads that folder's game data.
 * VerzeichnisWaehlen takes either the folder given directly or a line of the registry read by
 * EingetrageneVersionen, makes it end with a separator and checks that it is a folder.
 * VersionWaehlen then adds record 0 of GAMEDATA.REC through SpieldatenLesen. Each failure comes
 * back as an Abbruch reason text, and Versionsliste builds the numbered list those reasons quote
 * so the user can pick a number.
 */
#include "daten/Versionswahl.h"

#include "store/Datei.h"
#include "store/Versionsregister.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"
#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace quasaron {

namespace {

// Appends kTrenner unless the path already ends with it or with '/', so "a/b" gains a separator
// and "a/b/" is kept as it is; an empty string becomes the separator alone. Callers then append
// file names directly.
std::string MitTrennerAm(std::string verzeichnis) {
    if (verzeichnis.empty() || (verzeichnis.back() != kTrenner && verzeichnis.back() != '/'))
        verzeichnis += kTrenner;
    return verzeichnis;
}

std::string Nummer(std::size_t n) {
    return ZahlText(static_cast<std::int64_t>(n));
}

// The folder exists as a folder; else the reason, with wessen naming whose folder it is.
std::optional<Abbruch> OrdnerFehlt(const std::string& verzeichnis, const std::string& wessen) {
    // The loop keeps at least one character, so a root such as "/" is still asked about as itself.
    std::string ohneTrenner = verzeichnis;
    while (ohneTrenner.size() > 1 && (ohneTrenner.back() == kTrenner || ohneTrenner.back() == '/'))
        ohneTrenner.pop_back(); // "datei/" of a file is no missing folder
    // The error_code overload reports failures through the status instead of throwing; a path that
    // does not exist gives a status for which exists() is false. wessen is placed right after the
    // closing quote, so callers pass it with a leading space or empty.
    std::error_code ec;
    const auto status = std::filesystem::status(std::filesystem::path(ohneTrenner), ec);
    if (std::filesystem::is_directory(status)) return std::nullopt;
    if (!std::filesystem::exists(status))
        return Abbruch{"Das Verzeichnis „" + verzeichnis + "“" + wessen + " gibt es nicht."};
    return Abbruch{"„" + verzeichnis + "“" + wessen + " ist kein Verzeichnis."};
}

} // namespace

std::string Versionsliste(const std::vector<TVersionSatz>& versionen) {
    std::string text;
    for (std::size_t i = 0; i < versionen.size(); ++i)
        text += "  " + Nummer(i + 1) + ": " +
                Windows1252NachUtf8(Versionsregister::listenZeile(versionen[i])) + "\n";
    return text;
}

Datenergebnis<std::vector<TVersionSatz>> EingetrageneVersionen(const std::string& einstellungsVerzeichnis) {
    const Versionsregister register_(MitTrennerAm(einstellungsVerzeichnis));
    // The registry file is checked first so that a missing file gets its own reason, apart from a
    // read failure of alleLesen; an empty registry yields an empty vector.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(register_.pfad()), ec))
        return Abbruch{"Keine Versionsliste: „" + register_.pfad() + "“ gibt es nicht."};
    auto alle = register_.alleLesen();
    if (!alle) return AbbruchWegen(alle.fehler());
    return std::move(alle.wert());
}

Datenergebnis<TSpieldaten> SpieldatenLesen(const std::string& verzeichnis) {
    // unlesbar puts the full path in front of every reason, whether opening, sizing or reading
    // failed.
    const std::string pfad = MitTrennerAm(verzeichnis) + Zugriffsschicht::dateiName(Datei::GAMEDATA);
    const auto unlesbar = [&](const std::string& warum) {
        return Abbruch{"Die Spieldaten „" + pfad + "“ können nicht gelesen werden.\n" + warum};
    };
    BinaerDatei datei;
    if (!datei.oeffnen(pfad, BinaerDatei::Art::NurLesen)) return unlesbar(datei.fehler().text);
    const auto groesse = datei.groesse();
    if (!groesse) return unlesbar(datei.fehler().text);
    // A file shorter than one TSpieldaten is refused with both byte counts; a longer one is
    // accepted, and only its first sizeof bytes at offset 0 are read.
    if (*groesse < static_cast<std::int64_t>(sizeof(TSpieldaten)))
        return unlesbar("Die Datei hat " + ZahlText(*groesse) + " Bytes, die Spieldaten brauchen " +
                        Nummer(sizeof(TSpieldaten)) + ".");
    TSpieldaten spieldaten{};
    if (!datei.lesen(0, &spieldaten, sizeof spieldaten)) return unlesbar(datei.fehler().text);
    return spieldaten;
}

Datenergebnis<GewaehlteVersion> VerzeichnisWaehlen(const Versionsangabe& angabe) {
    if (angabe.spielversion && angabe.verzeichnis)
        return Abbruch{"--spielversion und --verzeichnis schließen einander aus."};
    GewaehlteVersion gewaehlt;
    // A folder given directly skips the registry, so nummer and satz stay empty.
    if (angabe.verzeichnis) {
        gewaehlt.verzeichnis = MitTrennerAm(*angabe.verzeichnis);
        if (auto fehlt = OrdnerFehlt(gewaehlt.verzeichnis, "")) return *fehlt;
    } else {
        auto liste = EingetrageneVersionen(angabe.einstellungsVerzeichnis);
        if (!liste) return Abbruch{liste.grund()};
        const std::vector<TVersionSatz>& versionen = liste.wert();
        if (versionen.empty())
            return Abbruch{"Keine Version eingetragen in " +
                           Versionsregister(MitTrennerAm(angabe.einstellungsVerzeichnis)).pfad() + "."};
        // The default of 1 is used only when exactly one version is registered; several without
        // --spielversion are refused at the else branch.
        std::size_t nummer = 1;
        if (angabe.spielversion) {
            const Zahl z = ZahlLesen(*angabe.spielversion);
            // z.wert is checked to be at least 1 before the unsigned cast, so a negative value
            // cannot wrap. With 3 versions, "0" and "4" are both refused and the list is shown.
            if (!z.gueltig || z.wert < 1 || static_cast<std::uint64_t>(z.wert) > versionen.size())
                return Abbruch{"Eine Version " + *angabe.spielversion +
                               " gibt es nicht. Eingetragen sind:\n" + Versionsliste(versionen)};
            nummer = static_cast<std::size_t>(z.wert);
        } else if (versionen.size() > 1) {
            return Abbruch{"Es sind mehrere Versionen eingetragen; wählen Sie eine mit --spielversion N "
                           "oder ein Verzeichnis mit --verzeichnis:\n" +
                           Versionsliste(versionen)};
        }
        gewaehlt.nummer = nummer;
        gewaehlt.satz = versionen[nummer - 1];
        gewaehlt.verzeichnis = MitTrennerAm(gewaehlt.satz->Verzeichnis.text());
        if (auto fehlt = OrdnerFehlt(gewaehlt.verzeichnis, " der Version " + Nummer(nummer))) return *fehlt;
    }
    return gewaehlt;
}

Datenergebnis<GewaehlteVersion> VersionWaehlen(const Versionsangabe& angabe) {
    auto wahl = VerzeichnisWaehlen(angabe);
    // A failed choice is returned unchanged; the game data are added only to a valid choice.
    if (!wahl) return wahl;
    GewaehlteVersion& gewaehlt = wahl.wert();
    auto spieldaten = SpieldatenLesen(gewaehlt.verzeichnis);
    if (!spieldaten) return Abbruch{spieldaten.grund()};
    gewaehlt.spieldaten = spieldaten.wert();
    return wahl;
}

} // namespace quasaron
