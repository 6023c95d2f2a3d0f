#pragma once
// The ranges of the keys the descriptions use: counts of the game data, or fixed.

#include "store/Formatkonstanten.h"
#include "store/TSpieldaten.h"

#include <algorithm>
#include <cstdint>

namespace quasaron::bereich {

inline std::int32_t Spieler(const TSpieldaten& z) { return z.Spieleranzahl.get(); }
inline std::int32_t Galaxien(const TSpieldaten& z) { return z.Galaxieanzahl.get(); }
inline std::int32_t Sonnen(const TSpieldaten& z) { return z.Sonnenanzahl.get(); }
inline std::int32_t Planeten(const TSpieldaten& z) { return z.Planetenanzahl.get(); }
inline std::int32_t Konstruktionen(const TSpieldaten& z) { return z.Konstruktionsanzahl.get(); }
// Players with a slot in a per-player array of n entries.
template <std::int32_t n> std::int32_t SpielerBis(const TSpieldaten& z) {
    return std::min(z.Spieleranzahl.get(), n);
}
template <std::int32_t n> std::int32_t Fest(const TSpieldaten&) { return n; }

} // namespace quasaron::bereich
