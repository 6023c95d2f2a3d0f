// zeigen: one record as "Name: Wert" lines, the values decoded here from the record
// formats; keys as the editor takes them, and the reasons when they do not fit.

#include "daten/Zeigen.h"
#include "daten/Ausgabe.h"
#include "Datenhilfen.h"
#include "records/Beschreibungen.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quasaron {
namespace {

using test::LeSetzen;
using test::LeText;

// Fixture that writes a version with fixed counts, then plants known records: a planet, player 2's
// SONST.REC record, one debris record and two mine entries.
class ZeigenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::VersionsdateienSchreiben(version.mitTrenner(), zaehler);
        planet = test::Satzmuster(224, 9);
        planet[40] = 4; // Ammoniak
        // The name is stored as a length byte followed by its characters, so only "Kryx" is shown.
        const unsigned char name[] = {4, 'K', 'r', 'y', 'x'};
        std::memcpy(&planet[164], name, sizeof name);
        // Offset 8 · 224 is record 8, since (2−1)·6 + (1−1)·3 + (3−1) = 8 with two suns of three
        // planets per galaxy.
        test::BytesSchreiben(version.datei("PLANET1.REC"), 8 * 224, planet); // galaxy 2, sun 1, planet 3
        sonst = test::Satzmuster(788, 3);
        // The +2 picks the element for the other player 3. The 9 has no list entry, so the value
        // is shown as the raw 9 the "mit" case expects.
        sonst[443 + 2] = 9; // towards player 3: no item
        sonst[43 + 2] = 1;
        test::BytesSchreiben(version.datei("SONST.REC"), 788, sonst); // player 2
        // A debris record of two little-endian 4-byte values: amount 77, then the kind.
        std::vector<std::uint8_t> muell(8);
        LeSetzen(muell, 0, 4, 77);
        LeSetzen(muell, 4, 4, 12); // Gold
        // The record is selected by x 3 and y 7 in galaxy 2's file: (3−1)·250 + (7−1) = 506, at 8
        // bytes each.
        test::BytesSchreiben(version.datei("MUELL2.REC"), (250 * 2 + 6) * 8, muell);
        std::vector<std::uint8_t> minen(32);
        // Both entries share x 5, y 6 and player 2 and differ only in the amount, so the test can
        // check that the first one is taken.
        const std::int32_t e[2][4] = {{5, 6, 100, 2}, {5, 6, 999, 2}};
        for (std::size_t i = 0; i < 2; ++i)
            for (std::size_t k = 0; k < 4; ++k)
                LeSetzen(minen, i * 16 + k * 4, 4, e[i][k]);
        // The file is written as exactly these 32 bytes. No WR_MINE2.REC is written at all.
        test::DateiSchreiben(version.datei("WR_MINE1.REC"), minen);
    }

    // The lines, or the reason.
    Datenergebnis<std::string> zeige(const std::string& datei, const std::vector<std::string>& schluessel,
                                     bool roh = false) {
        const std::string ziel = ablage.datei("zeilen");
        auto ausgabe = Ausgabe::oeffnen(ziel);
        const auto r =
            Zeigen(version.mitTrenner(), zaehler, *BeschreibungFuer(datei), schluessel, roh, *ausgabe.wert());
        if (!r) return Abbruch{r.grund()};
        return test::DateiText(ziel);
    }
    // Expects success. On failure it returns empty text, so the following comparison fails instead
    // of the test aborting.
    std::string zeilen(const std::string& datei, const std::vector<std::string>& schluessel,
                       bool roh = false) {
        const auto r = zeige(datei, schluessel, roh);
        EXPECT_TRUE(r.ok()) << datei << ": " << (r ? "" : r.grund());
        return r ? r.wert() : std::string();
    }

    test::TempVerzeichnis version, ablage;
    TSpieldaten zaehler = test::Spieldaten(3, 2, 2, 3, 1, 1, 2);
    std::vector<std::uint8_t> planet, sonst;
};

