#pragma once
// A space-mine entry from its four values.

#include "store/TMinenSatz.h"

#include <cstdint>

namespace quasaron::test {

inline TMinenSatz Mineneintrag(std::int32_t x, std::int32_t y, std::int32_t menge, std::int32_t spieler) {
    TMinenSatz m;
    m.x = x;
    m.y = y;
    m.menge = menge;
    m.spieler = spieler;
    return m;
}

} // namespace quasaron::test
