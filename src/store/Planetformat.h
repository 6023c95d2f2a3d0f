#pragma once
// Constants of the planet records (TPlanetSatz.h): atmosphere names, the codes of
// the production and troop fields and the value classes of the internal raw-material
// amounts. Texts as UTF-8.

#include <array>
#include <cstdint>

namespace quasaron {

// Atmosphere code k (1 to 15) stands for entry k - 1; code 0 is no atmosphere ("---").
inline constexpr const char* kKeineAtmosphaere = "---";
inline constexpr std::array<const char*, 15> Atmosphaerennamen{"Sauerstoff",
                                                               "Stickstoff",
                                                               "Methan",
                                                               "Ammoniak",
                                                               "Methan/Ammoniak",
                                                               "Oxygenium",
                                                               "Sauerstoff/Stickstoff",
                                                               "Helium/Wasserstoff",
                                                               "Phosphor/Onronium",
                                                               "Argon",
                                                               "Chlor",
                                                               "Wasserstoff",
                                                               "Staub",
                                                               "Stickstoff/Staub",
                                                               "Keine"};
// "Kuppelatmo." saved without a choice.
inline constexpr std::uint8_t kKuppelatmoOhneWahl = 255;

// "Volksproduktion": item i stores code i; 0 reads as item 0 too. Items 1 to 7 are
// the raw materials 16 to 22 (their names in Rohstoffnamen).
inline constexpr const char* kNormaleProduktion = "normale Produktion";
inline constexpr std::array<std::int32_t, 8> VolksproduktionCodes{1, 16, 17, 18, 19, 20, 21, 22};
inline constexpr std::int32_t kVolksproduktionAlt = 0; // older code of normal production

// First troop kind: not stored itself; "Cyborgs" is an "Ausbildung" of 126 or more.
inline constexpr std::array<const char*, 2> Truppenarten1{"Soldaten", "Cyborgs"};
inline constexpr std::int32_t kCyborgAusbildung = 126;
// Second troop kind: bit 8 of PLANET2 flag byte 0, clear "Kampfmechs", set "Terminatoren".
inline constexpr std::array<const char*, 2> Truppenarten2{"Kampfmechs", "Terminatoren"};
inline constexpr int kTerminatorenBit = 8;

// "PA - Status": item i stands for bit PAStatusBits[i] of PLANET2 flag byte 35.
inline constexpr std::array<const char*, 3> PAStatusNamen{"Bodenkampf", "ABW - Kampf", "OR - Kampf"};
inline constexpr std::array<int, 3> PAStatusBits{2, 3, 4};

// Value classes of an internal raw-material amount: class i covers von to bis;
// choosing the class writes von.
struct Rohstoffwertklasse {
    const char* name;
    std::int32_t von;
    std::int32_t bis;
};
inline constexpr std::array<Rohstoffwertklasse, 15> Rohstoffwertklassen{{
    {"0", 0, 0},
    {"1", 1, 50},
    {"2", 51, 100},
    {"3", 101, 250},
    {"4", 251, 500},
    {"5", 501, 1000},
    {"6", 1001, 1500},
    {"7", 1501, 2000},
    {"8", 2001, 2500},
    {"9", 2501, 2600},
    {"A", 2601, 2700},
    {"B", 2701, 2800},
    {"C", 2801, 2900},
    {"D", 2901, 3000},
    {"E", 3001, 65535},
}};

// Raw materials with internal amounts and value classes on the form, and shipyard
// raw materials shown.
inline constexpr int kRohstoffeInternGezeigt = 15;
inline constexpr int kWerftrohstoffeGezeigt = 25;

} // namespace quasaron
