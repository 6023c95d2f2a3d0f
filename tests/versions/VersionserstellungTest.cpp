/*
 * Tests for the creation of a new version: a Versionserstellung is built from the program state
 * and the form's inputs (directory, game number, player number, people name and seven counts as
 * text), pruefen() judges them without writing anything, and ausfuehren() writes the record files
 * in a fixed order, reports progress through an optional callback and, on success, adds the
 * version to the registry and makes it current. The tests check the exact file set and sizes, the
 * written bytes, the progress sequence, refusals, the first write error with its file, and that a
 * failed creation leaves the registry and current version as they were.
 */
#include "versions/Versionserstellung.h"

#include "store/Datei.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

using namespace quasaron;
using quasaron::test::DateiBytes;
using quasaron::test::DateiSchreiben;
using quasaron::test::TempVerzeichnis;

namespace {

// Each test gets a fresh temporary directory holding both the program's settings and the version
// directory SPIEL.
class VersionserstellungTest : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    // Members are initialised in declaration order, so tmp exists before zustand asks it for a
    // path; moving this line above tmp would break that.
    Programmzustand zustand{tmp.datei("quasaron")};
    // Ends with the separator, so file names are appended directly, as in verzeichnis +
    // "KOMET.REC".
    std::string verzeichnis = tmp.mitTrenner() + "SPIEL" + kTrenner;

    // Game number 17, player number 5 and the people name are fixed; only the seven counts vary
    // between tests.
    Versionsangaben angaben(std::array<std::string, 7> anzahlen) {
        return Versionsangaben{verzeichnis, "17", "5", "Tarnaker", std::move(anzahlen)};
    }

    // Maps each file name in the version directory to its size; the compared map is exact, so an
    // extra or missing file fails as surely as a wrong size.
    std::map<std::string, std::uintmax_t> dateien() {
        std::map<std::string, std::uintmax_t> m;
        for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
            m[e.path().filename().string()] = e.file_size();
        return m;
    }
};

// The counts are, in order, players 2, galaxies 1, suns 1, planets 1, fleets 0, satellites 3 and
// constructions 2.
TEST_F(VersionserstellungTest, KleinesSpielErgibtJedeDateiInIhrerGroesse) {
    Versionserstellung e(zustand, angaben({"2", "1", "1", "1", "0", "3", "2"}));
    ASSERT_EQ(e.pruefen(), Versionserstellung::Pruefung::Ok);
    ASSERT_TRUE(e.ausfuehren({}));

    const std::map<std::string, std::uintmax_t> erwartet = {
        {"GAMEDATA.REC", 28},   {"GGXAN.REC", 1},       {"GGYAN.REC", 1},        {"GGXMAX.REC", 1},
        {"GGYMAX.REC", 1},      {"GSCHIRM.REC", 8},     {"GALAXY.REC", 20},      {"SONNE.REC", 28},
        {"PLANET1.REC", 224},   {"PLANET2.REC", 44},    {"RAUMER.REC", 0},       {"RAUMER2.REC", 0},
        {"RAUMER3.REC", 0},     {"RAUMER4.REC", 0},     {"SATELLIT.REC", 96},    {"KONST.REC", 784},
        {"KONST2.REC", 2056},   {"KONTAKTE.REC", 2222}, {"PUNKTE.REC", 4800},    {"SONST.REC", 1576},
        {"SONST2.REC", 2144},   {"HST.REC", 400},       {"HEIMATG.REC", 2},      {"HEIMATS.REC", 2},
        {"HEIMATP.REC", 2},     {"TRUPTYP1.REC", 512},  {"TRUPTYP2.REC", 512},   {"TRUPTYP3.REC", 512},
        {"TRUPTYP4.REC", 512},  {"TRUPTYP5.REC", 512},  {"SPIOWERT.REC", 2},     {"GROSFELD.REC", 10000},
        {"TRANS1.REC", 1},      {"TRANS2.REC", 1},      {"TRANS3.REC", 1},       {"TRANS4.REC", 1},
        {"TRANS5.REC", 1},      {"KOMET.REC", 28000},   {"ARTEFAKT.REC", 10080}, {"TERROR.REC", 48000},
        {"MUELL1.REC", 500000},
    };
    EXPECT_EQ(dateien(), erwartet);

    // Every record file except the troop types is zero throughout.
    for (const auto& [name, groesse] : erwartet) {
        // rfind(prefix, 0) == 0 is a starts-with test; troop-type files and GAMEDATA.REC are
        // skipped because they hold nonzero bytes.
        if (name.rfind("TRUPTYP", 0) == 0 || name == "GAMEDATA.REC") continue;
        const auto bytes = DateiBytes(verzeichnis + name);
        // The number of zero bytes equals the size only if every byte is zero.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<std::ptrdiff_t>(groesse)) << name;
    }
    // GAMEDATA.REC holds the seven counts as 32-bit little-endian values: 2, 1, 1, 1, 0, 3, 2 give
    // these 28 bytes.
    EXPECT_EQ(DateiBytes(verzeichnis + "GAMEDATA.REC"),
              (std::vector<std::uint8_t>{2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                         0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));

    const auto liste = zustand.versionsregister().liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Verzeichnis.text(), verzeichnis);
    EXPECT_EQ(liste[0].SpielNr.get(), 17);
    // Only the new entry is checked: the registry then holds one entry, and the version becomes
    // current with its counts (constructions 2).
    EXPECT_EQ(liste[0].VersionStand.text(), "12");
    EXPECT_EQ(zustand.AktVersion.Verzeichnis.text(), verzeichnis);
    EXPECT_EQ(zustand.AktSpieldaten.Konstruktionsanzahl.get(), 2);
}

