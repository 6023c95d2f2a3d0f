#pragma once
// The check every selection makes: data written by this program version passes,
// older data is brought up to date when the user agrees, newer data is refused.

#include "store/Programmzustand.h"
#include "store/Ergebnis.h"
#include "store/TVersionSatz.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

enum class Datenstand { Gleich, Aelter, Neuer };

// Compares the version texts (components joined) character by character.
Datenstand DatenstandVon(const Programmzustand& zustand, const TVersionSatz& satz);

// The conversion steps (1 … 7) that run for the record's stored version.
std::vector<int> Umstellungsschritte(const TVersionSatz& satz);

// Record 0 of GAMEDATA.REC in the version directory, read without creating anything:
// a missing file, or a directory that does not exist, is an error.
Ergebnis<TSpieldaten> SpieldatenLesen(const std::string& verzeichnis);

// Creates the files the steps need that are missing in the version directory, stamps
// the record with the program version and rewrites its registry records. Sets
// AktVersion and AktSpieldaten to the version first. Writes nothing when the directory
// does not exist, when the counts are damaged (VersionsdateienPruefen) or when the files
// would not leave a tenth of the free space free (PlatzReicht).
Ergebnis<void> DatenUmstellen(Programmzustand& zustand, TVersionSatz& satz);

struct Pruefergebnis {
    bool auswaehlbar = false;
    std::optional<EaFehler> fehler; // the conversion failed
};

// The user's answer to a question: true for OK. For newer data the answer is ignored.
using Rueckfrage = std::function<bool(Datenstand)>;

// VersionPruefen: equal versions pass at once; older data asks, and on OK is
// converted (satz then carries the program version); newer data is shown and refused.
Pruefergebnis VersionPruefen(Programmzustand& zustand, TVersionSatz& satz, const Rueckfrage& frage);

} // namespace quasaron
