#include "editors/player/Heimatwelten.h"

#include "store/TPlanetSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quasaron {
namespace {

using Liste = std::vector<std::int32_t>;

// Three players, two galaxies of three suns of four planets. Player 2 owns planets 2
// and 4 of sun 1 and planet 1 of sun 3 in galaxy 1, none of sun 2 (owned by players 1
// and 3, neutral or destroyed), and planet 3 of sun 2 in galaxy 2.
class HeimatweltenTest : public ::testing::Test {
protected:
    HeimatweltenTest() {
        version.Verzeichnis.setzen(verzeichnis.mitTrenner());
        zaehler.Spieleranzahl = 3;
        zaehler.Galaxieanzahl = 2;
        zaehler.Sonnenanzahl = 3;
        zaehler.Planetenanzahl = 4;
        const std::uint8_t besitzer[2][3][4] = {{{1, 2, 3, 2}, {1, 3, 0, 4}, {2, 0, 0, 1}},
                                                {{0, 0, 1, 3}, {1, 0, 2, 0}, {3, 3, 3, 3}}};
        for (const auto& galaxie : besitzer)
            for (const auto& sonne : galaxie)
                for (std::uint8_t b : sonne) {
                    TPlanet1Satz s{};
                    std::memset(static_cast<void*>(&s), 2, sizeof s); // every other byte says player 2
                    s.Spieler = b;
                    const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
                    planeten.insert(planeten.end(), p, p + sizeof s);
                }
        test::DateiSchreiben(verzeichnis.datei("PLANET1.REC"), planeten);
    }
    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
    std::vector<std::uint8_t> planeten;
};

TEST_F(HeimatweltenTest, OwnSunsAreThoseWithAPlanetOfThePlayer) {
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 1, true), (Liste{1, 3}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 2, true), (Liste{2}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 1, 1, true), (Liste{1, 2, 3}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 3, 2, true), (Liste{1, 3}));
}

TEST_F(HeimatweltenTest, OwnPlanetsAreThoseOfThePlayer) {
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 1, true), (Liste{2, 4}));
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 2, true), Liste{});
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 3, true), (Liste{1}));
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 2, 2, true), (Liste{3}));
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 3, 2, 3, true), (Liste{1, 2, 3, 4}));
}

TEST_F(HeimatweltenTest, WithoutTheCheckEverySunAndPlanetIsListed) {
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 1, false), (Liste{1, 2, 3}));
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 2, false), (Liste{1, 2, 3, 4}));
}

TEST_F(HeimatweltenTest, KeysOutOfRangeGiveEmptyLists) {
    for (bool nurEigene : {false, true}) {
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 0, 1, nurEigene).empty());
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 4, 1, nurEigene).empty());
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 2, 0, nurEigene).empty());
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 2, 3, nurEigene).empty());
        EXPECT_TRUE(PlanetenAuswahl(daten, zaehler, 2, 1, 0, nurEigene).empty());
        EXPECT_TRUE(PlanetenAuswahl(daten, zaehler, 2, 1, 4, nurEigene).empty());
        EXPECT_TRUE(PlanetenAuswahl(daten, zaehler, 2, 3, 1, nurEigene).empty());
    }
}

// A record behind the end of the file belongs to nobody; in particular it does not
// take the owner of the record read before it.
TEST_F(HeimatweltenTest, RecordsBehindTheEndBelongToNobody) {
    planeten.resize(2 * sizeof(TPlanet1Satz)); // up to galaxy 1, sun 1, planet 2 (player 2)
    test::DateiSchreiben(verzeichnis.datei("PLANET1.REC"), planeten);
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 1, true), (Liste{2}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 1, true), (Liste{1}));
}

TEST_F(HeimatweltenTest, ListsReadTheFileWithoutChangingIt) {
    SonnenAuswahl(daten, zaehler, 2, 1, true);
    PlanetenAuswahl(daten, zaehler, 2, 1, 1, true);
    EXPECT_EQ(test::DateiBytes(verzeichnis.datei("PLANET1.REC")), planeten);
}

TEST(HeimatweltEintraege, NumberAndFixedText) {
    EXPECT_EQ(GalaxieEintrag(3), "3. Galaxie");
    EXPECT_EQ(SonnenEintrag(12), "12. Sonnensystem");
    EXPECT_EQ(PlanetEintrag(1), "1. Planet");
}

} // namespace
} // namespace quasaron
