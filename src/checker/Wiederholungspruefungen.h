#pragma once
// The repetition, count and quantity checks that follow the line check. Each gives its
// target its empty line and heading followed by one finding per fault, at most
// kBefundeJePruefung of them and then one WeitereBefunde counting the rest (a file of
// RFW and HYS lines for one fleet has as many findings as the product of their numbers).
// Lines are the first 250 characters of the turn file's lines; codes and keys compare as
// exact text. The overloads without a target return the findings.

#include "checker/Befund.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quasaron {

using Pruefzeilen = std::vector<std::string_view>;

// Orders that may be given once per key: fleet orders are keyed by one field, planet
// orders by the fields 1, 2 and 3.
struct Wiederholungsart {
    std::string_view code;
    int feld; // key field of a fleet order; 0 for a planet order (fields 1, 2, 3)
    Befund::Art befund;
};

inline constexpr Wiederholungsart kLfgJeFlotte{"LFG", 1, Befund::Art::FlotteDoppelt};
inline constexpr Wiederholungsart kHyfJeFlotte{"HYF", 1, Befund::Art::FlotteDoppelt};
inline constexpr Wiederholungsart kBfaJeFlotte{"BFA", 4, Befund::Art::FlotteDoppelt};
inline constexpr Wiederholungsart kRqeJePlanet{"RQE", 0, Befund::Art::PlanetDoppelt};
inline constexpr Wiederholungsart kGenJePlanet{"GEN", 0, Befund::Art::PlanetDoppelt};
inline constexpr Wiederholungsart kBplJePlanet{"BPL", 0, Befund::Art::PlanetDoppelt};
inline constexpr Wiederholungsart kFkfJeFlotte{"FKF", 1, Befund::Art::FkfDoppelt};

inline constexpr std::int64_t kBefundeJePruefung = 10000;

// Every line of a key that occurs twice or more gives one finding.
void WiederholungPruefen(const Pruefzeilen& zeilen, const Wiederholungsart& art, const Befundziel& ziel);
// One finding when the code occurs more often than the maximum.
void PruefeBefehlsanzahl(const Pruefzeilen& zeilen, std::string_view code, int maximum,
                         const Befundziel& ziel);
// Lines that move or hand over a fleet for which an RFW order is given, once per RFW line.
void RfwKonflikte(const Pruefzeilen& zeilen, const Befundziel& ziel);
// The credits of all UCS orders together at most 25000.
void UcsSumme(const Pruefzeilen& zeilen, const Befundziel& ziel);
// At most 3000 units per TRS order.
void TrsMenge(const Pruefzeilen& zeilen, const Befundziel& ziel);

inline Befunde WiederholungPruefen(const Pruefzeilen& zeilen, const Wiederholungsart& art) {
    return Gesammelt([&](const Befundziel& z) { WiederholungPruefen(zeilen, art, z); });
}
inline Befunde PruefeBefehlsanzahl(const Pruefzeilen& zeilen, std::string_view code, int maximum) {
    return Gesammelt([&](const Befundziel& z) { PruefeBefehlsanzahl(zeilen, code, maximum, z); });
}
inline Befunde RfwKonflikte(const Pruefzeilen& zeilen) {
    return Gesammelt([&](const Befundziel& z) { RfwKonflikte(zeilen, z); });
}
inline Befunde UcsSumme(const Pruefzeilen& zeilen) {
    return Gesammelt([&](const Befundziel& z) { UcsSumme(zeilen, z); });
}
inline Befunde TrsMenge(const Pruefzeilen& zeilen) {
    return Gesammelt([&](const Befundziel& z) { TrsMenge(zeilen, z); });
}

} // namespace quasaron
