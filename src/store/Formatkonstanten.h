#pragma once
// Fixed numbers of the record formats that the game data does not give.

#include <cstdint>

namespace quasaron {

inline constexpr std::int32_t kArtefakte = 15;         // records of ARTEFAKT.REC
inline constexpr std::int32_t kSonstigeObjekte = 1000; // records of KOMET.REC
inline constexpr std::int32_t kTerrorzellen = 1000;    // records of TERROR.REC
inline constexpr std::int32_t kGalaxieRaster = 250;    // positions 1 to 250 in x and y of a galaxy
inline constexpr std::int32_t kGrossraumRaster = 100;  // large-space sectors 1 to 100 in x and y
inline constexpr std::int32_t kRohstoffe = 30;         // raw materials 1 to 30 (names 0 to 30)
inline constexpr std::int32_t kPunkteSpieler = 100;    // players with a slot in PUNKTE.REC
inline constexpr std::int32_t kHSTSpieler = 100;       // players with a slot in HST.REC
inline constexpr std::int32_t kStatusSpieler = 200;    // other players in the status arrays of SONST.REC
inline constexpr std::int32_t kArtefaktSpieler = 200;  // players in the per-player tables of ARTEFAKT.REC
inline constexpr std::int32_t kListenSpieler = 52;     // players of the owner list of the other objects

} // namespace quasaron
