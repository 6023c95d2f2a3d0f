// What the selection makes of a version's files: a creation killed halfway is completed
// to exactly what a whole creation writes; damaged counts are refused, naming the count.

#include "versions/Versionsergaenzung.h"

#include "store/Datei.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"
#include "support/Versionsdateien.h"
#include "versions/Versionserstellung.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quasaron;
using quasaron::test::DateiBytes;
using quasaron::test::DateiSchreiben;
using quasaron::test::TempVerzeichnis;

namespace {

namespace fs = std::filesystem;
using Inhalt = std::map<std::string, std::vector<std::uint8_t>>;

const std::array<std::string, 7> kAnzahlen = {"3", "2", "2", "3", "2", "1", "2"};

Inhalt Dateien(const std::string& verzeichnis) {
    Inhalt m;
    for (const auto& e : fs::directory_iterator(verzeichnis))
        m[e.path().filename().string()] = DateiBytes(e.path().string());
    return m;
}

class VersionsergaenzungTest : public ::testing::Test {
protected:
    // A creation that ran to its end, for comparison, and the counts it wrote.
    void SetUp() override {
        Programmzustand z(tmp.datei("quasaron"));
        Versionserstellung e(z, {ganz, "17", "5", "Tarnaker", kAnzahlen});
        ASSERT_TRUE(e.ausfuehren({}));
        zaehler = e.spieldaten();
    }

