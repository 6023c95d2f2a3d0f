#pragma once
// A described record file of a version, opened for reading by a data command after the
// checks every such command makes: the file name is described, the counts can number
// the records, the galaxy of a file per galaxy is one of the version's, and the file is
// a regular file with every record the counts address, whole. A mine file that is
// missing holds no mines (the mine editor creates it); one that is there must hold
// whole 16-byte entries.

#include "daten/Datenergebnis.h"
#include "records/Beschreibungen.h"
#include "records/Schluesselraum.h"
#include "store/Datei.h"
#include "store/TSpieldaten.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

// The description of a file name as a user gives it (case ignored), or the reason why
// there is none.
Datenergebnis<Beschriebene> BeschriebeneDatei(std::string_view dateiname);

// The reason why the counts cannot number a version's records (a file would hold more
// records than 32-bit record numbers reach); nothing when they can.
std::optional<Abbruch> ZaehlerUnbrauchbar(const TSpieldaten& zaehler);
// The same for the records of file d: a file without keys (the game data) has its one
// record whatever the counts say, so that absurd counts can be looked at.
std::optional<Abbruch> ZaehlerUnbrauchbar(const Dateibeschreibung& d, const TSpieldaten& zaehler);

// "ein Verzeichnis", "eine Pipe" …: what stands under a path that is no regular file;
// empty for a regular file or nothing.
std::string KeineDateiArt(const std::string& pfad);

struct Lesedatei {
    std::string pfad;
    BinaerDatei datei; // not open for a mine file that is missing
    std::int64_t groesse = 0;
};

// Opens the file b of the version folder (ending with the separator) for the key space
// raum (made after ZaehlerUnbrauchbar passed), after the other checks above.
Datenergebnis<Lesedatei> LesedateiOeffnen(const std::string& verzeichnis, const Beschriebene& b,
                                          const Schluesselraum& raum, const TSpieldaten& zaehler);

// The reason why a file of size bytes does not hold the records of raum whole (too
// short, or a torn last record); nothing when it does.
std::optional<Abbruch> GroesseUnpassend(const std::string& pfad, std::int64_t groesse,
                                        const Schluesselraum& raum);

} // namespace quasaron
