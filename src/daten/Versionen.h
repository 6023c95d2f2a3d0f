#pragma once
// versionen: the registered versions, numbered as in the selection window (from 1),
// with game, player, people name and folder. As text one line a version:
//   1: Quasaron 17 - Spieler 5 - Tänaker in /home/anna/spiel17/
// with " (Programmversion 1.00.11)" behind a version another program version wrote;
// as JSON an array of objects with the keys nummer, spiel, spieler, volk, verzeichnis
// and programmversion.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "store/TVersionSatz.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quasaron {

enum class Versionenformat { Text, Json };

// "text" or "json"; nothing for any other name.
std::optional<Versionenformat> VersionenformatLesen(std::string_view name);
Datenergebnis<void> VersionenAusgeben(const std::vector<TVersionSatz>& versionen, Versionenformat format,
                                      Ausgabe& ausgabe);

} // namespace quasaron
