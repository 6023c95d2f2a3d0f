#pragma once
// vergleich: two version folders compared field by field. The files of both folders
// (the regular files at their top level) are read side by side in large blocks; only
// the records whose bytes differ are decoded. For a described record file each changed
// field is named with the keys that select it (Schluesselraum::schluesselVon) and its
// shown value before and after (with the stored values where the shown ones are the
// same); changed bytes that no field reads (characters behind a text's length, bits no
// field has) are counted per record. A mine file is compared as the mine editor
// finds mines: per keys, the first entry with them (or amount 0 when there is none).
// Record files without a description (fleets, satellites) are counted per record,
// other files as a whole. Then the files present on one side only and the files of
// different size.
//
// Before anything is printed, every described file present in both is checked as the
// other data commands check it (Satzdatei): a torn or too short file, or something other
// than a regular file under a record file's name, stops the comparison.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "store/TSpieldaten.h"

#include <string>

namespace quasaron {

struct Vergleichsseite {
    std::string verzeichnis; // ends with the separator
    TSpieldaten zaehler{};
};

// True when the versions differ.
Datenergebnis<bool> Vergleichen(const Vergleichsseite& alt, const Vergleichsseite& neu, bool json,
                                Ausgabe& ausgabe);

} // namespace quasaron