// Three players give three 256-byte records per troop-type file; each record starts with the
// name's length byte followed by the name.
TEST_F(VersionserstellungTest, TruppentypdateienTragenIhrenNamenInJedemSatz) {
    Versionserstellung e(zustand, angaben({"3", "0", "0", "0", "0", "0", "0"}));
    ASSERT_TRUE(e.ausfuehren({}));
    const std::pair<const char*, std::string> tabelle[] = {
        {"TRUPTYP1.REC", "Soldaten"},     {"TRUPTYP2.REC", "Kampfmech"},      {"TRUPTYP3.REC", "Cyborgs"},
        {"TRUPTYP4.REC", "Terminatoren"}, {"TRUPTYP5.REC", "Spionageabwehr"},
    };
    for (const auto& [datei, name] : tabelle) {
        const auto bytes = DateiBytes(verzeichnis + datei);
        ASSERT_EQ(bytes.size(), 3u * 256) << datei;
        for (std::size_t satz = 0; satz < 3; ++satz) {
            const std::uint8_t* s = bytes.data() + satz * 256;
            EXPECT_EQ(s[0], name.size()) << datei;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(s + 1), name.size()), name) << datei;
        }
    }
}

// The callback gets a percentage and a file name; the list is exact, so order, repeats
// (GAMEDATA.REC twice) and files sharing a step such as 66 or 75 all count, and the last step is
// 87.
TEST_F(VersionserstellungTest, FortschrittFolgtDenSchrittenBis87) {
    Versionserstellung e(zustand, angaben({"1", "2", "1", "1", "1", "1", "1"}));
    std::vector<std::pair<int, std::string>> folge;
    ASSERT_TRUE(e.ausfuehren([&](int p, const std::string& d) { folge.emplace_back(p, d); }));
    const std::vector<std::pair<int, std::string>> erwartet = {
        {3, "QuasaronDB.INI"}, {6, "GAMEDATA.REC"},  {9, "GAMEDATA.REC"},  {9, "GALAXY.REC"},
        {12, "GSCHIRM.REC"},   {15, "SONNE.REC"},    {18, "PLANET1.REC"},  {21, "PLANET2.REC"},
        {24, "RAUMER.REC"},    {27, "RAUMER2.REC"},  {30, "RAUMER3.REC"},  {33, "RAUMER4.REC"},
        {36, "SATELLIT.REC"},  {39, "KONST.REC"},    {42, "KONST2.REC"},   {45, "KONTAKTE.REC"},
        {48, "PUNKTE.REC"},    {51, "SONST.REC"},    {54, "SONST2.REC"},   {57, "HST.REC"},
        {60, "HEIMATG.REC"},   {63, "HEIMATS.REC"},  {66, "HEIMATP.REC"},  {66, "TRUPTYP1.REC"},
        {66, "TRUPTYP2.REC"},  {66, "TRUPTYP3.REC"}, {66, "TRUPTYP4.REC"}, {69, "TRUPTYP5.REC"},
        {72, "SPIOWERT.REC"},  {75, "GROSFELD.REC"}, {75, "TRANS1.REC"},   {75, "TRANS2.REC"},
        {75, "TRANS3.REC"},    {75, "TRANS4.REC"},   {78, "TRANS5.REC"},   {81, "KOMET.REC"},
        {84, "ARTEFAKT.REC"},  {87, "TERROR.REC"},   {87, "MUELL1.REC"},   {87, "MUELL2.REC"},
    };
    EXPECT_EQ(folge, erwartet);
}

