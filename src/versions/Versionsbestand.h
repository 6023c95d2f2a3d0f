#pragma once
// What a version directory holds when its creation is complete, and the check of a
// directory against it.
//
// For given counts, Versionsbestand lists every file version creation writes, in the
// order it writes them, with the size creation gives it: GAMEDATA.REC, the record files
// of the access layer, TRUPTYP1.REC to TRUPTYP5.REC and "MUELL" + m + ".REC" for every
// galaxy m. The space-junk files are kept as one range (muellDateien), so that absurd
// counts (a billion galaxies) cost nothing: the check reads the directory once and
// reports the space-junk files that are missing as ranges.
//
// pruefen reports per file what differs (Bestandsbefund: the file, the kind of problem,
// the expected and the actual size): a file that is missing, not a regular file, shorter
// or longer than creation makes it, or torn (not a whole number of records); a
// WR_MINE<g>.REC (created by the mine editor, not by creation) that is not a whole number
// of 16-byte entries; a temporary file of a replacement (TempName of a file of the
// version) left behind. The version selection acts on the files that are missing or
// shorter; a command-line check can show all. Nothing is written.

#include "store/Dateitabelle.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

// One file creation writes.
struct Solldatei {
    std::string name;             // file name in the version directory
    std::uint64_t groesse = 0;    // bytes creation gives it (saturated for absurd counts)
    std::int32_t satzgroesse = 0; // bytes of one record
    unsigned zaehler = 0;         // the counts its size follows (Satzschreiber::zaehlerVon)
    std::int64_t reihenfolge = 0; // its place in the order of creation; the five galaxy files,
                                  // written record by record side by side, share one
    Datei datei = Datei::Anzahl;  // its file in the access layer; Datei::Anzahl for a troop-type file
    std::int32_t nummer = 0;      // MUELL: the file number m; troop-type file: 1 to 5
};

enum class Bestandsart {
    Fehlt,           // no file (also a link to nothing)
    KeineDatei,      // a directory, pipe or device in its place
    Kuerzer,         // shorter than creation makes it
    Laenger,         // longer than creation makes it (creation over a larger version leaves records)
    Angerissen,      // not a whole number of records; rest: bytes of the torn last record
    MinenAngerissen, // WR_MINE<g>.REC not a whole number of 16-byte entries; rest: the bytes behind the last
    TempRest,        // a temporary file of a replacement left behind (TempName of a file of the version)
};

struct Bestandsbefund {
    Bestandsart art = Bestandsart::Fehlt;
    std::string datei;          // the file's name; for a range the first
    std::string bisDatei;       // for a range of missing space-junk files the last; empty otherwise
    std::uint64_t dateien = 1;  // how many files the finding stands for
    std::uint64_t erwartet = 0; // bytes creation gives the file (each file of a range); 0 where none
    std::uint64_t ist = 0;      // bytes the file has (0 when it is missing or no regular file)
    std::uint64_t rest = 0;     // Angerissen, MinenAngerissen: the bytes of the torn tail
    // Of the file of creation the finding is about (a default Solldatei for mines and
    // leftovers): its counts, its place in the order, its file and number.
    Solldatei soll;
};

struct Bestandsbericht {
    // In the order of creation (the space-junk files by number), then the mine files by
    // number, then the leftovers by name.
    std::vector<Bestandsbefund> befunde;
    std::optional<EaFehler> fehler; // the directory could not be read; befunde is empty then
    // The latest place in the order of creation (Solldatei::reihenfolge) that a regular
    // file holds; -1 for none. A creation killed halfway stops there.
    std::int64_t letzteVorhandene = -1;

    bool inOrdnung() const { return befunde.empty() && !fehler; }
    // The findings of files that are missing or shorter than creation makes them.
    std::vector<Bestandsbefund> fehlendOderKuerzer() const;
};

class Versionsbestand {
public:
    explicit Versionsbestand(const TSpieldaten& zaehler);

    // Every file of creation but the space-junk files, in the order of creation.
    const std::vector<Solldatei>& dateien() const { return m_dateien; }
    // The space-junk files MUELL1.REC … MUELL<muellDateien>.REC, written last.
    std::int32_t muellDateien() const { return m_muell; }
    // The file of creation "MUELL" + m + ".REC".
    Solldatei muellDatei(std::int32_t m) const;

    // The version directory (ending with the separator) against the files of creation.
    Bestandsbericht pruefen(const std::string& verzeichnis) const;

private:
    std::vector<Solldatei> m_dateien;
    std::int32_t m_muell = 0;
};

} // namespace quasaron
