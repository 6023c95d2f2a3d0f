#pragma once
// The registry of versions, QuasaronDB.INI in the settings directory. Each operation
// opens the file, works and closes it again.

#include "store/Ergebnis.h"
#include "store/TVersionSatz.h"

#include <string>
#include <vector>

namespace quasaron {

class Versionsregister {
public:
    static constexpr const char* kDateiname = "QuasaronDB.INI";
    static constexpr const char* kTempname = "QuasaronDB.TMP";

    // einstellungsVerzeichnis ends with the separator.
    explicit Versionsregister(std::string einstellungsVerzeichnis);

    std::string pfad() const { return m_verzeichnis + kDateiname; }
    bool existiert() const;
    // Removes a QuasaronDB.TMP left by a killed removal, without opening it.
    bool restEntfernen() const;

    // Every complete record in file order; empty when the file cannot be opened.
    // A torn last record (file length not a multiple of 292) is left out.
    std::vector<TVersionSatz> liste() const;
    // The same, or the error that kept the registry from being read.
    Ergebnis<std::vector<TVersionSatz>> alleLesen() const;
    Ergebnis<TVersionSatz> lesen(int n) const;
    // Writes the record behind the last complete one; creates the registry if missing.
    Ergebnis<void> anhaengen(const TVersionSatz& satz);
    // Removes record n (n outside the list removes nothing). The remaining records are
    // written to QuasaronDB.TMP, which then replaces QuasaronDB.INI in one step.
    Ergebnis<void> entfernen(int n);
    // Overwrites every record of the same version (gehoertZu) with satz, in one step
    // as entfernen does; returns how many were replaced.
    Ergebnis<int> aktualisieren(const TVersionSatz& satz);

    // A registry record belongs to a version when game, player, people name and
    // directory are equal byte for byte; the version fields are not compared.
    static bool gehoertZu(const TVersionSatz& a, const TVersionSatz& b);
    // "Quasaron " + SpielNr + " - Spieler " + SpielerNr + " - " + Volk (Windows-1252).
    static std::string listenZeile(const TVersionSatz& satz);

private:
    Ergebnis<void> ersetzen(const std::vector<TVersionSatz>& saetze) const;

    std::string m_verzeichnis;
};

} // namespace quasaron
