// pruefen on versions of 3 players, 2 galaxies, 2 suns and 3 planets, each damaged in
// one way: one line per problem, naming the file with its expected and actual size.

#include "daten/Bestandspruefung.h"
#include "Datenhilfen.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;

TEST(Bestandspruefung, OneLinePerProblem) {
    // The same counts build the version in every case, so the untouched case has no findings and
    // each kind of damage shows on its own.
    const TSpieldaten zaehler = test::Spieldaten(3, 2, 2, 3, 1, 1, 2);
    const struct {
        const char* was;
        std::function<void(const std::string&)> machen;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"vollständig", [](const std::string&) {}, {}},
        {"angerissen",
         [](const std::string& v) {
             // PLANET1.REC should hold 2,688 bytes, 12 records of 224 (2 galaxies × 2 suns × 3
             // planets). Writing 100 bytes at offset 2,688 gives 2,788 bytes, which is reported
             // twice: once as too long and once as a torn record after the twelfth.
             test::BytesSchreiben(v + "PLANET1.REC", 2688, std::vector<std::uint8_t>(100, 7));
         },
         {"PLANET1.REC ist zu lang: 2.788 Bytes, erwartet 2.688 Bytes.",
          "PLANET1.REC endet mit einem angerissenen Datensatz: 100 Bytes hinter dem letzten ganzen Datensatz "
          "zu 224 "
          "Bytes (2.788 Bytes, erwartet 2.688 Bytes)."}},
        {"zu kurz",
         [](const std::string& v) { fs::resize_file(v + "SONST.REC", 788); },
         {"SONST.REC ist zu kurz: 788 Bytes, erwartet 2.364 Bytes."}},
        {"fehlt",
         [](const std::string& v) { fs::remove(v + "PLANET2.REC"); },
         {"PLANET2.REC fehlt: erwartet 528 Bytes."}},
        {"alle MUELL fehlen",
         [](const std::string& v) {
             // With every MUELL file gone, the findings collapse into one line giving the range
             // and the count, not one line per file.
             fs::remove(v + "MUELL1.REC");
             fs::remove(v + "MUELL2.REC");
         },
         {"MUELL1.REC bis MUELL2.REC fehlen: 2 Dateien, erwartet je 500.000 Bytes."}},
        {"Verzeichnis",
         [](const std::string& v) {
             fs::remove(v + "KOMET.REC");
             // A folder under a record file's name is reported by its kind, together with the size
             // the file should have.
             fs::create_directory(v + "KOMET.REC");
         },
         {"KOMET.REC ist keine gewöhnliche Datei, sondern ein Verzeichnis: erwartet eine Datei von 28.000 "
          "Bytes."}},
        {"Reste",
         [](const std::string& v) {
             // Leftover .tmp files of record files are expected MUELL2 first, then PLANET1.
             // notiz.tmp matches no record file and is not reported.
             test::DateiSchreiben(v + "PLANET1.REC.tmp", std::string(10, 'x'));
             test::DateiSchreiben(v + "MUELL2.REC.tmp", std::string(1, 'x'));
             test::DateiSchreiben(v + "notiz.tmp", std::string(3, 'x')); // not a file of the version
         },
         {"MUELL2.REC.tmp ist eine vorläufige Datei, die eine abgebrochene Ersetzung zurückgelassen hat (1 "
          "Byte).",
          "PLANET1.REC.tmp ist eine vorläufige Datei, die eine abgebrochene Ersetzung zurückgelassen hat (10 "
          "Bytes)."}},
        {"Minen angerissen",
         [](const std::string& v) {
             // At 16 bytes, WR_MINE1.REC is one whole entry and passes. At 37 bytes, WR_MINE2.REC
             // is two entries of 16 plus 5 bytes over.
             test::DateiSchreiben(v + "WR_MINE1.REC", std::vector<std::uint8_t>(16));
             test::DateiSchreiben(v + "WR_MINE2.REC", std::vector<std::uint8_t>(37));
         },
         {"WR_MINE2.REC ist keine ganze Zahl von Einträgen zu 16 Bytes: 5 Bytes hinter dem letzten Eintrag "
          "(37 "
          "Bytes)."}},
        {"keine Spieldaten",
         [](const std::string& v) { fs::remove(v + "GAMEDATA.REC"); },
         {"Die Spieldaten „{v}GAMEDATA.REC“ können nicht gelesen werden. Die Datei oder das Verzeichnis gibt "
          "es "
          "nicht."}},
        {"Spieldaten angerissen",
         [](const std::string& v) { fs::resize_file(v + "GAMEDATA.REC", 20); },
         {"Die Spieldaten „{v}GAMEDATA.REC“ können nicht gelesen werden. Die Datei hat 20 Bytes, die "
          "Spieldaten "
          "brauchen 28."}},
        {"eine Milliarde Galaxien",
         [](const std::string& v) {
             // 3 players × 1,000,000,000 galaxies give 3,000,000,000 GSCHIRM.REC records, past
             // 2,147,483,647. The counts are therefore refused rather than used for size checks.
             test::SpieldatenSchreiben(v, test::Spieldaten(3, 1000000000, 2, 3, 1, 1, 2));
         },
         {"GAMEDATA.REC: Die Spieldaten der Version sind beschädigt: Mit der Spieleranzahl 3 und der "
          "Galaxieanzahl "
          "1.000.000.000 hätte GSCHIRM.REC 3.000.000.000 Datensätze, mehr als eine Datei fassen kann "
          "(2.147.483.647). "
          "Die Version kann nicht ausgewählt werden."}},
        {"negative Anzahlen",
         [](const std::string& v) {
             // Each negative count gets its own line and no size finding follows, yet the leftover
             // .tmp file is still reported.
             test::SpieldatenSchreiben(v, test::Spieldaten(-3, 2, 2, 3, 1, -1, 2));
             test::DateiSchreiben(v + "PLANET1.REC.tmp", std::string(2, 'x'));
         },
         {"GAMEDATA.REC: Die Spieleranzahl ist -3, sie muss mindestens 1 sein.",
          "GAMEDATA.REC: Die Satellitenanzahl ist -1, sie muss mindestens 0 sein.",
          "PLANET1.REC.tmp ist eine vorläufige Datei, die eine abgebrochene Ersetzung zurückgelassen hat (2 "
          "Bytes)."}},
    };
    for (const auto& f : faelle) {
        // A fresh folder per case keeps each case's damage from reaching the next.
        test::TempVerzeichnis t;
        const std::string v = t.mitTrenner();
        test::VersionsdateienSchreiben(v, zaehler);
        f.machen(v);
        // BestandPruefen itself succeeds in every case, including missing or torn game data.
        // Problems come back as lines in its result, never as its own failure.
        const auto zeilen = BestandPruefen(v);
        ASSERT_TRUE(zeilen.ok()) << f.was << ": " << zeilen.grund();
        std::vector<std::string> erwartet;
        for (std::string z : f.zeilen) {
            // Only the first {v} in an expected line is replaced, by the folder path with its
            // trailing separator.
            if (const auto p = z.find("{v}"); p != std::string::npos) z.replace(p, 3, v);
            erwartet.push_back(z);
        }
        EXPECT_EQ(zeilen.wert(), erwartet) << f.was;
    }
}

