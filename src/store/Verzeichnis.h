#pragma once
// Directory operations that make a whole tree appear in one step: flushing a
// directory's entries to the device and renaming without replacing.

#include "store/Ergebnis.h"

#include <string>

namespace quasaron {

// Flushes the entries of a directory (files created or renamed in it) to the device.
Ergebnis<void> VerzeichnisSynchronisieren(const std::string& pfad);
// Renames quelle to ziel in one step unless ziel exists; false (and nothing renamed)
// when it does.
Ergebnis<bool> UmbenennenOhneErsetzen(const std::string& quelle, const std::string& ziel);

} // namespace quasaron
