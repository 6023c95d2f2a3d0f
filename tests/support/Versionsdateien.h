#pragma once
// Version directories for tests: game data from its seven counts, and a complete version
// directory, every file creation writes for the counts in its size, zero-filled.

#include "store/TSpieldaten.h"

#include <cstdint>
#include <string>

namespace quasaron::test {

// Players, galaxies, suns, planets, fleets, satellites, constructions.
TSpieldaten Spieldaten(std::int32_t n, std::int32_t g, std::int32_t s, std::int32_t p, std::int32_t f,
                       std::int32_t t, std::int32_t k);

// GAMEDATA.REC of the directory with these counts.
void SpieldatenSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler);

void VersionsdateienSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler);

} // namespace quasaron::test