// Files already longer than needed keep their tail: KOMET.REC has 1200 records of 28 bytes, the
// first 28000 bytes are zeroed and the remaining 5600 stay 0xAB; PLANET1.REC keeps 448 of its 672
// bytes; TRUPTYP1.REC shrinks from four records to two.
TEST_F(VersionserstellungTest, LaengereDateienBehaltenIhrenRestNurTruppentypenWerdenNeuAngelegt) {
    VerzeichnisAnlegen(verzeichnis);
    DateiSchreiben(verzeichnis + "KOMET.REC", std::vector<std::uint8_t>(28 * 1200, 0xAB));
    DateiSchreiben(verzeichnis + "PLANET1.REC", std::vector<std::uint8_t>(224 * 3, 0xEE));
    DateiSchreiben(verzeichnis + "TRUPTYP1.REC", std::vector<std::uint8_t>(256 * 4, 0xCD));
    Versionserstellung e(zustand, angaben({"2", "1", "1", "1", "0", "0", "0"}));
    ASSERT_TRUE(e.ausfuehren({}));

    const auto komet = DateiBytes(verzeichnis + "KOMET.REC");
    ASSERT_EQ(komet.size(), 28u * 1200);
    EXPECT_EQ(std::count(komet.begin(), komet.begin() + 28000, 0), 28000);
    EXPECT_EQ(std::count(komet.begin() + 28000, komet.end(), 0xAB), 28 * 200);

    const auto planet = DateiBytes(verzeichnis + "PLANET1.REC");
    ASSERT_EQ(planet.size(), 224u * 3);
    EXPECT_EQ(std::count(planet.begin(), planet.begin() + 224, 0), 224);
    EXPECT_EQ(std::count(planet.begin() + 224, planet.end(), 0xEE), 448);

    EXPECT_EQ(DateiBytes(verzeichnis + "TRUPTYP1.REC").size(), 2u * 256);
}

// Negative counts pass the check, write no records and must not loop; the stored count keeps its
// sign (-2 players).
TEST_F(VersionserstellungTest, NegativeAnzahlenLaufenKeineSchleife) {
    Versionserstellung e(zustand, angaben({"-2", "-1", "-5", "3", "-4", "2", "-1"}));
    ASSERT_EQ(e.pruefen(), Versionserstellung::Pruefung::Ok);
    ASSERT_TRUE(e.ausfuehren({}));
    const auto d = dateien();
    for (const char* leer :
         {"GSCHIRM.REC", "SONNE.REC", "PLANET1.REC", "RAUMER.REC", "SATELLIT.REC", "KONST2.REC",
          "KONTAKTE.REC", "HST.REC", "TRUPTYP5.REC", "SPIOWERT.REC", "TRANS1.REC"})
        EXPECT_EQ(d.at(leer), 0u) << leer;
    // The fixed-size files are written whatever the counts.
    EXPECT_EQ(d.at("GROSFELD.REC"), 10000u);
    EXPECT_EQ(d.at("KOMET.REC"), 28000u);
    EXPECT_EQ(d.at("PUNKTE.REC"), 4800u);
    EXPECT_EQ(d.count("MUELL1.REC"), 0u);
    EXPECT_EQ(d.count("GGXAN.REC"), 0u); // opened only for a record of a galaxy
    EXPECT_EQ(zustand.AktSpieldaten.Spieleranzahl.get(), -2);
}

