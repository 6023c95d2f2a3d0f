#pragma once
// The built-in command table of the logical check: for every command code the kinds
// of its parameters in field order, the rule for the number of fields and the special
// rule of the row. A code missing here gets no logical check.

#include "checker/Parameterart.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace quasaron {

// How a parameter column is checked beyond its kind.
enum class Zusatz : std::uint8_t {
    Keiner,
    NichtGeprueft, // the field is not examined
    NullErlaubt,   // the value 0 is valid as well
    OderA,         // "A" or "a" counts as valid
    OderMAX,       // "MAX" or "max" counts as valid
};

struct Spalte {
    Parameterart art = Parameterart::Menge;
    Zusatz zusatz = Zusatz::Keiner;
    constexpr Spalte() = default;
    constexpr Spalte(Parameterart a, Zusatz z = Zusatz::Keiner) : art(a), zusatz(z) {}
};

enum class Feldregel : std::uint8_t {
    Genau,      // exactly n fields
    Mindestens, // at least n fields, further fields not examined
    Optional,   // n fields, or n + 1 with the last of the optional kind
    LvaH,       // n fields, or n + 1 with the last "H"
    Keine,      // no rule, or the special rule counts the fields itself
};

// Special rules of single rows, combined as bits.
enum Sonderregel : std::uint16_t {
    kOhneSonderregel = 0,
    kZweiFlotten = 1 << 0,        // D: first and second fleet differ
    kProzentsumme = 1 << 1,       // P: the three percentages add up to 100 at most
    kHyperflug = 1 << 2,          // F: HYF, mode flag and coordinate pairs
    kHypersprung = 1 << 3,        // S: HYS, target sector or mode flag
    kBewegung = 1 << 4,           // L: LFG, movement steps
    kKonstruktionsliste = 1 << 5, // K: RFK, RFW, SFA
    kSpionage = 1 << 6,           // E: SP1, SP2
};

struct Befehlsregel {
    std::string_view codes; // the codes of the row, separated by blanks
    std::array<Spalte, 8> spalten{};
    std::uint8_t anzahl = 0; // fixed parameters, checked in field order
    Feldregel feldregel = Feldregel::Genau;
    std::uint8_t felder = 0;
    std::uint16_t sonder = kOhneSonderregel;
    Parameterart optional = Parameterart::Menge; // the kind of Feldregel::Optional

    constexpr Befehlsregel() = default;
    constexpr Befehlsregel(std::string_view c, std::initializer_list<Spalte> s, Feldregel r, int n,
                           std::uint16_t sr = kOhneSonderregel, Parameterart opt = Parameterart::Menge)
        : codes(c), anzahl(static_cast<std::uint8_t>(s.size())), feldregel(r),
          felder(static_cast<std::uint8_t>(n)), sonder(sr), optional(opt) {
        std::size_t i = 0;
        for (const Spalte& x : s)
            spalten[i++] = x;
    }
};

// Every row of the table.
std::span<const Befehlsregel> Befehlstabelle();
// The row of a command code (the first three characters of a line), or nullptr.
const Befehlsregel* BefehlSuchen(std::string_view code);

} // namespace quasaron
