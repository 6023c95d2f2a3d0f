/*
 * Builds the program state from the running program's path, formats the program version, copies it
 * into a registry record and checks whether the current version matches it.
 */
#include "app/Programmzustand.h"

#include "store/Datei.h"

namespace quasaron {

// Both directories come from the program file's path, so the settings directory always lies beside
// the program.
Programmzustand::Programmzustand(const std::string& programmDatei, Einstellungen e)
    : ProgrammVerzeichnis(VerzeichnisVon(programmDatei)),
      EinstellungsVerzeichnis(ProgrammVerzeichnis + "SETTINGS" + kTrenner) {
    // Only the full program creates the directory and clears the leftover; read-only tools pass
    // NichtAnlegen.
    if (e == Einstellungen::Anlegen) {
        VerzeichnisAnlegen(EinstellungsVerzeichnis); // failure (also: exists) is ignored
        versionsregister().restEntfernen();          // left by a killed removal
    }
}

std::string Programmzustand::versionsText() const {
    return "Version: " + ProgVersionHaupt + "." + ProgVersionNeben + "." + ProgVersionStand;
}

void Programmzustand::versionEintragen(TVersionSatz& satz) const {
    satz.VersionHaupt.setzen(ProgVersionHaupt);
    satz.VersionNeben.setzen(ProgVersionNeben);
    satz.VersionStand.setzen(ProgVersionStand);
}

// A version without a directory counts as none, whatever its version fields hold.
bool Programmzustand::versionBereit() const {
    return AktVersion.Verzeichnis.laenge() > 0 && AktVersion.VersionHaupt.view() == ProgVersionHaupt &&
           AktVersion.VersionNeben.view() == ProgVersionNeben && AktVersion.VersionStand.view() == ProgVersionStand;
}

} // namespace quasaron
