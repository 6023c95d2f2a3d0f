#pragma once
// The parameter kinds of command lines and their permitted values.

#include "store/Formatkonstanten.h"
#include "store/TSpieldaten.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace quasaron {

// clang-format off
enum class Parameterart : std::uint8_t {
    Projekt, Galaxie, Sonne, Planet, NeueAtmo, Raumer, Torpedo, XYmax, GXYmax, Artefakt, Spieler, Haendler,
    Rohstoff, Produktion, KonstNr, Prozent, Prozent150, Satellit, Kontor, Schirmsys, Abteilung, Abteilung4,
    Ziel, Aktion, Takt, VonWo, Menge350, Menge500, SMTArt, Menge, Menge0, Status, Status2, TrupTyp, Aktie,
    AGMenge,
    // free text and names: no numeric rule
    Name1, Name20, Name120, Konstruktion,
};
// clang-format on

// Program-wide limits of the kinds that do not depend on the game data.
inline constexpr int kProjekte = 100;
inline constexpr int kKontore = 100;
inline constexpr int kHaendler = 20;

// What the kinds are checked against: the game data counts and the names of the
// current player's constructions.
struct Pruefkontext {
    TSpieldaten spieldaten{};
    // True when the text is, byte for byte, the name of one of the player's constructions.
    std::function<bool(std::string_view name)> istKonstruktion;
};

// Checks field k of the line against the kind. Returns true when the parameter is
// faulty; wert receives the field's numeric value either way.
bool PruefeParameter(int k, std::string_view zeile, Parameterart art, const Pruefkontext& kontext, int& wert);
// The same for a field already cut out.
bool FeldFehlerhaft(std::string_view feld, Parameterart art, const Pruefkontext& kontext, int& wert);

} // namespace quasaron
