#pragma once
// The repetition, count and quantity checks that follow the line check. Each returns
// its empty line and heading followed by one finding per fault. Lines are the first
// 250 characters of the turn file's lines; codes and keys compare as exact text.

#include "checker/Befund.h"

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

// Every line of a key that occurs twice or more gives one finding.
Befunde WiederholungPruefen(const Pruefzeilen& zeilen, const Wiederholungsart& art);
// One finding when the code occurs more often than the maximum.
Befunde PruefeBefehlsanzahl(const Pruefzeilen& zeilen, std::string_view code, int maximum);
// Lines that move or hand over a fleet for which an RFW order is given.
Befunde RfwKonflikte(const Pruefzeilen& zeilen);
// The credits of all UCS orders together at most 25000.
Befunde UcsSumme(const Pruefzeilen& zeilen);
// At most 3000 units per TRS order.
Befunde TrsMenge(const Pruefzeilen& zeilen);

} // namespace quasaron
