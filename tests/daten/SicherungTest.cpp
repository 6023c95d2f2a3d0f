// Backups of a version folder: whole copies under a name of their second, never
// overwritten, and an interrupted copy that never counts as a backup.

#include "daten/Sicherung.h"
#include "Datenhilfen.h"
#include "support/Kindprozess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::Dateinamen;
using test::TempVerzeichnis;

// 2026-12-13 18:05:00 local time.
std::time_t Zeitpunkt(int sekunde = 0) {
    // Builds the time from local fields; the stamp that anlegen puts in folder names is expected
    // to show these same fields, down to the seconds passed in.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = 18;
    t.tm_min = 5;
    t.tm_sec = sekunde;
    // Setting -1 lets mktime work out daylight saving by itself; a fixed 0 or 1 could move the
    // hour by one in the other season and change every expected folder name.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class SicherungTest : public ::testing::Test {
protected:
    // Each test gets a fresh version folder filled with saat 5; the backup folder beside it is not
    // created here.
    void SetUp() override { test::VersionsordnerAnlegen(version, 5); }

    TempVerzeichnis t;
    // t is declared first, so it is built before version and ordner call t.datei.
    const std::string version = t.datei("spiel17");
    // The trailing "/" matches the paths that anlegen and neueste return, so the tests can build
    // expected names by concatenation.
    const std::string ordner = t.datei("spiel17.sicherung") + "/";
};

TEST_F(SicherungTest, CopiesEveryFileByteForByteBesideTheVersionFolder) {
    EXPECT_EQ(Sicherung::ordnerNeben(version + "/"), ordner);
    EXPECT_EQ(Sicherung::ordnerNeben(version), ordner);

    const auto pfad = Sicherung::anlegen(version + "/", Sicherung::ordnerNeben(version), Zeitpunkt());
    ASSERT_TRUE(pfad.ok()) << pfad.grund();
    EXPECT_EQ(pfad.wert(), ordner + "2026-12-13_18-05-00/");
    // Baum compares every relative path with its bytes, so a missing empty file, a missing
    // subfolder or a short copy of the 70000-byte MUELL1.REC fails here.
    EXPECT_EQ(Baum(pfad.wert()), Baum(version));
    EXPECT_EQ(Dateinamen(ordner), std::vector<std::string>{"2026-12-13_18-05-00"});
    EXPECT_EQ(Sicherung::neuesteDerVersion(version), pfad.wert());
}

TEST_F(SicherungTest, BackupsOfOneSecondGetNamesOfTheirOwnAndNeverReplaceOne) {
    const auto erste = Sicherung::anlegen(version, ordner, Zeitpunkt());
    ASSERT_TRUE(erste.ok()) << erste.grund();
    // The version changes between backups, so the check on the first backup's PLANET1.REC shows
    // that the later runs did not overwrite it.
    test::DateiSchreiben(version + "/PLANET1.REC", test::Muster(96 * 224, 99)); // the version changes
    const auto zweite = Sicherung::anlegen(version, ordner, Zeitpunkt());
    ASSERT_TRUE(zweite.ok()) << zweite.grund();
    // Someone's folder under the next name stays as it is.
    fs::create_directory(ordner + "2026-12-13_18-05-00_3");
    test::DateiSchreiben(ordner + "2026-12-13_18-05-00_3/fremd.txt", std::string("bleibt"));
    // Three runs in one second: the first gets the plain stamp and the second gets _2; the third
    // skips _3, which a foreign folder holds, and gets _4.
    const auto dritte = Sicherung::anlegen(version, ordner, Zeitpunkt());
    ASSERT_TRUE(dritte.ok()) << dritte.grund();

    EXPECT_EQ(erste.wert(), ordner + "2026-12-13_18-05-00/");
    EXPECT_EQ(zweite.wert(), ordner + "2026-12-13_18-05-00_2/");
    EXPECT_EQ(dritte.wert(), ordner + "2026-12-13_18-05-00_4/");
    EXPECT_EQ(test::DateiText(erste.wert() + "PLANET1.REC"), test::Muster(2 * 3 * 4 * 224, 5));
    EXPECT_EQ(Baum(zweite.wert()), Baum(version));
    EXPECT_EQ(Baum(ordner + "2026-12-13_18-05-00_3"),
              (std::map<std::string, std::string>{{"fremd.txt", "bleibt"}}));
    EXPECT_EQ(Sicherung::neueste(ordner), dritte.wert());
}

