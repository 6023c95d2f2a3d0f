#pragma once
// The logical check: every line whose code stands in the command table is checked
// against its row; then the repetition and quantity checks run in their fixed order,
// and the command lines are counted.

#include "checker/Befund.h"
#include "checker/Parameterart.h"

#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

// True when the line (its first 250 characters) has a code of the command table and
// breaks its row: a faulty parameter, the field rule or the special rule.
bool ZeileFehlerhaft(std::string_view zeile, const Pruefkontext& kontext);

// The whole logical check, its findings given to ziel as they are made. zeilen is nullptr
// when the turn file cannot be opened.
void LogischePruefung(const std::vector<std::string>* zeilen, const Pruefkontext& kontext,
                      const Befundziel& ziel);
inline Befunde LogischePruefung(const std::vector<std::string>* zeilen, const Pruefkontext& kontext) {
    return Gesammelt([&](const Befundziel& z) { LogischePruefung(zeilen, kontext, z); });
}

} // namespace quasaron
