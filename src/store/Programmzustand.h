#pragma once
// The state of the main window that every window and tool reads: the program's
// directories and version, the current version and its game data, and the access
// layer that works on the current version.

#include "store/Programmversion.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Versionsregister.h"
#include "store/Zugriffsschicht.h"

#include <functional>
#include <string>

namespace quasaron {

class Programmzustand {
public:
    enum class Einstellungen { Anlegen, NichtAnlegen };

    static constexpr const char* kVersionHaupt = kProgVersionHaupt;
    static constexpr const char* kVersionNeben = kProgVersionNeben;
    static constexpr const char* kVersionStand = kProgVersionStand;
    // The name the desktop knows the program by; it names the user's data folder.
    static constexpr const char* kProgrammName = "quasaron";

    // programmDatei: full path of the running program file (file-system bytes). The
    // settings live in SETTINGS beside the program when the program's folder can be
    // written, else in benutzerDaten, the user's data folder (empty: always beside the
    // program). The program creates its settings directory and removes a QuasaronDB.TMP
    // left there by a killed removal; tools that only read leave it alone.
    explicit Programmzustand(const std::string& programmDatei, Einstellungen e = Einstellungen::Anlegen,
                             const std::string& benutzerDaten = {});
    Programmzustand(const Programmzustand&) = delete;
    Programmzustand& operator=(const Programmzustand&) = delete;

    // "1.00.12"
    static std::string programmVersion();
    // The user's data folder for this program as the desktop names it (what Qt calls
    // AppDataLocation for an application named kProgrammName), ending with the separator;
    // empty when the system names none.
    static std::string standardBenutzerDaten();
    // Whether a file can be created in the directory (tried, not guessed from permissions).
    static bool beschreibbar(const std::string& verzeichnis);

    std::string ProgVersionHaupt = kVersionHaupt;
    std::string ProgVersionNeben = kVersionNeben;
    std::string ProgVersionStand = kVersionStand;

    std::string ProgrammVerzeichnis;     // directory of the program file, ends with the separator
    std::string EinstellungsVerzeichnis; // ProgrammVerzeichnis + "SETTINGS" + separator, or benutzerDaten

    // Changed through versionSetzen and keineVersion, so that the main window follows.
    TVersionSatz AktVersion{};   // all zero until a version is selected or created
    TSpieldaten AktSpieldaten{}; // copy of GAMEDATA.REC record 0 of the current version

    // Makes the version current for every record access.
    void versionSetzen(const TVersionSatz& satz, const TSpieldaten& spieldaten);
    // No version current: AktVersion and AktSpieldaten all zero.
    void keineVersion();
    // Called after each change of the current version (the main window's status bar).
    void beiVersionswechsel(std::function<void()> beobachter) { m_beobachter = std::move(beobachter); }
    // Tells the observer that AktVersion or AktSpieldaten changed.
    void versionGewechselt() const;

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
    std::function<void()> m_beobachter;
};

} // namespace quasaron