    TempVerzeichnis tmp;
    std::string ganz = tmp.mitTrenner() + "GANZ" + kTrenner;
    std::string halb = tmp.mitTrenner() + "HALB" + kTrenner;
    TSpieldaten zaehler{};
};

// Creation killed between two files, and while it writes one (the file-size limit of the
// process ends it in the middle of MUELL1.REC): completed, the directory holds what a
// whole creation writes, byte for byte.
TEST_F(VersionsergaenzungTest, ACreationKilledHalfwayIsCompletedToAWholeOne) {
    struct Fall {
        const char* nachDatei; // killed once this file is written; nullptr: by the size limit
        const char* erstesFehlend;
    };
    const Fall faelle[] = {
        {"GAMEDATA.REC", "GGXAN.REC"}, {"PLANET1.REC", "PLANET2.REC"}, {"TRUPTYP3.REC", "TRUPTYP4.REC"},
        {"TERROR.REC", "MUELL1.REC"},  {nullptr, "MUELL2.REC"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nachDatei ? f.nachDatei : "Größengrenze");
        fs::remove_all(halb);
        const int kind =
            test::ImKindprozess(f.nachDatei ? test::Kindvorgaben{} : test::VolleFestplatte(300000), [&] {
                std::signal(SIGXFSZ, SIG_DFL); // a write beyond the limit kills, as a kill would
                Programmzustand z(tmp.datei("quasaron"));
                Versionserstellung e(z, {halb, "17", "5", "Tarnaker", kAnzahlen});
                e.ausfuehren([&](int, const std::string& datei) {
                    if (f.nachDatei && datei == f.nachDatei) _exit(42);
                });
                return 0;
            });
        EXPECT_NE(kind, 0);
        ASSERT_TRUE(fs::exists(halb + "GAMEDATA.REC"));

        const Dateilage lage = VersionsdateienPruefen(halb, zaehler);
        ASSERT_EQ(lage.art, Dateilage::Art::Unvollstaendig) << lage.text;
        ASSERT_FALSE(lage.ergaenzen.empty());
        bool genannt = false;
        for (const Bestandsbefund& b : lage.ergaenzen)
            genannt = genannt || b.datei == f.erstesFehlend;
        EXPECT_TRUE(genannt) << lage.text;
        EXPECT_NE(lage.text.find("Die Version ist unvollständig"), std::string::npos) << lage.text;
        EXPECT_NE(lage.text.find(f.erstesFehlend), std::string::npos) << lage.text;
        EXPECT_GT(lage.benoetigt, 0u);

        ASSERT_TRUE(VersionErgaenzen(halb, zaehler, lage.ergaenzen).ok());
        EXPECT_EQ(Dateien(halb), Dateien(ganz));
        EXPECT_EQ(VersionsdateienPruefen(halb, zaehler).art, Dateilage::Art::InOrdnung);
    }
}

// Completing keeps every byte a file has, a torn record's surviving bytes included, and
// fills the rest as creation does (troop-type records hold their name).
TEST_F(VersionsergaenzungTest, CompletingKeepsWhatTheFilesHold) {
    test::VersionsdateienSchreiben(halb, zaehler);
    std::vector<std::uint8_t> kontakte(1111 + 100, 0x5A);
    DateiSchreiben(halb + "KONTAKTE.REC", kontakte);
    std::vector<std::uint8_t> truppen(256 + 4, 0x66);
    DateiSchreiben(halb + "TRUPTYP2.REC", truppen);
    fs::remove(halb + "TERROR.REC");

    const Dateilage lage = VersionsdateienPruefen(halb, zaehler);
    ASSERT_EQ(lage.art, Dateilage::Art::Unvollstaendig) << lage.text;
    EXPECT_EQ(lage.benoetigt, (3u * 1111 - 1211) + (3u * 256 - 260) + 48000u);
    EXPECT_NE(lage.text.find("Es fehlt eine Datei: TERROR.REC."), std::string::npos) << lage.text;
    EXPECT_NE(
        lage.text.find("Zu kurz sind KONTAKTE.REC (1.211 statt 3.333 Bytes), TRUPTYP2.REC (260 statt 768 "
                       "Bytes)."),
        std::string::npos)
        << lage.text;
    ASSERT_TRUE(VersionErgaenzen(halb, zaehler, lage.ergaenzen).ok());

    std::vector<std::uint8_t> k = kontakte;
    k.resize(3 * 1111, 0);
    EXPECT_EQ(DateiBytes(halb + "KONTAKTE.REC"), k);
    const std::vector<std::uint8_t> name = DateiBytes(ganz + "TRUPTYP2.REC");
    std::vector<std::uint8_t> t = truppen;
    t.insert(t.end(), name.begin() + 260, name.end());
    EXPECT_EQ(DateiBytes(halb + "TRUPTYP2.REC"), t);
    EXPECT_EQ(DateiBytes(halb + "TERROR.REC"), DateiBytes(ganz + "TERROR.REC"));
    EXPECT_EQ(test::Dateinamen(halb), test::Dateinamen(ganz));
}

// Counts that the files contradict are refused, naming the count; nothing is written.
TEST_F(VersionsergaenzungTest, DamagedCountsAreRefusedNamingTheCount) {
    struct Fall {
        std::function<void(TSpieldaten&)> schaden;
        std::string text;
    };
    const Fall faelle[] = {
        {[](TSpieldaten& z) { z.Spieleranzahl = 10000000; },
         "Die Spieldaten der Version passen nicht zu ihren Dateien: Nach der Spieleranzahl 10.000.000 müsste "
         "GSCHIRM.REC 80.000.000 Bytes haben, es sind 24.\rDie Spieldaten (GAMEDATA.REC) sind vermutlich "
         "beschädigt; die Version kann nicht ausgewählt werden."},
        {[](TSpieldaten& z) { z.Spieleranzahl = 1000000000; }, "Nach der Spieleranzahl 1.000.000.000 müsste"},
        {[](TSpieldaten& z) { z.Planetenanzahl = 50; },
         "Nach der Planetenanzahl 50 müsste PLANET1.REC 44.800 Bytes haben, es sind 2.688."},
        {[](TSpieldaten& z) {
             z.Konstruktionsanzahl = 1000;
             z.Sonnenanzahl = 7;
         },
         "Nach der Sonnenanzahl 7 müsste SONNE.REC 392 Bytes haben, es sind 112; nach der "
         "Konstruktionsanzahl "
         "1.000 müsste KONST.REC 588.000 Bytes haben, es sind 1.176.\r"},
        {[](TSpieldaten& z) { z.Spieleranzahl = 2147483647; },
         "Die Spieldaten der Version sind beschädigt: Mit der Spieleranzahl 2.147.483.647 hätte GSCHIRM.REC "
         "4.294.967.294 Datensätze, mehr als eine Datei fassen kann (2.147.483.647).\rDie Version kann nicht "
         "ausgewählt werden."},
        {[](TSpieldaten& z) { z.Galaxieanzahl = 1000000000; },
         "Mit der Galaxieanzahl 1.000.000.000 hätte GSCHIRM.REC 3.000.000.000 Datensätze"},
        {[](TSpieldaten& z) {
             z.Spieleranzahl = 100000;
             z.Galaxieanzahl = 100000;
         },
         "Mit der Spieleranzahl 100.000 und der Galaxieanzahl 100.000 hätte GSCHIRM.REC 10.000.000.000 "
         "Datensätze"},
    };
    for (const Fall& f : faelle) {
        TSpieldaten z = zaehler;
        f.schaden(z);
        test::SpieldatenSchreiben(ganz, z);
        const Inhalt vorher = Dateien(ganz);
        const Dateilage lage = VersionsdateienPruefen(ganz, z);
        EXPECT_EQ(lage.art, Dateilage::Art::Beschaedigt) << f.text;
        EXPECT_NE(lage.text.find(f.text), std::string::npos) << lage.text;
        EXPECT_TRUE(lage.ergaenzen.empty());
        EXPECT_EQ(Dateien(ganz), vorher);
    }
}

// A short file whose counts other files confirm is a damaged file, not damaged counts:
// it is offered for completion; so are counts made smaller (the files are longer).
TEST_F(VersionsergaenzungTest, AShortFileWithConfirmedCountsIsCompleted) {
    fs::resize_file(ganz + "SONST.REC", 788);
    Dateilage lage = VersionsdateienPruefen(ganz, zaehler);
    EXPECT_EQ(lage.art, Dateilage::Art::Unvollstaendig) << lage.text;
    ASSERT_EQ(lage.ergaenzen.size(), 1u);
    EXPECT_EQ(lage.ergaenzen[0].datei, "SONST.REC");

    TSpieldaten kleiner = zaehler;
    kleiner.Spieleranzahl = 1;
    EXPECT_EQ(VersionsdateienPruefen(ganz, kleiner).art, Dateilage::Art::InOrdnung);
}

TEST(PlatzReicht, ATenthOfTheFreeSpaceStaysFree) {
    constexpr std::uint64_t kGB = std::uint64_t{1} << 30;
    const struct {
        std::uint64_t benoetigt;
        std::optional<std::uint64_t> frei;
        bool reicht;
    } faelle[] = {
        {96 * kGB, 100 * kGB, false}, // the damaged count that took 96 % of the disk
        {90 * kGB, 100 * kGB, true},
        {91 * kGB, 100 * kGB, false},
        {0, 0, true},
        {1, 0, false},
        {1000, 1111, true},
        {1001, 1111, false},
        {~std::uint64_t{0}, 100 * kGB, false},
        {~std::uint64_t{0}, std::nullopt, true}, // cannot be told
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PlatzReicht(f.benoetigt, f.frei), f.reicht) << f.benoetigt;
}

} // namespace
