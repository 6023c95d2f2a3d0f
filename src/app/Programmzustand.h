#pragma once
// The state of the main window that every window and tool reads: the program's
// directories and version, the current version and its game data, and the access
// layer that works on the current version.

#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Versionsregister.h"
#include "store/Zugriffsschicht.h"

#include <string>

namespace quasaron {

class Programmzustand {
public:
    enum class Einstellungen { Anlegen, NichtAnlegen };

    // programmDatei: full path of the running program file (file-system bytes). The
    // program creates its settings directory and removes a QuasaronDB.TMP left there by
    // a killed removal; tools that only read leave it alone.
    explicit Programmzustand(const std::string& programmDatei, Einstellungen e = Einstellungen::Anlegen);
    Programmzustand(const Programmzustand&) = delete;
    Programmzustand& operator=(const Programmzustand&) = delete;

    std::string ProgVersionHaupt = "1";
    std::string ProgVersionNeben = "00";
    std::string ProgVersionStand = "12";

    std::string ProgrammVerzeichnis;     // directory of the program file, ends with the separator
    std::string EinstellungsVerzeichnis; // ProgrammVerzeichnis + "SETTINGS" + separator

    TVersionSatz AktVersion{};   // all zero until a version is selected or created
    TSpieldaten AktSpieldaten{}; // copy of GAMEDATA.REC record 0 of the current version

    // "Version: 1.00.12"
    std::string versionsText() const;
    // Program version components as the registry stores them (each cut to 2 characters).
    void versionEintragen(TVersionSatz& satz) const;
    // True when a version is current and its files were written by this program version.
    bool versionBereit() const;

    Versionsregister versionsregister() const { return Versionsregister(EinstellungsVerzeichnis); }
    Zugriffsschicht& daten() { return m_daten; }

private:
    Zugriffsschicht m_daten{AktVersion, AktSpieldaten};
};

} // namespace quasaron