TEST_F(ZeigenTest, ARecordAsNameAndValueLines) {
    // A lower-case file name is accepted here.
    const std::string text = zeilen("planet1.rec", {"2", "1", "3"});
    // LeText renders the little-endian value at an offset, width and signedness taken from the
    // pattern, so the expected text follows the random bytes.
    EXPECT_TRUE(text.starts_with(
        "Galaxie: 2\nSonne: 1\nPlanet: 3\nName: Kryx\nx-Koordinate: " + LeText(planet, 0, 1, false) +
        "\ny-Koordinate: " + LeText(planet, 4, 1, false) + "\nVolksmenge: " + LeText(planet, 16, 4, true) +
        "\nVolksmoral: " + LeText(planet, 196, 1, true) + "\n"))
        << text;
    for (const std::string& zeile :
         {std::string("\nAtmosphäre: Ammoniak\n"), "\nDurchmesser: " + LeText(planet, 36, 2, false) + "\n",
          "\nWerftrohstoffe 2: " + LeText(planet, 106, 2, false) + "\n",
          "\nIndustrie: " + LeText(planet, 200, 4, true) + "\n"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    // In raw mode the stored code 4 is shown instead of its list name.
    EXPECT_NE(zeilen("PLANET1.REC", {"2", "1", "3"}, true).find("\nAtmosphäre: 4\n"), std::string::npos);
    // One line per key and per field of the record.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(3 + Planet1Datei().felder().size()));
}

// Fields that need a key not given are left out.
TEST_F(ZeigenTest, OptionalKeysMayBeLeftOut) {
    // Only the required player key is given; fields indexed by the other player are dropped, and
    // the rest still appear.
    const std::string ohne = zeilen("SONST.REC", {"2"});
    EXPECT_TRUE(ohne.starts_with("Spielernr.: 2\nVolksname: ")) << ohne;
    EXPECT_NE(ohne.find("\nCredits: " + LeText(sonst, 24, 4, true) + "\n"), std::string::npos);
    EXPECT_EQ(ohne.find("Freund/Feind"), std::string::npos);
    const std::string mit = zeilen("SONST.REC", {"2", "3"});
    EXPECT_TRUE(mit.starts_with("Spielernr.: 2\nSpielernr. (anderer Spieler): 3\nVolksname: ")) << mit;
    // "vorhanden" depends on the pattern byte, so its expected value is computed from that byte.
    EXPECT_TRUE(mit.ends_with("\nbereits geortet: 1\nvorhanden: " + std::string(sonst[243 + 2] ? "1" : "0") +
                              "\nFreund/Feind: 9\n"))
        << mit;
    EXPECT_EQ(zeilen("HST.REC", {"2"}), "Spielernr.: 2\nSpieler erlaubt den Bau von HST: 0\n");
}

TEST_F(ZeigenTest, FilesPerGalaxyAndMines) {
    const std::string muell =
        "Galaxie: 2\nx-Koordinate: 3\ny-Koordinate: 7\nSchadenpunkte - Rohstoffmenge: 77\n"
        "Rohstoffart: Gold\n";
    // With two keys the galaxy comes from the file name; giving it as a third key, matching that
    // file, is also accepted.
    EXPECT_EQ(zeilen("MUELL2.REC", {"3", "7"}), muell);
    EXPECT_EQ(zeilen("MUELL2.REC", {"2", "3", "7"}), muell);
    // The first entry with the keys, as the mine editor finds it; none: amount 0.
    EXPECT_EQ(zeilen("WR_MINE1.REC", {"5", "6", "2"}),
              "Galaxie: 1\nx-Koordinate: 5\ny-Koordinate: 6\nSpieler: 2\nMenge: 100\n");
    // No entry exists for player 3, so the amount shows as 0.
    EXPECT_EQ(zeilen("WR_MINE1.REC", {"5", "6", "3"}),
              "Galaxie: 1\nx-Koordinate: 5\ny-Koordinate: 6\nSpieler: 3\nMenge: 0\n");
    // WR_MINE2.REC was never written; a missing mine file reads as amount 0, with the galaxy taken
    // from its name.
    EXPECT_EQ(zeilen("WR_MINE2.REC", {"1", "1", "1"}),
              "Galaxie: 2\nx-Koordinate: 1\ny-Koordinate: 1\nSpieler: 1\nMenge: 0\n");
}

TEST_F(ZeigenTest, KeysThatDoNotFitAreRefused) {
    const struct {
        const char* datei;
        std::vector<std::string> schluessel;
        std::string grund;
    } faelle[] = {
        {"PLANET1.REC", {"2", "1"}, "Die Schlüssel von PLANET1.REC sind Galaxie, Sonne, Planet"},
        {"PLANET1.REC", {"2", "1", "3", "4"}, "Die Schlüssel von PLANET1.REC sind Galaxie, Sonne, Planet"},
        {"PLANET1.REC",
         {"2", "1", "4"},
         "Der Schlüssel „Planet“ von PLANET1.REC reicht von 1 bis 3; angegeben ist 4."},
        {"PLANET1.REC",
         {"0", "1", "1"},
         "Der Schlüssel „Galaxie“ von PLANET1.REC reicht von 1 bis 2; angegeben ist 0."},
        {"PLANET1.REC",
         {"2", "x", "1"},
         "„x“ ist keine Zahl; der Schlüssel „Sonne“ von PLANET1.REC ist eine."},
        {"SONST.REC", {"2", "4"}, "„Spielernr. (anderer Spieler)“ von SONST.REC reicht von 1 bis 3"},
        {"SONST.REC", {}, "Die Schlüssel von SONST.REC sind Spielernr., [Spielernr. (anderer Spieler)]"},
        {"MUELL2.REC", {"1", "3", "7"}, "MUELL2.REC ist die Datei der Galaxie 2; angegeben ist 1."},
        {"MUELL2.REC", {"3", "251"}, "„y-Koordinate“ von MUELL2.REC reicht von 1 bis 250"},
        {"GSCHIRM.REC", {"1"}, "Zu diesen Schlüsseln zeigt GSCHIRM.REC kein Feld"},
        {"MUELL3.REC",
         {"1", "1"},
         "MUELL3.REC gehört zu keiner Galaxie dieser Version: Sie hat die Galaxien 1 bis 2."},
    };
    // Every case must be refused with its reason, and the output file must not exist afterwards,
    // so a refused key produces no partial output.
    for (const auto& f : faelle) {
        const auto r = zeige(f.datei, f.schluessel);
        ASSERT_FALSE(r.ok()) << f.grund;
        EXPECT_NE(r.grund().find(f.grund), std::string::npos) << r.grund();
        EXPECT_FALSE(std::filesystem::exists(ablage.datei("zeilen"))) << f.grund;
    }
}

} // namespace
} // namespace quasaron