// pruefen() only judges the inputs; the registry must still not exist after all cases.
TEST_F(VersionserstellungTest, AblehnungenSchreibenNichts) {
    struct Fall {
        std::string verzeichnis;
        std::array<std::string, 7> anzahlen;
        Versionserstellung::Pruefung erwartet;
    };
    const std::string lang = tmp.mitTrenner() + std::string(300, 'x') + kTrenner;
    std::string genau = tmp.mitTrenner();
    // Padded so that, with a one-character separator, the path is exactly 250 characters, the
    // longest the check accepts.
    genau += std::string(250 - genau.size() - 1, 'y') + kTrenner;
    // The first ZuVieleSaetze case has 100000 players and 100000 fleets; the second has 2000
    // galaxies, 2000 suns and 1000 planets. The ZuWenigPlatz cases pass the record check but ask
    // for more bytes than any disk here has.
    const Fall faelle[] = {
        {lang, {"1", "1", "1", "1", "1", "1", "1"}, Versionserstellung::Pruefung::VerzeichnisZuLang},
        {genau, {"1", "1", "1", "1", "1", "1", "1"}, Versionserstellung::Pruefung::Ok},
        {verzeichnis,
         {"100000", "1", "1", "1", "100000", "1", "1"},
         Versionserstellung::Pruefung::ZuVieleSaetze},
        {verzeichnis,
         {"1", "2000", "2000", "1000", "1", "1", "1"},
         Versionserstellung::Pruefung::ZuVieleSaetze},
        {verzeichnis,
         {"1", "2147483647", "1", "1", "1", "1", "1"},
         Versionserstellung::Pruefung::ZuWenigPlatz},
        {verzeichnis,
         {"1", "1000000000", "1", "1", "1", "1", "1"},
         Versionserstellung::Pruefung::ZuWenigPlatz},
    };
    for (const Fall& f : faelle) {
        Versionserstellung e(zustand, Versionsangaben{f.verzeichnis, "1", "1", "V", f.anzahlen});
        EXPECT_EQ(e.pruefen(), f.erwartet) << f.verzeichnis.size() << " " << f.anzahlen[1];
    }
    EXPECT_FALSE(zustand.versionsregister().existiert());
    // A directory too long for the registry is never cut and written elsewhere.
    Versionserstellung e(zustand, Versionsangaben{lang, "1", "1", "V", {"1", "1", "1", "1", "1", "1", "1"}});
    EXPECT_FALSE(e.ausfuehren({}));
    EXPECT_FALSE(zustand.versionsregister().existiert());
}

// A directory named SONNE.REC cannot be opened as a file, so the first write error happens there.
TEST_F(VersionserstellungTest, ErsterSchreibfehlerWirdMitDateiGemeldet) {
    VerzeichnisAnlegen(verzeichnis);
    std::filesystem::create_directory(verzeichnis + "SONNE.REC"); // cannot be opened as a file
    Versionserstellung e(zustand, angaben({"1", "1", "1", "1", "1", "1", "1"}));
    std::vector<std::string> geschrieben;
    const auto r = e.ausfuehren([&](int, const std::string& d) { geschrieben.push_back(d); });
    ASSERT_FALSE(r);
    EXPECT_NE(r.fehler().datei.find("SONNE.REC"), std::string::npos) << r.fehler().datei;
    EXPECT_FALSE(r.fehler().text.empty());
    // The failing file is not reported; the last reported file is the one before it, GSCHIRM.REC,
    // and writing stops, so PLANET1.REC never appears.
    EXPECT_EQ(geschrieben.back(), "GSCHIRM.REC");
    EXPECT_FALSE(DateiExistiert(verzeichnis + "PLANET1.REC"));
}