// Counts that the files contradict: the planets are all short, no whole file confirms
// the planet count, and they are not the last files a killed creation wrote.
TEST(Bestandspruefung, CountsTheFilesContradict) {
    test::TempVerzeichnis t;
    const std::string v = t.mitTrenner();
    // The files are written for 3 planets; then only the game data are rewritten to claim 30.
    test::VersionsdateienSchreiben(v, test::Spieldaten(3, 2, 2, 3, 1, 1, 2));
    test::SpieldatenSchreiben(v, test::Spieldaten(3, 2, 2, 30, 1, 1, 2));
    const auto zeilen = BestandPruefen(v);
    ASSERT_TRUE(zeilen.ok()) << zeilen.grund();
    // Expected: one line on the contradiction, then one too-short line for each planet file.
    ASSERT_EQ(zeilen.wert().size(), 3u);
    // 30 planets give 2 × 2 × 30 = 120 records of 224 bytes, 26,880 bytes, against the 2,688
    // present.
    EXPECT_EQ(zeilen.wert()[0], "GAMEDATA.REC: Die Spieldaten der Version passen nicht zu ihren Dateien: "
                                "Nach der Planetenanzahl 30 müsste "
                                "PLANET1.REC 26.880 Bytes haben, es sind 2.688. Die Spieldaten "
                                "(GAMEDATA.REC) sind vermutlich beschädigt; "
                                "die Version kann nicht ausgewählt werden.");
    EXPECT_EQ(zeilen.wert()[1], "PLANET1.REC ist zu kurz: 2.688 Bytes, erwartet 26.880 Bytes.");
    // PLANET2.REC scales the same way with 44-byte records: 12 records give 528 bytes, 120 would
    // give 5,280.
    EXPECT_EQ(zeilen.wert()[2], "PLANET2.REC ist zu kurz: 528 Bytes, erwartet 5.280 Bytes.");
}

} // namespace
} // namespace quasaron
