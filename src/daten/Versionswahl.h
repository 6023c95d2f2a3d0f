#pragma once
// Which version a data command works on, from its common options: the settings
// folder with the registry, --spielversion N (line N of the version list, from 1;
// without it the only registered version) or --verzeichnis (a version folder given
// directly, e.g. a backup or a copy). A version folder must hold a readable
// GAMEDATA.REC: its counts come with the choice.

#include "daten/Datenergebnis.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

struct Versionsangabe {
    std::string einstellungsVerzeichnis;     // with the registry QuasaronDB.INI
    std::optional<std::string> spielversion; // the text given with --spielversion
    std::optional<std::string> verzeichnis;  // the folder given with --verzeichnis
};

struct GewaehlteVersion {
    std::string verzeichnis;           // ends with the separator
    std::optional<std::size_t> nummer; // its line of the version list, when chosen from it
    std::optional<TVersionSatz> satz;  // its registry record, when chosen from the list
    TSpieldaten spieldaten{};          // record 0 of its GAMEDATA.REC
};

Datenergebnis<GewaehlteVersion> VersionWaehlen(const Versionsangabe& angabe);
// The same without reading GAMEDATA.REC (spieldaten stays zero): for the check of a
// version whose game data may be unreadable.
Datenergebnis<GewaehlteVersion> VerzeichnisWaehlen(const Versionsangabe& angabe);
// Every registered version in list order; a missing registry is a reason, an empty
// one an empty list.
Datenergebnis<std::vector<TVersionSatz>> EingetrageneVersionen(const std::string& einstellungsVerzeichnis);
// Record 0 of GAMEDATA.REC in a version folder (ending with the separator).
Datenergebnis<TSpieldaten> SpieldatenLesen(const std::string& verzeichnis);
// "  1: Quasaron 17 - Spieler 5 - Tarnaker" a line, UTF-8, for the reasons above.
std::string Versionsliste(const std::vector<TVersionSatz>& versionen);

} // namespace quasaron
