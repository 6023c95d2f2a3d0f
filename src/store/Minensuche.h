#pragma once
// The search of a space-mine file: an unordered list of 16-byte entries, one per
// position and player, scanned from the first entry on until the keys match. A tail
// shorter than one entry (a torn file) is no entry.

#include "store/Datei.h"
#include "store/TMinenSatz.h"

#include <cstdint>

namespace quasaron {

struct Minenfund {
    std::int64_t eintraege = 0; // whole entries in the file
    std::int64_t treffer = -1;  // entry number of the first match, -1 for none
    TMinenSatz satz{};          // the match, or zeros
};

// Scans the open file in blocks; false (with the file's error) when a read failed.
bool MineSuchen(BinaerDatei& datei, std::int32_t x, std::int32_t y, std::int32_t spieler, Minenfund& fund);

} // namespace quasaron
