// The files of a version against its counts: what a complete creation holds, what a
// damaged directory shows, and absurd counts that must stay cheap.

#include "versions/Versionsbestand.h"

#include "store/Datei.h"
#include "support/TempVerzeichnis.h"
#include "support/Versionsdateien.h"
#include "versions/Versionserstellung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace quasaron;
using quasaron::test::DateiSchreiben;
using quasaron::test::TempVerzeichnis;

namespace {

namespace fs = std::filesystem;

using test::Spieldaten;

// The fields a finding is compared by, readable in a failure.
struct Kurz {
    // The defaulted == compares every field, so a finding matches only if its kind, file range,
    // file count and all three sizes agree.
    Bestandsart art;
    std::string datei, bisDatei;
    std::uint64_t dateien, erwartet, ist, rest;
    bool operator==(const Kurz&) const = default;
};
// gtest finds this overload by argument-dependent lookup and uses it to print Kurz values in
// failure messages; art is shown as its integer.
void PrintTo(const Kurz& k, std::ostream* os) {
    *os << "{" << static_cast<int>(k.art) << ", " << k.datei << ", " << k.bisDatei << ", " << k.dateien
        << ", " << k.erwartet << ", " << k.ist << ", " << k.rest << "}";
}
// Keeps the report's order, so the expected lists also check the order of findings.
std::vector<Kurz> Kurzfassung(const Bestandsbericht& b) {
    std::vector<Kurz> k;
    for (const Bestandsbefund& x : b.befunde)
        k.push_back({x.art, x.datei, x.bisDatei, x.dateien, x.erwartet, x.ist, x.rest});
    return k;
}

TEST(Versionsbestand, ACreatedVersionHasEveryFileInTheOrderOfCreation) {
    TempVerzeichnis tmp;
    Programmzustand zustand(tmp.datei("quasaron"));
    const std::string verzeichnis = tmp.mitTrenner() + "SPIEL" + kTrenner;
    Versionserstellung e(zustand, {verzeichnis, "17", "5", "Tarnaker", {"3", "2", "2", "3", "2", "1", "2"}});
    std::vector<std::string> geschrieben;
    // Creation may report the same file several times in a row. Only changes of file name are
    // recorded, and the int argument is ignored.
    ASSERT_TRUE(e.ausfuehren([&](int, const std::string& datei) {
        if (geschrieben.empty() || geschrieben.back() != datei) geschrieben.push_back(datei);
    }));

    const Versionsbestand bestand(e.spieldaten());
    const Bestandsbericht bericht = bestand.pruefen(verzeichnis);
    EXPECT_TRUE(bericht.inOrdnung()) << Kurzfassung(bericht).size();
    EXPECT_EQ(bericht.letzteVorhandene, bestand.muellDatei(2).reihenfolge);

    // Creation reports each file after writing it (the galaxy files once, after GALAXY.REC).
    std::vector<std::string> reihenfolge{"QuasaronDB.INI"};
    for (const Solldatei& s : bestand.dateien())
        if (s.name.rfind("GG", 0) != 0) reihenfolge.push_back(s.name);
    reihenfolge.push_back("MUELL1.REC");
    reihenfolge.push_back("MUELL2.REC");
    EXPECT_EQ(geschrieben, reihenfolge);
    for (const Solldatei& s : bestand.dateien())
        EXPECT_EQ(fs::file_size(verzeichnis + s.name), s.groesse) << s.name;
    // The five galaxy files, written record by record side by side, share their place.
    EXPECT_EQ(bestand.dateien()[1].reihenfolge, bestand.dateien()[5].reihenfolge);
    EXPECT_EQ(bestand.dateien()[1].name, "GGXAN.REC");
    EXPECT_EQ(bestand.dateien()[5].name, "GALAXY.REC");
    // The shared place still comes before the next file's.
    EXPECT_LT(bestand.dateien()[5].reihenfolge, bestand.dateien()[6].reihenfolge);
}

// Each damage on a complete version of 3 players and 4 galaxies, and what the check says.
TEST(Versionsbestand, EachKindOfDamageIsReportedWithItsSizes) {
    // Sizes traced from these counts: SONNE.REC 4 × 2 × 28 = 224, PLANET1.REC 16 records × 224,
    // KONTAKTE.REC 3 × 1111, HST.REC 3 × 200 = 600, SONST.REC 3 × 788, TRUPTYP4.REC 3 × 256 = 768.
    const TSpieldaten z = Spieldaten(3, 4, 2, 2, 1, 1, 1);
    struct Fall {
        const char* name;
        std::function<void(const std::string& v)> schaden;
        std::vector<Kurz> befunde;
    };
    const auto kuerzen = [](const std::string& pfad, std::uintmax_t n) { fs::resize_file(pfad, n); };
    // "Angerissen" appears only with a partial last record, and its rest is the size modulo the
    // record size: 1116 mod 1111 = 5, 300 mod 256 = 44, 12 mod 8 = 4. Lengthening HST.REC to 800,
    // a whole number of 200-byte records, gives no torn finding.
    const Fall faelle[] = {
        {"fehlt",
         [](const std::string& v) { fs::remove(v + "SONNE.REC"); },
         {{Bestandsart::Fehlt, "SONNE.REC", "", 1, 4 * 2 * 28, 0, 0}}},
        {"Verzeichnis statt Datei",
         [](const std::string& v) {
             fs::remove(v + "PLANET1.REC");
             fs::create_directory(v + "PLANET1.REC");
         },
         {{Bestandsart::KeineDatei, "PLANET1.REC", "", 1, 16 * 224, 0, 0}}},
        {"Pipe statt Datei",
         [](const std::string& v) {
             fs::remove(v + "KOMET.REC");
             ::mkfifo((v + "KOMET.REC").c_str(), 0600);
         },
         {{Bestandsart::KeineDatei, "KOMET.REC", "", 1, 28000, 0, 0}}},
        {"kürzer und angerissen",
         [&](const std::string& v) { kuerzen(v + "KONTAKTE.REC", 1111 + 5); },
         {{Bestandsart::Kuerzer, "KONTAKTE.REC", "", 1, 3333, 1116, 0},
          {Bestandsart::Angerissen, "KONTAKTE.REC", "", 1, 3333, 1116, 5}}},
        {"länger",
         [&](const std::string& v) { kuerzen(v + "HST.REC", 800); },
         {{Bestandsart::Laenger, "HST.REC", "", 1, 600, 800, 0}}},
        {"Truppentypen",
         [&](const std::string& v) { kuerzen(v + "TRUPTYP4.REC", 300); },
         {{Bestandsart::Kuerzer, "TRUPTYP4.REC", "", 1, 768, 300, 0},
          {Bestandsart::Angerissen, "TRUPTYP4.REC", "", 1, 768, 300, 44}}},
        {"Weltraummüll fehlt in Bereichen",
         [&](const std::string& v) {
             // MUELL2 and MUELL3, missing side by side, form one finding that spans both, with a
             // file count of 2.
             fs::remove(v + "MUELL2.REC");
             fs::remove(v + "MUELL3.REC");
             kuerzen(v + "MUELL4.REC", 12);
         },
         {{Bestandsart::Fehlt, "MUELL2.REC", "MUELL3.REC", 2, 500000, 0, 0},
          {Bestandsart::Kuerzer, "MUELL4.REC", "", 1, 500000, 12, 0},
          {Bestandsart::Angerissen, "MUELL4.REC", "", 1, 500000, 12, 4}}},
        {"Minen",
         [](const std::string& v) {
             // Mine files have no target size, so erwartet is 0. Only a partial 16-byte record is
             // reported: 20 leaves 4 and 17 leaves 1, while 32 gives no finding.
             DateiSchreiben(v + "WR_MINE1.REC", std::vector<std::uint8_t>(20, 1));
             DateiSchreiben(v + "WR_MINE2.REC", std::vector<std::uint8_t>(32, 1));
             DateiSchreiben(v + "WR_MINE10.REC", std::vector<std::uint8_t>(17, 1));
         },
         {{Bestandsart::MinenAngerissen, "WR_MINE1.REC", "", 1, 0, 20, 4},
          {Bestandsart::MinenAngerissen, "WR_MINE10.REC", "", 1, 0, 17, 1}}},
        {"Reste",
         [](const std::string& v) {
             // Only temporary files of expected version files count. MUELL5 belongs to no galaxy
             // of four, and neither QuasaronDB.TMP nor notizen.tmp is reported.
             DateiSchreiben(v + "PLANET2.REC.tmp", std::vector<std::uint8_t>(7, 1));
             DateiSchreiben(v + "MUELL3.REC.tmp", std::vector<std::uint8_t>(9, 1));
             DateiSchreiben(v + "MUELL5.REC.tmp", std::vector<std::uint8_t>(9, 1)); // no galaxy 5
             DateiSchreiben(v + "QuasaronDB.TMP", std::vector<std::uint8_t>(9, 1));
             DateiSchreiben(v + "notizen.tmp", std::vector<std::uint8_t>(9, 1));
         },
         {{Bestandsart::TempRest, "MUELL3.REC.tmp", "", 1, 0, 9, 0},
          {Bestandsart::TempRest, "PLANET2.REC.tmp", "", 1, 0, 7, 0}}},
        {"Verweis auf eine Datei zählt als diese",
         [](const std::string& v) {
             // A link to a real file counts as that file and gives no finding. A dangling
             // SONST.REC counts as missing, and a dangling temporary link is a leftover of size 0.
             fs::rename(v + "SPIOWERT.REC", v + "echt");
             fs::create_symlink(v + "echt", v + "SPIOWERT.REC");
             fs::create_symlink(v + "weg", v + "SONST.REC.tmp");
             fs::remove(v + "SONST.REC");
             fs::create_symlink(v + "weg", v + "SONST.REC");
         },
         {{Bestandsart::Fehlt, "SONST.REC", "", 1, 3 * 788, 0, 0},
          {Bestandsart::TempRest, "SONST.REC.tmp", "", 1, 0, 0, 0}}},
    };
    for (const Fall& f : faelle) {
        TempVerzeichnis tmp;
        const std::string v = tmp.mitTrenner();
        test::VersionsdateienSchreiben(v, z);
        f.schaden(v);
        EXPECT_EQ(Kurzfassung(Versionsbestand(z).pruefen(v)), f.befunde) << f.name;
    }
}

TEST(Versionsbestand, MissingOrShorterIsTheSelectionsShare) {
    TempVerzeichnis tmp;
    const TSpieldaten z = Spieldaten(2, 2, 1, 1, 1, 1, 1);
    test::VersionsdateienSchreiben(tmp.mitTrenner(), z);
    fs::remove(tmp.datei("MUELL2.REC"));
    fs::resize_file(tmp.datei("SONST.REC"), 800);
    fs::resize_file(tmp.datei("HST.REC"), 1010);
    const Bestandsbericht b = Versionsbestand(z).pruefen(tmp.mitTrenner());
    std::vector<std::string> namen;
    for (const Bestandsbefund& x : b.fehlendOderKuerzer())
        namen.push_back(x.datei);
    // Only Fehlt and Kuerzer findings are kept: SONST.REC is 800 of 2 × 788 bytes.
    EXPECT_EQ(namen, (std::vector<std::string>{"SONST.REC", "MUELL2.REC"}));
    // SONST.REC torn (800 mod 788 = 12), HST.REC longer and torn (1010 mod 200 = 10), and
    // MUELL2.REC missing make five.
    EXPECT_EQ(b.befunde.size(), 5u); // and SONST.REC torn, HST.REC longer and torn
}

// A billion galaxies: no billion entries. The check reads the directory once and
// reports the missing space-junk files as ranges around those present.
TEST(Versionsbestand, AbsurdCountsStayCheap) {
    TempVerzeichnis tmp;
    // With 1,000,000,000 galaxies there are as many junk files. The check must still finish within
    // five seconds and with fewer than 60 findings.
    const TSpieldaten z = Spieldaten(2147483647, 1000000000, 1000000000, 1000000000, 2147483647, 1, 1);
    DateiSchreiben(tmp.datei("MUELL7.REC"), std::vector<std::uint8_t>(8, 0));
    const auto start = std::chrono::steady_clock::now();
    const Versionsbestand bestand(z);
    const Bestandsbericht b = bestand.pruefen(tmp.mitTrenner());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(bestand.muellDateien(), 1000000000);
    ASSERT_LT(b.befunde.size(), 60u);
    const std::vector<Kurz> alle = Kurzfassung(b);
    const std::vector<Kurz> muell(alle.end() - 3, alle.end());
    // The one present file splits the range: MUELL1 to MUELL6 missing (6), MUELL7 shorter with
    // rest 0 since 8 bytes is one whole record, and MUELL8 onward missing, 1,000,000,000 − 7 =
    // 999,999,993 files.
    EXPECT_EQ(muell, (std::vector<Kurz>{{Bestandsart::Fehlt, "MUELL1.REC", "MUELL6.REC", 6, 500000, 0, 0},
                                        {Bestandsart::Kuerzer, "MUELL7.REC", "", 1, 500000, 8, 0},
                                        {Bestandsart::Fehlt, "MUELL8.REC", "MUELL1000000000.REC", 999999993,
                                         500000, 0, 0}}));
    // Sizes saturate instead of wrapping.
    EXPECT_EQ(bestand.dateien()[8].name, "PLANET1.REC");
    // 10^27 planet records × 224 bytes exceed 64 bits, so the size is held at the maximum rather
    // than wrapping to a small value.
    EXPECT_EQ(bestand.dateien()[8].groesse, std::numeric_limits<std::uint64_t>::max());
}

TEST(Versionsbestand, ADirectoryThatIsNoneIsAnError) {
    TempVerzeichnis tmp;
    const Versionsbestand bestand(Spieldaten(1, 1, 1, 1, 1, 1, 1));
    // A missing directory and an empty path both set fehler and give no findings.
    for (const std::string& v : {tmp.mitTrenner() + "fehlt/", std::string()}) {
        const Bestandsbericht b = bestand.pruefen(v);
        EXPECT_TRUE(b.fehler) << v;
        EXPECT_TRUE(b.befunde.empty());
    }
}

} // namespace