// A creation that fails leaves the registry and the current version as they were.
TEST_F(VersionserstellungTest, FehlgeschlageneErstellungHinterlaesstKeineVersion) {
    // A regular file, so a version directory beneath it cannot be created.
    DateiSchreiben(tmp.datei("DATEI"), std::string("x"));
    struct Fall {
        const char* name;
        std::string verzeichnis;
        std::string sperre; // made a directory inside the version directory
        EaFehler::Vorgang vorgang;
    };
    const Fall faelle[] = {
        {"Elternverzeichnis fehlt", tmp.mitTrenner() + "FEHLT" + kTrenner + "V" + kTrenner, "",
         EaFehler::Vorgang::VerzeichnisAnlegen},
        {"unter einer Datei", tmp.datei("DATEI") + kTrenner + "V" + kTrenner, "",
         EaFehler::Vorgang::VerzeichnisAnlegen},
        {"Spieldaten", tmp.mitTrenner() + "G" + kTrenner, "GAMEDATA.REC", EaFehler::Vorgang::Oeffnen},
        {"Truppentypen", tmp.mitTrenner() + "T" + kTrenner, "TRUPTYP3.REC", EaFehler::Vorgang::Anlegen},
    };
    // Run once with no registry and once after an earlier successful creation, so "as they were"
    // covers both an absent and an existing registry.
    for (const bool mitRegister : {false, true}) {
        TempVerzeichnis programm;
        Programmzustand z{programm.datei("quasaron")};
        TVersionSatz alt{};
        if (mitRegister) {
            Versionserstellung vorher(
                z, Versionsangaben{
                       tmp.mitTrenner() + "ALT", "9", "9", "Alt", {"1", "0", "0", "0", "0", "0", "0"}});
            ASSERT_TRUE(vorher.ausfuehren({}));
            alt = z.AktVersion;
        }
        const std::string reg = z.versionsregister().pfad();
        const auto registerVorher = DateiBytes(reg);
        for (const Fall& f : faelle) {
            if (!f.sperre.empty()) {
                // The blocking directory is created inside the version directory, so the directory
                // itself exists and the failure happens at that file.
                std::filesystem::create_directories(f.verzeichnis + f.sperre);
            }
            Versionserstellung e(
                z, Versionsangaben{f.verzeichnis, "17", "5", "Neu", {"2", "1", "1", "1", "1", "1", "1"}});
            const auto r = e.ausfuehren({});
            ASSERT_FALSE(r) << f.name;
            EXPECT_EQ(r.fehler().vorgang, f.vorgang) << f.name;
            EXPECT_FALSE(r.fehler().text.empty()) << f.name;
            // The error names the blocking file when there is one, otherwise the directory that
            // could not be created.
            EXPECT_NE(r.fehler().datei.find(f.sperre.empty() ? f.verzeichnis : f.sperre), std::string::npos)
                << f.name << ": " << r.fehler().datei;
            EXPECT_EQ(DateiExistiert(reg), mitRegister) << f.name;
            EXPECT_EQ(DateiBytes(reg), registerVorher) << f.name;
            // No temporary registry file may be left behind in the settings directory.
            EXPECT_FALSE(DateiExistiert(z.EinstellungsVerzeichnis + Versionsregister::kTempname)) << f.name;
            // Compared bytewise: without a registry the current version must stay
            // zero-initialised; with one it must equal the earlier version.
            EXPECT_EQ(std::memcmp(&z.AktVersion, &alt, sizeof alt), 0) << f.name;
            EXPECT_EQ(z.AktSpieldaten.Spieleranzahl.get(), mitRegister ? 1 : 0) << f.name;
        }
    }
}

// Writes to /dev/full fail for lack of space; with buffered output the failure may appear only
// when the file is flushed on closing, and it must still be reported with KONTAKTE.REC.
TEST_F(VersionserstellungTest, VolleFestplatteZeigtSichBeimSchliessen) {
    // The device does not exist on every platform, so the test is skipped there.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "kein /dev/full";
    VerzeichnisAnlegen(verzeichnis);
    std::filesystem::create_symlink("/dev/full", verzeichnis + "KONTAKTE.REC");
    Versionserstellung e(zustand, angaben({"2", "1", "1", "1", "1", "1", "1"}));
    const auto r = e.ausfuehren({});
    ASSERT_FALSE(r);
    EXPECT_NE(r.fehler().datei.find("KONTAKTE.REC"), std::string::npos) << r.fehler().datei;
    // Writing stops at the failing file, so PUNKTE.REC, the next one in order, is never created.
    EXPECT_FALSE(DateiExistiert(verzeichnis + "PUNKTE.REC"));
}

