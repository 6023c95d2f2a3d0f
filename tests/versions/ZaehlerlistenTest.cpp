// Lists the editors build from the counts of the game data (the player list, the
// home-world lists) take no more items than the files hold: a damaged count neither
// exhausts the memory nor walks a billion records.

#include "editors/player/Heimatwelten.h"
#include "editors/Spielerliste.h"

#include "store/TPlanetSatz.h"
#include "store/TSonstSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace quasaron {
namespace {

using Liste = std::vector<std::int32_t>;

class ZaehlerlistenTest : public ::testing::Test {
protected:
    ZaehlerlistenTest() { version.Verzeichnis.setzen(verzeichnis.mitTrenner()); }

    void namen(const std::vector<std::string>& liste) {
        std::vector<std::uint8_t> bytes;
        for (const std::string& n : liste) {
            TSonstSatz s{};
            s.Volksname.setzen(n);
            const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
            bytes.insert(bytes.end(), p, p + sizeof s);
        }
        test::DateiSchreiben(verzeichnis.datei("SONST.REC"), bytes);
    }

    // PLANET1.REC of n records, the owner of record i being besitzer[i].
    void planeten(const std::vector<std::uint8_t>& besitzer) {
        std::vector<std::uint8_t> bytes;
        for (std::uint8_t b : besitzer) {
            TPlanet1Satz s{};
            s.Spieler = b;
            const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
            bytes.insert(bytes.end(), p, p + sizeof s);
        }
        test::DateiSchreiben(verzeichnis.datei("PLANET1.REC"), bytes);
    }

    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    void schnell() { EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)); }
};

// The player list: every record SONST.REC holds, and behind its end up to player 200
// (the status arrays' room), not a billion items.
TEST_F(ZaehlerlistenTest, PlayerListNoLargerThanTheFileHolds) {
    namen({"Eins", "Zwei", "Drei"});
    for (std::int32_t anzahl : {1000000000, 2147483647}) {
        const auto liste = SpielerlisteLesen(daten, anzahl);
        ASSERT_EQ(liste.size(), 200u) << anzahl;
        EXPECT_EQ(liste[2], "3: Drei");
        EXPECT_EQ(liste[199], "200: ???");
        EXPECT_EQ(BesitzerlisteLesen(daten, anzahl).size(), 202u);
    }
    EXPECT_EQ(SpielerlisteLesen(daten, 120).size(), 120u); // behind the end as before
    namen(std::vector<std::string>(300, "Viele"));
    EXPECT_EQ(SpielerlisteLesen(daten, 10000000).size(), 300u);
    EXPECT_EQ(SpielerlisteLesen(daten, 250).size(), 250u);
    schnell();
}

// The home-world lists: galaxies, suns and planets only as far as PLANET1.REC holds
// records for them. Two galaxies of three suns of four planets, player 2 owning planets
// 2 and 4 of sun 1 and planet 1 of sun 3 of galaxy 1.
TEST_F(ZaehlerlistenTest, HomeWorldListsNoLargerThanThePlanetFile) {
    zaehler.Spieleranzahl = 3;
    zaehler.Galaxieanzahl = 2;
    zaehler.Sonnenanzahl = 3;
    zaehler.Planetenanzahl = 4;
    std::vector<std::uint8_t> besitzer = {1, 2, 3, 2, 1, 3, 0, 4, 2, 0, 0, 1,
                                          0, 0, 1, 3, 1, 0, 2, 0, 3, 3, 3, 3};
    planeten(besitzer);
    EXPECT_EQ(GalaxienAuswahl(daten, zaehler), (Liste{1, 2}));
    besitzer.resize(13); // galaxy 2 begins with record 12
    planeten(besitzer);
    EXPECT_EQ(GalaxienAuswahl(daten, zaehler), (Liste{1, 2}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 2, false), (Liste{1}));
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 2, 1, false), (Liste{1}));
    besitzer.resize(12);
    planeten(besitzer);
    EXPECT_EQ(GalaxienAuswahl(daten, zaehler), (Liste{1}));
    EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 1, true), (Liste{1, 3}));

    // A billion galaxies, suns and planets: the 12 records are galaxy 1, sun 1.
    zaehler.Galaxieanzahl = 1000000000;
    zaehler.Sonnenanzahl = 1000000000;
    zaehler.Planetenanzahl = 1000000000;
    EXPECT_EQ(GalaxienAuswahl(daten, zaehler), (Liste{1}));
    for (bool nurEigene : {false, true}) {
        EXPECT_EQ(SonnenAuswahl(daten, zaehler, 2, 1, nurEigene), (Liste{1}));
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 2, 2, nurEigene).empty());
        EXPECT_TRUE(SonnenAuswahl(daten, zaehler, 2, 1000000000, nurEigene).empty());
    }
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 1, false).size(), 12u);
    EXPECT_EQ(PlanetenAuswahl(daten, zaehler, 2, 1, 1, true), (Liste{2, 4, 9}));
    EXPECT_TRUE(PlanetenAuswahl(daten, zaehler, 2, 1, 2, false).empty());
    schnell();
}

} // namespace
} // namespace quasaron
