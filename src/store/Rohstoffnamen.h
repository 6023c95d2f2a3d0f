#pragma once
// The names of the raw materials: raw material m (1 to 30) has entry m; entry 0 is
// not a raw material. Texts as UTF-8, for labels and drop-down lists.

#include <array>

namespace quasaron {

inline constexpr std::array<const char*, 31> Rohstoffnamen{
    ">>DEFAULT<<",
    "Eisenerz",
    "Celestierz",
    "Tronerz",
    "Yrkonerz",
    "Atmosphäre",
    "Mineralien",
    "Kupfer",
    "Wasser",
    "Spice",
    "Melange",
    "Silber",
    "Gold",
    "Silicium",
    "Platin",
    "Uran",
    "Baustoffe",
    "Chemikalien",
    "Computer",
    "Waffen",
    "Rauschmittel",
    "Oxytkristalle",
    "Kampfmechs",
    "Diamanten",
    "Rhodium",
    "Plutonium",
    ">>DEFAULT(26)<<",
    ">>DEFAULT(27)<<",
    ">>DEFAULT(28)<<",
    ">>DEFAULT(29)<<",
    ">>DEFAULT(30)<<",
};

} // namespace quasaron
