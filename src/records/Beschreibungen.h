#pragma once
// Every described record file, and a file's description by its name. A record file
// that no editor shows (the fleets, the satellites) has no description; the game data
// has one, for the tools.

#include "records/Raumbeschreibungen.h"
#include "records/Spielerbeschreibungen.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

// GAMEDATA.REC: the seven counts, no key.
class SpieldatenBeschreibung : public Dateibeschreibung {
public:
    SpieldatenBeschreibung();
    std::array<Feld<Ganzzahl>, 7> anzahlen;
};
const SpieldatenBeschreibung& SpieldatenDatei();

// Every description, in the order of the file table.
std::span<const Dateibeschreibung* const> AlleBeschreibungen();

// The description of a file name (case ignored: "planet1.rec", "WR_MINE3.REC"), with
// the galaxy number of a per-galaxy file.
struct Beschriebene {
    const Dateibeschreibung* beschreibung;
    std::int32_t galaxie = 0;
};
std::optional<Beschriebene> BeschreibungFuer(std::string_view dateiname);

// One field of a record as a tool lists it: name, place, width, kind and value.
struct Feldauskunft {
    const Feldbeschreibung* feld;
    std::size_t offset;
    std::size_t breite;
    Inhalt inhalt;
};
// The fields of record satz of d in the bytes satz (d.satzgroesse() of them), for the
// element the key values select; fields of other records and fields whose keys are
// missing are left out.
std::vector<Feldauskunft> FelderDesSatzes(const Dateibeschreibung& d, int satz, const Schluesselwerte& k,
                                          const std::uint8_t* bytes);

} // namespace quasaron
