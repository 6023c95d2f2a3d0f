#pragma once
// export: every record of one described record file as a table. First the key columns
// as the editor names them (a file per galaxy has its galaxy as a column too), then
// one column per described field, named by its description; one row per combination
// of key values (Schluesselraum), so that values a key repeats inside one record (the
// status values per other player) get a row each. A mine file has a row per entry,
// its keys taken from the entry. The file is read in large blocks in record order.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "daten/Tabelle.h"
#include "records/Beschreibungen.h"
#include "store/TSpieldaten.h"

#include <string>
#include <vector>

namespace quasaron {

struct Exportwahl {
    Tabellenformat format = Tabellenformat::Csv;
    char trennzeichen = ',';
    bool roh = false; // list codes as stored instead of item texts
};

// The column names of a file's table.
std::vector<std::string> Exportspalten(const Dateibeschreibung& d);

// Writes the table of file b of the version folder (ending with the separator) with
// these counts; nothing is written to the output before the file passed its checks.
Datenergebnis<void> Exportieren(const std::string& verzeichnis, const TSpieldaten& zaehler,
                                const Beschriebene& b, const Exportwahl& wahl, Ausgabe& ausgabe);

} // namespace quasaron
