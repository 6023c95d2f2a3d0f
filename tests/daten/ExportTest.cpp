// export on a small version whose records have distinct bytes: every expected value is
// decoded here from the record formats (offset, width, sign), so that a wrong column, a
// wrong offset or a wrong record fails.

#include "daten/Export.h"
#include "daten/Ausgabe.h"
#include "Datenhilfen.h"
#include "records/Beschreibungen.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace quasaron {
namespace {

using test::CsvLesen;
using test::CsvZeile;
using test::Le;
using test::LeSetzen;
using test::LeText;
using Json = nlohmann::json;

// 3 players, 2 galaxies, 2 suns, 3 planets.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override { test::VersionsdateienSchreiben(version.mitTrenner(), zaehler); }

    std::string datei(const std::string& name) const { return version.datei(name); }

    // Writes the bytes as record r of the file.
    void satz(const std::string& name, std::size_t satzgroesse, std::size_t r,
              const std::vector<std::uint8_t>& b) {
        ASSERT_EQ(b.size(), satzgroesse);
        test::BytesSchreiben(datei(name), r * satzgroesse, b);
    }

    std::string exportiere(const std::string& name, const Exportwahl& wahl = {}) {
        const std::string ziel = ablage.datei("tabelle");
        auto ausgabe = Ausgabe::oeffnen(ziel);
        EXPECT_TRUE(ausgabe.ok());
        if (!ausgabe) return {};
        const auto b = BeschreibungFuer(name);
        EXPECT_TRUE(b.has_value()) << name;
        const auto r = Exportieren(version.mitTrenner(), zaehler, *b, wahl, *ausgabe.wert());
        EXPECT_TRUE(r.ok()) << r.grund();
        return test::DateiText(ziel);
    }
    Json json(const std::string& name, bool roh = false) {
        Exportwahl w;
        w.format = Tabellenformat::Json;
        w.roh = roh;
        return Json::parse(exportiere(name, w));
    }

    test::TempVerzeichnis version, ablage;
    TSpieldaten zaehler = test::Spieldaten(3, 2, 2, 3, 1, 1, 2);
};

