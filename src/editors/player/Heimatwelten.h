#pragma once
// The home world of a player (HEIMATG.REC, HEIMATS.REC, HEIMATP.REC) and the suns and
// planets a player may choose from, narrowed, when asked, to those the player owns
// (owner byte of PLANET1.REC).

#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quasaron {

struct Heimatwelt {
    std::int32_t galaxie = 0;
    std::int32_t sonne = 0;
    std::int32_t planet = 0;
};

// Reads record p - 1 of the three files, one after the other (they share one slot);
// a record that cannot be read counts as 0.
Heimatwelt HeimatweltLesen(Zugriffsschicht& daten, std::int32_t spieler);
// Writes galaxy, sun and planet as record p - 1 of the three files in that order,
// stopping at the first failure (daten.letzterFehler()). True when all three were written.
bool HeimatweltSchreiben(Zugriffsschicht& daten, std::int32_t spieler, const Heimatwelt& welt);

// Suns of galaxy g that get an item, in order: every sun, or with nurEigene those with
// a planet that belongs to the player. PLANET1.REC is opened once for the whole list.
// Empty when the player or the galaxy is out of range.
std::vector<std::int32_t> SonnenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                        std::int32_t spieler, std::int32_t galaxie, bool nurEigene);
// Planets of sun s of galaxy g that get an item, in the same way.
std::vector<std::int32_t> PlanetenAuswahl(Zugriffsschicht& daten, const TSpieldaten& zaehler,
                                          std::int32_t spieler, std::int32_t galaxie, std::int32_t sonne,
                                          bool nurEigene);

// List items: "3. Galaxie", "3. Sonnensystem", "3. Planet".
std::string GalaxieEintrag(std::int32_t g);
std::string SonnenEintrag(std::int32_t s);
std::string PlanetEintrag(std::int32_t p);

} // namespace quasaron
