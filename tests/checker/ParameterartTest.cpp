/*
 * Checks PruefeParameter, which tests one field of a line against a parameter kind and writes back
 * the number it read. Some limits are fixed with the kind, others come from the game data in the
 * context. Construction names are tested through the context's istKonstruktion lookup.
 */
#include "checker/Parameterart.h"

#include "Pruefhilfen.h"

#include <gtest/gtest.h>

#include <string>

namespace quasaron {
namespace {

using P = Parameterart;

struct ArtFall {
    std::string zeile; // field 1 is checked
    Parameterart art;
    bool fehlerhaft;
    // This is the number written back. For name kinds it is the field's leading digits as far as
    // an int holds them: twenty digits give 1234567890, because the next digit would overflow.
    int wert;
};

// Most kinds are tried on both sides of their limit, and ranges need not start at 1. Menge350
// accepts 300 to 450, Menge500 rejects 99, Prozent150 accepts -1 and 150 but not -2, and SMTArt
// accepts 12 and 19 but not 13.
TEST(PruefeParameter, KindsAgainstFixedLimitsAndGameData) {
    // Game data: 8 players, 10 galaxies/suns/planets, 4 fleets, 2 satellites, 3 constructions.
    const ArtFall faelle[] = {
        {"AFA $64", P::Projekt, false, 100},
        {"AFA 0x64", P::Projekt, false, 100},
        {"AFA 101", P::Projekt, true, 101},
        {"AFA -5", P::Projekt, true, -5},
        {"AFA 12X", P::Projekt, true, 12},
        {"AFA 0", P::Projekt, true, 0},
        {"XXX 10", P::Galaxie, false, 10},
        {"XXX 11", P::Galaxie, true, 11},
        {"XXX 10", P::Sonne, false, 10},
        {"XXX 11", P::Planet, true, 11},
        {"XXX 4", P::Raumer, false, 4},
        {"XXX 5", P::Raumer, true, 5},
        {"XXX 8", P::Spieler, false, 8},
        {"XXX 9", P::Spieler, true, 9},
        {"XXX 3", P::KonstNr, false, 3},
        {"XXX 4", P::KonstNr, true, 4},
        {"XXX 2", P::Satellit, false, 2},
        {"XXX 3", P::Satellit, true, 3},
        {"XXX 15", P::NeueAtmo, false, 15},
        {"XXX 16", P::NeueAtmo, true, 16},
        {"XXX 100", P::Torpedo, false, 100},
        {"XXX 250", P::XYmax, false, 250},
        {"XXX 251", P::XYmax, true, 251},
        {"XXX 101", P::GXYmax, true, 101},
        {"XXX 15", P::Artefakt, false, 15},
        {"XXX 16", P::Artefakt, true, 16},
        {"XXX 20", P::Haendler, false, 20},
        {"XXX 21", P::Haendler, true, 21},
        {"XXX 25", P::Rohstoff, false, 25},
        {"XXX 26", P::Rohstoff, true, 26},
        {"XXX 0", P::Produktion, false, 0},
        {"XXX 24", P::Produktion, true, 24},
        {"XXX 0", P::Prozent, false, 0},
        {"XXX 101", P::Prozent, true, 101},
        {"XXX -1", P::Prozent150, false, -1},
        {"XXX -2", P::Prozent150, true, -2},
        {"XXX 150", P::Prozent150, false, 150},
        {"XXX 100", P::Kontor, false, 100},
        {"XXX 6", P::Schirmsys, false, 6},
        {"XXX 7", P::Schirmsys, true, 7},
        {"XXX 3", P::Abteilung, false, 3},
        {"XXX 4", P::Abteilung, true, 4},
        {"XXX 4", P::Abteilung4, false, 4},
        {"XXX 5", P::Ziel, false, 5},
        {"XXX 5", P::Aktion, true, 5},
        {"XXX 15", P::Takt, false, 15},
        {"XXX 2", P::VonWo, false, 2},
        {"XXX 3", P::VonWo, true, 3},
        {"XXX 299", P::Menge350, true, 299},
        {"XXX 300", P::Menge350, false, 300},
        {"XXX 450", P::Menge350, false, 450},
        {"XXX 451", P::Menge350, true, 451},
        {"XXX 99", P::Menge500, true, 99},
        {"XXX 500", P::Menge500, false, 500},
        {"XXX 12", P::SMTArt, false, 12},
        {"XXX 13", P::SMTArt, true, 13},
        {"XXX 19", P::SMTArt, false, 19},
        {"XXX 0", P::Menge, true, 0},
        {"XXX 2147483647", P::Menge, false, 2147483647},
        {"XXX 0", P::Menge0, false, 0},
        {"XXX -1", P::Menge0, true, -1},
        {"XXX 2", P::Status, false, 2},
        {"XXX 0", P::Status2, false, 0},
        {"XXX 5", P::TrupTyp, false, 5},
        {"XXX 56", P::Aktie, true, 56},
        {"XXX 200000", P::AGMenge, false, 200000},
        {"XXX 200001", P::AGMenge, true, 200001},
        {"XXX ", P::Name1, false, 0},
        {"XXX ab", P::Name1, true, 0},
        {"XXX 12345678901234567890", P::Name20, false, 1234567890},
        {"XXX 123456789012345678901", P::Name20, true, 1234567890},
        {"XXX " + std::string(120, 'n'), P::Name120, false, 0},
        {"XXX " + std::string(121, 'n'), P::Name120, true, 0},
        {"XXX JAEGER", P::Konstruktion, false, 0},
        {"XXX Jaeger", P::Konstruktion, true, 0}, // case-sensitive
        {"XXX Kreuz", P::Konstruktion, false, 0},
        {"XXX JAEGE", P::Konstruktion, true, 0}, // full length
        {"XXX 7", P::Galaxie, false, 7},
    };
    // These are the same names as the default of test::Kontext, given explicitly. The match is
    // exact and case-sensitive, so Jaeger and JAEGE fail.
    const Pruefkontext kontext = test::Kontext({"JAEGER", "Kreuz"});
    for (const ArtFall& f : faelle) {
        // Preset to -99 so that each case shows the value was written, even for failing fields.
        int wert = -99;
        // Only field 1 is checked, so the three letters before it play no part; XXX works like a
        // real code here.
        EXPECT_EQ(PruefeParameter(1, f.zeile, f.art, kontext, wert), f.fehlerhaft) << f.zeile;
        EXPECT_EQ(wert, f.wert) << f.zeile;
    }
}

TEST(PruefeParameter, NoConstructionMatchesWithoutLookup) {
    // A default context has no istKonstruktion lookup, and without one every construction name is
    // a fault.
    Pruefkontext kontext;
    int wert = 0;
    EXPECT_TRUE(PruefeParameter(1, "RSW JAEGER", Parameterart::Konstruktion, kontext, wert));
}

} // namespace
} // namespace quasaron