// Galaxy 2, sun 1, planet 3 is record 2 * 3 * 1 + 3 * 0 + 2 = 8.
TEST_F(ExportTest, PlanetsAsTheEditorShowsThemInCsvAndJson) {
    std::vector<std::uint8_t> b = test::Satzmuster(224, 5);
    b[40] = 3;               // "Atmosphäre": Methan
    b[221] = 10;             // "Atmo. (neu)": Argon
    b[186] = 99;             // "Kuppelatmo.": no item with code 99
    b[15] = 2;               // "Spieler": the player list is filled at run time, so the code shows
    b[41] = 0x37;            // "FK": ticked (not 0)
    b[103] = 0;              // "Werft": not ticked
    LeSetzen(b, 208, 4, 17); // "Volksproduktion": raw material 17, Chemikalien
    const unsigned char name[] = {8, ' ', ' ', 'T', 0xE4, 'r', 'a', ' ', ' '};
    std::memcpy(&b[164], name, sizeof name);
    satz("PLANET1.REC", 224, 8, b);

    const auto tabelle = CsvLesen(exportiere("PLANET1.REC"));
    ASSERT_EQ(tabelle.size(), 1u + 2 * 2 * 3);
    ASSERT_GE(tabelle[0].size(), 4u);
    EXPECT_EQ(std::vector<std::string>(tabelle[0].begin(), tabelle[0].begin() + 4),
              (std::vector<std::string>{"Galaxie", "Sonne", "Planet", "Name"}));
    auto z = CsvZeile(tabelle, 8);
    const struct {
        const char* spalte;
        std::string wert;
    } erwartet[] = {
        {"Galaxie", "2"},
        {"Sonne", "1"},
        {"Planet", "3"},
        {"Name", "Tära"},
        {"x-Koordinate", LeText(b, 0, 1, false)},
        {"y-Koordinate", LeText(b, 4, 1, false)},
        {"ABW-Schirm", LeText(b, 8, 4, true)},
        {"Tarnschirm", LeText(b, 12, 1, false)},
        {"Volksmenge", LeText(b, 16, 4, true)},
        {"Anzahl (erste Truppenart)", LeText(b, 20, 4, true)},
        {"Ausbildung", LeText(b, 24, 1, true)},
        {"Anzahl (zweite Truppenart)", LeText(b, 28, 4, true)},
        {"GT's", LeText(b, 32, 4, true)},
        {"Durchmesser", LeText(b, 36, 2, false)},
        {"Kontinente", LeText(b, 38, 1, false)},
        {"Monde", LeText(b, 39, 1, false)},
        {"Scanner", LeText(b, 102, 1, false)},
        {"Spieler", "2"},
        {"Atmosphäre", "Methan"},
        {"Atmo. (neu)", "Argon"},
        {"Kuppelatmo.", "99"},
        {"Atmo. (neu) Dauer", LeText(b, 220, 1, false)},
        {"Kuppelmenge", LeText(b, 185, 1, false)},
        {"FK", "1"},
        {"Werft", "0"},
        {"Minenring", LeText(b, 192, 4, true)},
        {"Volksmoral", LeText(b, 196, 1, true)},
        {"Industrie", LeText(b, 200, 4, true)},
        {"IT's", LeText(b, 212, 4, true)},
        {"Volksproduktion", "Chemikalien"},
        {"Werftrohstoffe 1", LeText(b, 104, 2, false)},
        {"Werftrohstoffe 25", LeText(b, 104 + 48, 2, false)},
        {"Rohstoffe (intern) 1", LeText(b, 42, 2, false)},
        {"Rohstoffe (intern) 15", LeText(b, 42 + 28, 2, false)},
    };
    for (const auto& e : erwartet)
        EXPECT_EQ(z[e.spalte], e.wert) << e.spalte;
    // The other records are zeros: the first items of the lists, nothing ticked.
    z = CsvZeile(tabelle, 7);
    EXPECT_EQ(z["Planet"], "2");
    EXPECT_EQ(z["Volksmenge"], "0");
    EXPECT_EQ(z["Name"], "");
    EXPECT_EQ(z["Atmosphäre"], "---");
    EXPECT_EQ(z["Volksproduktion"], "normale Produktion");

    // JSON: the same values, numbers as numbers, in the column order.
    const Json j = json("PLANET1.REC");
    ASSERT_EQ(j.size(), 12u);
    EXPECT_EQ(j[8]["Volksmenge"], Le(b, 16, 4, true));
    EXPECT_EQ(j[8]["Durchmesser"], Le(b, 36, 2, false));
    EXPECT_EQ(j[8]["Name"], "Tära");
    EXPECT_EQ(j[8]["Atmosphäre"], "Methan");
    EXPECT_EQ(j[8]["Spieler"], 2);
    EXPECT_EQ(j[8]["FK"], 1);
    EXPECT_EQ(j[8]["Galaxie"], 2);
    Exportwahl alsJson;
    alsJson.format = Tabellenformat::Json;
    const auto geordnet = nlohmann::ordered_json::parse(exportiere("PLANET1.REC", alsJson));
    std::vector<std::string> spalten;
    for (const auto& [schluessel, wert] : geordnet[8].items())
        spalten.push_back(schluessel);
    EXPECT_EQ(spalten, tabelle[0]);

    // Stored codes instead of item texts.
    Exportwahl roh;
    roh.roh = true;
    z = CsvZeile(CsvLesen(exportiere("PLANET1.REC", roh)), 8);
    EXPECT_EQ(z["Atmosphäre"], "3");
    EXPECT_EQ(z["Atmo. (neu)"], "10");
    EXPECT_EQ(z["Volksproduktion"], "17");
    EXPECT_EQ(z["Name"], "Tära");
    EXPECT_EQ(json("PLANET1.REC", true)[8]["Atmosphäre"], 3);
}