TEST_F(SicherungTest, TheNewestIsTheLatestStampOfAFinishedBackup) {
    // neueste compares stamps first and counters as numbers: _10 beats _2, and a name from the
    // second before loses despite its counter 99.
    for (const char* n :
         {"2026-12-13_18-05-00", "2026-12-13_18-05-00_2", "2026-12-13_18-05-00_10", "2026-12-13_18-04-59_99",
          // none of these is a finished backup
          "2026-12-14_09-00-00.tmp", "2026-12-14_09-00-00_01", "2026-12-14_09-00-00_1",
          "2026-12-14_09-00-00x", "2026-12-14 09-00-00", "notizen"})
        fs::create_directories(ordner + n);
    // A plain file is skipped even though its name is a well-formed stamp.
    test::DateiSchreiben(ordner + "2099-01-01_00-00-00", std::string("eine Datei"));
    EXPECT_EQ(Sicherung::neueste(ordner), ordner + "2026-12-13_18-05-00_10/");
    // A folder with no backups in it, or one that does not exist, gives nullopt rather than an
    // error.
    EXPECT_EQ(Sicherung::neueste(ordner + "2026-12-14_09-00-00.tmp"), std::nullopt);
    EXPECT_EQ(Sicherung::neueste(t.datei("fehlt")), std::nullopt);

    const struct {
        const char* name;
        std::optional<Sicherung::Stempel> stempel;
    } faelle[] = {
        {"2026-12-13_18-05-00", Sicherung::Stempel{"2026-12-13_18-05-00", 1}},
        {"2026-12-13_18-05-00_2", Sicherung::Stempel{"2026-12-13_18-05-00", 2}},
        {"2026-12-13_18-05-00_9999", Sicherung::Stempel{"2026-12-13_18-05-00", 9999}},
        {"2026-12-13_18-05-00_1", std::nullopt},
        {"2026-12-13_18-05-00_", std::nullopt},
        {"2026-12-13_18-05-00.tmp", std::nullopt},
        {"2026-12-13_18-05-00_2.tmp", std::nullopt},
        {"2026-12-13_18-05", std::nullopt},
        {"2026-12-1a_18-05-00", std::nullopt},
    };
    // A bare stamp means counter 1, so an explicit _1, an empty suffix or any .tmp name gives no
    // stamp; this is why one backup cannot have two names.
    for (const auto& f : faelle)
        EXPECT_EQ(Sicherung::stempel(f.name), f.stempel) << f.name;
}

TEST_F(SicherungTest, ACopyKilledHalfwayLeavesNoBackupThatCounts) {
    const auto frueher = Sicherung::anlegen(version, ordner, Zeitpunkt(0));
    ASSERT_TRUE(frueher.ok()) << frueher.grund();
    // Killed by the file-size limit in the middle of MUELL1.REC.
    const int kind = test::ImKindprozess(test::VolleFestplatte(50000), [&] {
        // With SIGXFSZ at its default action, a write past the size limit kills the child rather
        // than failing, which is how a copy stopped halfway is simulated.
        std::signal(SIGXFSZ, SIG_DFL);
        Sicherung::anlegen(version, ordner, Zeitpunkt(1));
        return 0;
    });
    EXPECT_EQ(kind, -1); // did not end by itself
    // Only the .tmp folder of the killed run is left, and it holds fewer entries than the version.
    EXPECT_EQ(Dateinamen(ordner),
              (std::vector<std::string>{"2026-12-13_18-05-00", "2026-12-13_18-05-01.tmp"}));
    EXPECT_LT(Baum(ordner + "2026-12-13_18-05-01.tmp").size(), Baum(version).size());
    EXPECT_EQ(Sicherung::neueste(ordner), frueher.wert());

    // The next run takes the next name and counts.
    const auto spaeter = Sicherung::anlegen(version, ordner, Zeitpunkt(1));
    ASSERT_TRUE(spaeter.ok()) << spaeter.grund();
    // The leftover .tmp still takes counter 1 for that second, so the new backup gets _2 and
    // becomes the newest.
    EXPECT_EQ(spaeter.wert(), ordner + "2026-12-13_18-05-01_2/");
    EXPECT_EQ(Sicherung::neueste(ordner), spaeter.wert());
}

