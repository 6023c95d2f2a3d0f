#pragma once
// What the version selection makes of a version's files (Versionsbestand), and the
// completion of a version whose creation was killed halfway.
//
// Damaged counts are told from a killed creation by the order in which creation writes:
// one file after the other, each from its first record to its last. A killed creation
// therefore leaves the files before some point whole, the file (or, in the galaxy loop,
// the five galaxy files) it was writing short, and every file after it missing. Counts
// are damaged when the files contradict them:
//   - a file of these counts would hold more records than 32-bit record numbers reach
//     (the test of creation), or
//   - a file that is not the last one present is shorter than a count says, and no whole
//     file confirms that count (a file that follows the count and is as long as the
//     counts make it, or longer).
// A short file whose counts are all confirmed by other files is a damaged file, not
// damaged counts: it is completed like a missing one.

#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "versions/Versionsbestand.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

struct Dateilage {
    enum class Art {
        InOrdnung,      // every file is there, as long as the counts make it, or longer
        Beschaedigt,    // the counts do not describe the files: the version is refused
        Unvollstaendig, // files are missing or short: they can be completed
    };
    Art art = Art::InOrdnung;
    // Beschaedigt: why, naming the count; Unvollstaendig: the files and the question
    // whether to complete them (UTF-8, lines separated by a carriage return).
    std::string text;
    std::vector<Bestandsbefund> ergaenzen; // the files that are missing or short
    std::uint64_t benoetigt = 0;           // bytes completing them writes
    std::optional<EaFehler> fehler;        // the directory could not be read
};

// The files of the version directory against the counts.
Dateilage VersionsdateienPruefen(const std::string& verzeichnis, const TSpieldaten& zaehler);

// The message when a file of these counts would hold more records than 32-bit record
// numbers reach, naming its counts (of those, the ones not in bestaetigt, when there are
// such: counts that whole files confirm); nothing when they fit.
std::optional<std::string> SatzzahlenFehler(const TSpieldaten& zaehler, unsigned bestaetigt = 0);

// Called after each file with the files done and all.
using Ergaenzungsfortschritt = std::function<void(std::uint64_t fertig, std::uint64_t alle)>;

// Writes the missing records of the files of Dateilage::ergaenzen as creation writes them
// (Satzschreiber::ergaenzen: each file whole under its temporary name, then renamed).
// Checks the free space first (PlatzReicht); stops at the first failure.
Ergebnis<void> VersionErgaenzen(const std::string& verzeichnis, const TSpieldaten& zaehler,
                                const std::vector<Bestandsbefund>& ergaenzen,
                                const Ergaenzungsfortschritt& fortschritt = {});

// Whether files of benoetigt bytes may be written where frei bytes are free (nothing:
// cannot be told, they may). A tenth of the free space stays free: what the counts ask
// for is less than the files take on the disk (blocks, directory entries), and a disk
// filled to its last byte leaves the registry, the turn files and every other program
// without room.
bool PlatzReicht(std::uint64_t benoetigt, std::optional<std::uint64_t> frei);
// The message when PlatzReicht says no.
std::string PlatzText(std::uint64_t benoetigt, std::optional<std::uint64_t> frei);

} // namespace quasaron
