#pragma once
// The files around a check run: the turn file, SYNTAX.DEF in the settings directory
// and the construction names of KONST.REC. The turn file is replaced in one step when
// every pass has run, so a failure or a kill before leaves it as it was; a rewrite in
// place is backed by the journal in the settings directory (Zugjournal).

#include "checker/Pruefungslauf.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quasaron {

inline constexpr const char* kSyntaxDatei = "SYNTAX.DEF";

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> DateiInhalt(const std::string& pfad);

// Turn files are a few KB; larger ones are refused before they are read.
inline constexpr std::int64_t kZugdateiHoechstens = std::int64_t{4} << 20;

// The turn file's bytes; nothing when it cannot be opened or read; an error, without
// reading, when it is larger than kZugdateiHoechstens.
Ergebnis<std::optional<std::string>> ZugdateiLesen(const std::string& pfad);

// Puts the new content in the place of the turn file's (InhaltErsetzen, with the journal
// in the settings directory for a rewrite in place). A turn file that cannot be written,
// and any failure, leave it as it was.
Ergebnis<void> ZugdateiErsetzen(const std::string& pfad, std::string_view inhalt,
                                const std::string& einstellungsVerzeichnis);

// Looks names up among the constructions 1 to anzahl of the player in KONST.REC,
// read through the access layer at the first lookup.
std::function<bool(std::string_view)> Konstruktionssuche(Zugriffsschicht& daten, std::int32_t spielerNr,
                                                         std::int32_t anzahl);

// A whole check run on the turn file at pfad; ziel takes the findings as they are made
// (without it they are collected in the result).
Laufergebnis ZugdateiPruefen(const std::string& pfad, const std::string& einstellungsVerzeichnis,
                             Zugriffsschicht& daten, const TVersionSatz& version,
                             const TSpieldaten& spieldaten, const Befundziel& ziel = {});

} // namespace quasaron
