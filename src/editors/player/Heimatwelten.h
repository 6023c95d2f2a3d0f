#pragma once
// The suns and planets a player may choose as home world, narrowed, when asked, to
// those the player owns (owner byte of PLANET1.REC), and the texts of their list items.

#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quasaron {

// The lists take only what PLANET1.REC holds: a galaxy, sun or planet whose first planet
// record lies behind the end of the file gets no item, so that a damaged count makes no
// list larger than the file.

// Galaxies that get an item: every galaxy PLANET1.REC holds.
std::vector<std::int32_t> GalaxienAuswahl(const Zugriffsschicht& daten, const TSpieldaten& zaehler);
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