// Inputs are read leniently: surrounding spaces are trimmed and a separator is appended; " 12x "
// gives 12 and "x12" gives 0; the people name is cut to 20 characters.
TEST_F(VersionserstellungTest, AngabenWerdenWieInAllenFormularenGelesen) {
    Versionsangaben a{"  " + tmp.mitTrenner() + "OHNE  ",
                      " 12x ",
                      "x12",
                      "  Ein sehr langer Volksname mit 25  ",
                      {"$10", "0x1F", "-3", "", "7abc", " 4 ", "+5"}};
    Versionserstellung e(zustand, a);
    EXPECT_EQ(e.satz().Verzeichnis.text(), tmp.mitTrenner() + "OHNE" + kTrenner);
    EXPECT_EQ(e.satz().SpielNr.get(), 12);
    EXPECT_EQ(e.satz().SpielerNr.get(), 0);
    EXPECT_EQ(e.satz().Volk.text(), "Ein sehr langer Volk");
    EXPECT_EQ(e.satz().VersionHaupt.text(), "1");
    EXPECT_EQ(e.satz().VersionNeben.text(), "00");
    const TSpieldaten& s = e.spieldaten();
    // "$10" is read as hex (16), as is "0x1F" (31); "-3" keeps its sign, "" gives 0, "7abc" gives
    // 7, " 4 " gives 4 and "+5" gives 5.
    EXPECT_EQ(s.Spieleranzahl.get(), 16);
    EXPECT_EQ(s.Galaxieanzahl.get(), 31);
    EXPECT_EQ(s.Sonnenanzahl.get(), -3);
    EXPECT_EQ(s.Planetenanzahl.get(), 0);
    EXPECT_EQ(s.Flottenanzahl.get(), 7);
    EXPECT_EQ(s.Satellitenanzahl.get(), 4);
    EXPECT_EQ(s.Konstruktionsanzahl.get(), 5);
}

// The same directory created twice is registered twice; entries are not merged.
TEST_F(VersionserstellungTest, ZweimalErstellenRegistriertZweimal) {
    for (int i = 0; i < 2; ++i) {
        Versionserstellung e(zustand, angaben({"1", "0", "0", "0", "0", "0", "0"}));
        ASSERT_TRUE(e.ausfuehren({}));
    }
    EXPECT_EQ(zustand.versionsregister().liste().size(), 2u);
}

// pruefungsText formats sizes in MB with one decimal place and a comma: 3 << 20 bytes shows as 3,0
// and 1572864 bytes (1.5 × 2^20) as 1,5. One byte rounds to 0,0, and free space that cannot be
// told also shows as 0,0.
TEST(Versionserstellung, MessagesOfTheChecksAreSharedWithTheConversion) {
    using P = Versionserstellung::Pruefung;
    EXPECT_EQ(Versionserstellung::pruefungsText(P::Ok, 0, 0), "");
    EXPECT_EQ(Versionserstellung::pruefungsText(P::VerzeichnisZuLang, 0, 0),
              "Der Verzeichnisname ist zu lang.\rEr darf höchstens 250 Zeichen haben.");
    EXPECT_EQ(Versionserstellung::pruefungsText(P::ZuVieleSaetze, 0, 0),
              "Die Anzahlen sind zu groß.\rSo viele Datensätze kann eine Datei nicht aufnehmen.");
    EXPECT_EQ(Versionserstellung::pruefungsText(P::ZuWenigPlatz, 3u << 20, 1572864),
              "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: 3,0 MB, frei: 1,5 MB.");
    EXPECT_EQ(Versionserstellung::pruefungsText(P::ZuWenigPlatz, 1, std::nullopt),
              "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: 0,0 MB, frei: 0,0 MB.");
    TSpieldaten z{};
    z.Galaxieanzahl = 2000;
    z.Sonnenanzahl = 2000;
    z.Planetenanzahl = 1;
    // 2000 galaxies with 2000 suns and one planet pass; raising the planets to 1000 exceeds what a
    // file can hold.
    EXPECT_EQ(Versionserstellung::satzzahlenPruefen(z), P::Ok);
    z.Planetenanzahl = 1000;
    EXPECT_EQ(Versionserstellung::satzzahlenPruefen(z), P::ZuVieleSaetze);
    // Zero bytes always fit; the largest 64-bit size never does.
    EXPECT_EQ(Versionserstellung::platzPruefen("/", 0), P::Ok);
    EXPECT_EQ(Versionserstellung::platzPruefen("/", std::numeric_limits<std::uint64_t>::max()),
              P::ZuWenigPlatz);
}

} // namespace