// SONST.REC: the status values towards each other player give a row per other player.
TEST_F(ExportTest, PlayerRecordsWithARowPerOtherPlayer) {
    std::vector<std::uint8_t> b = test::Satzmuster(788, 7);
    const unsigned char volk[] = {5, 'A', ';', 'B', '"', 'C'};
    std::memcpy(&b[0], volk, sizeof volk);
    const std::uint8_t beziehung[] = {0, 2, 9}, geortet[] = {0, 5, 1}, erlaubt[] = {1, 0, 0};
    for (std::size_t q = 0; q < 3; ++q) {
        b[443 + q] = beziehung[q];
        b[43 + q] = geortet[q];
        b[243 + q] = erlaubt[q];
    }
    satz("SONST.REC", 788, 1, b); // player 2

    for (const char trenner : {',', ';'}) {
        Exportwahl w;
        w.trennzeichen = trenner;
        const std::string text = exportiere("SONST.REC", w);
        EXPECT_TRUE(text.starts_with(std::string("Spielernr.") + trenner + "Spielernr. (anderer Spieler)" +
                                     trenner + "Volksname" + trenner + "Credits" + trenner))
            << text.substr(0, 80);
        // The people name holds the separator and a quote: quoted, the quote doubled.
        EXPECT_NE(text.find(std::string(trenner == ';' ? "\"A;B\"\"C\"" : "A;B\"\"C")), std::string::npos);
        const auto tabelle = CsvLesen(text, trenner);
        ASSERT_EQ(tabelle.size(), 1u + 3 * 3);
        const char* freundFeind[] = {"neutral", "Feind", "9"};
        for (std::size_t q = 0; q < 3; ++q) {
            auto z = CsvZeile(tabelle, 3 + q);
            EXPECT_EQ(z["Spielernr."], "2");
            EXPECT_EQ(z["Spielernr. (anderer Spieler)"], std::to_string(q + 1));
            EXPECT_EQ(z["Volksname"], "A;B\"C");
            EXPECT_EQ(z["Credits"], LeText(b, 24, 4, true));
            EXPECT_EQ(z["Steuersatz"], LeText(b, 768, 4, true));
            EXPECT_EQ(z["EVA Zähler"], LeText(b, 780, 1, false));
            EXPECT_EQ(z["Eisenerz"], LeText(b, 644, 4, true));
            EXPECT_EQ(z[">>DEFAULT(30)<<"], LeText(b, 644 + 29 * 4, 4, true));
            EXPECT_EQ(z["Freund/Feind"], freundFeind[q]);
            EXPECT_EQ(z["bereits geortet"], geortet[q] ? "1" : "0");
            EXPECT_EQ(z["vorhanden"], erlaubt[q] ? "1" : "0");
        }
        EXPECT_EQ(CsvZeile(tabelle, 0)["Credits"], "0");
    }
    const Json j = json("SONST.REC");
    EXPECT_EQ(j[4]["Freund/Feind"], "Feind");
    EXPECT_EQ(j[4]["Volksname"], "A;B\"C");
    EXPECT_EQ(j[4]["Spielernr. (anderer Spieler)"], 2);
}

