/*
 * Checks one parameter field of a command line against its kind. The four text kinds are checked
 * by length or by the construction lookup, and every numeric kind by the inclusive range of its
 * row in kBereiche. A row's upper bound is either fixed or read at check time from a count in the
 * game data, so the permitted numbers follow the loaded game.
 */
#include "checker/Parameterart.h"

#include "checker/Befehlszeile.h"

#include <cstdint>
#include <iterator>

namespace quasaron {

namespace {

using P = Parameterart;
// Upper bound of the open-ended quantity kinds; w is an int, so no parsed value can pass it.
constexpr std::int64_t kOffen = INT64_MAX;

// The permitted values of the numeric kinds, both bounds inclusive; an upper bound may
// be a count of the game data.
struct Bereich {
    P art;
    std::int64_t von, bis;
    // When set, the upper bound comes from this count of the game data and bis is not read.
    Int32LE TSpieldaten::*zaehler = nullptr;
};

constexpr Bereich kBereiche[] = {
    {P::Projekt, 1, kProjekte},
    {P::Galaxie, 1, 0, &TSpieldaten::Galaxieanzahl},
    {P::Sonne, 1, 0, &TSpieldaten::Sonnenanzahl},
    {P::Planet, 1, 0, &TSpieldaten::Planetenanzahl},
    {P::NeueAtmo, 1, 15},
    {P::Raumer, 1, 0, &TSpieldaten::Flottenanzahl},
    {P::Torpedo, 1, 100},
    {P::XYmax, 1, kGalaxieRaster},
    {P::GXYmax, 1, kGrossraumRaster},
    {P::Artefakt, 1, kArtefakte},
    {P::Spieler, 1, 0, &TSpieldaten::Spieleranzahl},
    {P::Haendler, 1, kHaendler},
    {P::Rohstoff, 1, 25},
    {P::Produktion, 0, 23},
    {P::KonstNr, 1, 0, &TSpieldaten::Konstruktionsanzahl},
    {P::Prozent, 0, 100},
    {P::Prozent150, -1, 150},
    {P::Satellit, 1, 0, &TSpieldaten::Satellitenanzahl},
    {P::Kontor, 1, kKontore},
    {P::Schirmsys, 1, 6},
    {P::Abteilung, 1, 3},
    {P::Abteilung4, 1, 4},
    {P::Ziel, 1, 5},
    {P::Aktion, 1, 4},
    {P::Takt, 1, 15},
    {P::VonWo, 1, 2},
    {P::Menge350, 300, 450},
    {P::Menge500, 100, 500},
    {P::SMTArt, 12, 19}, // and only 12, 18 or 19
    {P::Menge, 1, kOffen},
    {P::Menge0, 0, kOffen},
    {P::Status, 1, 2},
    {P::Status2, 0, 1},
    {P::TrupTyp, 1, 5},
    {P::Aktie, 1, 55},
    {P::AGMenge, 1, 200000},
};

// Rows are found by the kind's enum value, so row i must hold kind i, and the rows must end
// exactly where the text kinds begin.
constexpr bool TabelleInOrdnung() {
    for (std::size_t i = 0; i < std::size(kBereiche); ++i)
        if (static_cast<std::size_t>(kBereiche[i].art) != i) return false;
    return static_cast<std::size_t>(P::Name1) == std::size(kBereiche);
}
static_assert(TabelleInOrdnung(), "kBereiche folgt der Reihenfolge von Parameterart");

// For example Planet with a Planetenanzahl of 40 permits 1 to 40, and a count of 0 permits no
// value at all.
bool Zulaessig(int w, P art, const TSpieldaten& s) {
    const Bereich& b = kBereiche[static_cast<std::size_t>(art)];
    const std::int64_t bis = b.zaehler ? static_cast<std::int64_t>((s.*b.zaehler).get()) : b.bis;
    if (art == P::SMTArt && w != 12 && w != 18 && w != 19) return false;
    return w >= b.von && w <= bis;
}

} // namespace

// wert takes the parsed number for every kind, the text kinds included. The switch keeps the four
// kinds from Name1 on away from Zulaessig, whose table has no rows for them.
bool FeldFehlerhaft(std::string_view feld, Parameterart art, const Pruefkontext& kontext, int& wert) {
    const Zahlwert z = NumerischerWert(feld);
    wert = z.wert;
    switch (art) {
    case Parameterart::Name1:
        return feld.size() > 1;
    case Parameterart::Name20:
        return feld.size() > 20;
    case Parameterart::Name120:
        return feld.size() > 120;
    // Without a lookup function every construction name counts as faulty.
    case Parameterart::Konstruktion:
        return !(kontext.istKonstruktion && kontext.istKonstruktion(feld));
    default:
        return !z.gueltig || !Zulaessig(z.wert, art, kontext.spieldaten);
    }
}

bool PruefeParameter(int k, std::string_view zeile, Parameterart art, const Pruefkontext& kontext,
                     int& wert) {
    return FeldFehlerhaft(ParameterFeld(zeile, k), art, kontext, wert);
}

} // namespace quasaron
