#pragma once
// zeigen: one record of a described record file as "Name: Wert" lines, first the keys
// as the editor names them, then every field the given keys select, in the order of
// the description. Keys are given in the editor's order (for a file per galaxy the
// galaxy may be left out: the file's name tells it); optional keys at the end may be
// left out, and the fields that need them are then not shown. A mine is found as the
// editor finds it: the first entry with its keys, or none (amount 0).

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "records/Beschreibungen.h"
#include "store/TSpieldaten.h"

#include <string>
#include <vector>

namespace quasaron {

Datenergebnis<void> Zeigen(const std::string& verzeichnis, const TSpieldaten& zaehler, const Beschriebene& b,
                           const std::vector<std::string>& schluessel, bool roh, Ausgabe& ausgabe);

} // namespace quasaron