// Galaxy 2's space junk at x 3, y 7 is record 250 * 2 + 6; the energy field at x 3,
// y 2 is record 100 * 1 + 2. Rows run x outermost, as the editors count.
TEST_F(ExportTest, GridFilesByTheirCoordinates) {
    std::vector<std::uint8_t> muell(8);
    LeSetzen(muell, 0, 4, 123456);
    LeSetzen(muell, 4, 4, 5); // raw material 5
    satz("MUELL2.REC", 8, 250 * 2 + 6, muell);
    LeSetzen(muell, 0, 4, -1);
    LeSetzen(muell, 4, 4, -1); // no item
    satz("MUELL2.REC", 8, 62499, muell);
    satz("GROSFELD.REC", 1, 102, {1});

    auto tabelle = CsvLesen(exportiere("muell2.rec"));
    ASSERT_EQ(tabelle.size(), 1u + 62500);
    EXPECT_EQ(tabelle[0], (std::vector<std::string>{"Galaxie", "x-Koordinate", "y-Koordinate",
                                                    "Schadenpunkte - Rohstoffmenge", "Rohstoffart"}));
    EXPECT_EQ(tabelle[1 + 506], (std::vector<std::string>{"2", "3", "7", "123456", "Atmosphäre"}));
    EXPECT_EQ(tabelle[1 + 62499], (std::vector<std::string>{"2", "250", "250", "-1", "-1"}));
    EXPECT_EQ(tabelle[1 + 505], (std::vector<std::string>{"2", "3", "6", "0", "---"}));
    const Json j = json("MUELL2.REC");
    EXPECT_EQ(j[506], Json({{"Galaxie", 2},
                            {"x-Koordinate", 3},
                            {"y-Koordinate", 7},
                            {"Schadenpunkte - Rohstoffmenge", 123456},
                            {"Rohstoffart", "Atmosphäre"}}));

    tabelle = CsvLesen(exportiere("GROSFELD.REC"));
    ASSERT_EQ(tabelle.size(), 1u + 10000);
    EXPECT_EQ(tabelle[0],
              (std::vector<std::string>{"x - Koordinate", "y - Koordinate", "Energiefeld vorhanden"}));
    EXPECT_EQ(tabelle[1 + 201], (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(tabelle[1 + 102], (std::vector<std::string>{"2", "3", "0"}));
}

// A mine file has a row per entry, its keys taken from the entry; the mine editor finds
// only the first of equal keys, the export shows every entry as it is stored.
TEST_F(ExportTest, MinesOneRowPerEntry) {
    std::vector<std::uint8_t> minen(48);
    const std::int32_t eintraege[3][4] = {{5, 6, 100, 2}, {250, 1, -7, 3}, {5, 6, 999, 2}};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            LeSetzen(minen, i * 16 + k * 4, 4, eintraege[i][k]);
    test::DateiSchreiben(datei("WR_MINE1.REC"), minen);

    EXPECT_EQ(exportiere("WR_MINE1.REC"), "Galaxie,x-Koordinate,y-Koordinate,Spieler,Menge\r\n"
                                          "1,5,6,2,100\r\n"
                                          "1,250,1,3,-7\r\n"
                                          "1,5,6,2,999\r\n");
    EXPECT_EQ(
        json("WR_MINE1.REC")[1],
        Json({{"Galaxie", 1}, {"x-Koordinate", 250}, {"y-Koordinate", 1}, {"Spieler", 3}, {"Menge", -7}}));
    // Galaxy 2 has no mine file yet: no mines.
    EXPECT_EQ(exportiere("WR_MINE2.REC"), "Galaxie,x-Koordinate,y-Koordinate,Spieler,Menge\r\n");
    EXPECT_EQ(json("WR_MINE2.REC"), Json::array());
}

// PUNKTE.REC: one record, a row per player; reals with four decimals and ".".
TEST_F(ExportTest, RealsWithFourDecimals) {
    std::vector<std::uint8_t> b(4800);
    const double handel = 12.345678, ortung = -0.5;
    std::uint64_t bits;
    std::memcpy(&bits, &handel, 8);
    LeSetzen(b, 8, 8, static_cast<std::int64_t>(bits)); // "Handelspkt." of player 2
    std::memcpy(&bits, &ortung, 8);
    LeSetzen(b, 4000 + 16, 8, static_cast<std::int64_t>(bits)); // "Ortungspkt." of player 3
    satz("PUNKTE.REC", 4800, 0, b);
    const auto tabelle = CsvLesen(exportiere("PUNKTE.REC"));
    ASSERT_EQ(tabelle.size(), 4u);
    EXPECT_EQ(tabelle[0], (std::vector<std::string>{"Spielernr.", "Handelspkt.", "Rüstpkt.", "Kampfpkt.",
                                                    "Objektpkt.", "Koloniepkt.", "Ortungspkt."}));
    EXPECT_EQ(tabelle[2],
              (std::vector<std::string>{"2", "12.3457", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}));
    EXPECT_EQ(tabelle[3][6], "-0.5000");
    const Json j = json("PUNKTE.REC");
    EXPECT_TRUE(j[1]["Handelspkt."].is_number_float());
    EXPECT_DOUBLE_EQ(j[1]["Handelspkt."].get<double>(), 12.3457);
}

// Every described file exports with unique column names (JSON objects need them), and
// with as many rows as its keys combine to.
TEST_F(ExportTest, EveryDescribedFileHasUniqueColumns) {
    for (const Dateibeschreibung* d : AlleBeschreibungen()) {
        const std::vector<std::string> spalten = Exportspalten(*d);
        std::vector<std::string> sortiert = spalten;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end()) << d->name();
        const std::string name = d->dateiname(1);
        if (d->zugang() == Zugang::Suche) continue;
        const auto tabelle = CsvLesen(exportiere(name));
        ASSERT_FALSE(tabelle.empty()) << name;
        EXPECT_EQ(tabelle[0], spalten) << name;
        EXPECT_GT(tabelle.size(), 1u) << name;
    }
}

} // namespace
} // namespace quasaron