TEST_F(SicherungTest, AFailedCopyLeavesNothingBehind) {
    const int kind = test::ImKindprozess(test::VolleFestplatte(50000), [&] {
        // The child returns 0 only if anlegen failed and its reason names MUELL1.REC, the only
        // file over the 50000-byte limit, and says it was not written.
        const auto r = Sicherung::anlegen(version, ordner, Zeitpunkt());
        if (r.ok()) return 1;
        if (r.grund().find("MUELL1.REC") == std::string::npos) return 2;
        if (r.grund().find("nicht geschrieben") == std::string::npos) return 3;
        return 0;
    });
    EXPECT_EQ(kind, 0);
    // The backup folder did not exist before this run, so the failed run removes it again.
    EXPECT_FALSE(fs::exists(ordner)); // made by this run, so removed again

    fs::create_directory(ordner);
    test::ImKindprozess(test::VolleFestplatte(50000),
                        [&] { return Sicherung::anlegen(version, ordner, 0).ok(); });
    // When the folder already existed it is kept, but no partial or .tmp entry may remain in it.
    EXPECT_TRUE(Dateinamen(ordner).empty());
}

TEST_F(SicherungTest, RefusedBeforeAnythingIsWritten) {
    const std::string pipe = t.datei("rohr") + "/ROHR.REC";
    fs::create_directory(t.datei("rohr"));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(t.datei("ordner/PLANET2.REC"));
    test::DateiSchreiben(t.datei("ordner/GAMEDATA.REC"), std::string(28, '\0'));
    test::DateiSchreiben(t.datei("datei"), std::string("keine Sicherung"));
    const struct {
        std::string version, ordner, grund;
    } faelle[] = {
        {t.datei("fehlt"), t.datei("s1"), "„" + t.datei("fehlt") + "“ gibt es nicht"},
        {t.datei("datei"), t.datei("s2"), "„" + t.datei("datei") + "“ ist kein Verzeichnis"},
        {t.datei("rohr"), t.datei("s3"), "„" + pipe + "“ ist keine gewöhnliche Datei, sondern eine Pipe"},
        {t.datei("ordner"), t.datei("s4"), "„" + t.datei("ordner/PLANET2.REC") + "“ ist ein Verzeichnis"},
        {version, version + "/sicherung", "liegt im Versionsverzeichnis"},
        {version, version, "liegt im Versionsverzeichnis"},
        {version, t.datei("datei"), "„" + t.datei("datei") + "“ ist kein Verzeichnis"},
    };
    // Each case must be refused and must leave the whole temporary tree unchanged, so every check
    // has to happen before anything is created.
    for (const auto& f : faelle) {
        const auto vorher = Baum(t.pfad().string());
        const auto r = Sicherung::anlegen(f.version, f.ordner, Zeitpunkt());
        ASSERT_FALSE(r.ok()) << f.version;
        EXPECT_NE(r.grund().find(f.grund), std::string::npos) << r.grund();
        EXPECT_NE(r.grund().find("Die Version wurde nicht gesichert."), std::string::npos) << r.grund();
        EXPECT_EQ(Baum(t.pfad().string()), vorher) << f.version;
    }
}

TEST_F(SicherungTest, ABackupFolderThatCannotBeWrittenIsNamedAndStaysEmpty) {
    // Another user may read the version and the folder, but not write the folder.
    fs::permissions(t.pfad(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(ordner);
    fs::permissions(ordner, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const int kind = test::ImKindprozess(test::AlsAndererNutzer(), [&] {
        const auto r = Sicherung::anlegen(version, ordner, Zeitpunkt());
        if (r.ok()) return 1;
        // The child returns 0 only if anlegen failed with a reason that names the backup folder as
        // not writable.
        return r.grund().find("„" + t.datei("spiel17.sicherung") + "“ kann nicht geschrieben werden") ==
                       std::string::npos
                   ? 2
                   : 0;
    });
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(Dateinamen(ordner).empty());
}

} // namespace
} // namespace quasaron
