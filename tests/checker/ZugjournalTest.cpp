// A turn file that must be rewritten in place (a second link, a folder the user cannot
// write) is kept in the journal first; a kill in the middle leaves the journal, and the
// next run puts the file back. A rewrite by rename keeps owner, group and mode.

#include "checker/Zugjournal.h"
#include "checker/Zugdateipruefung.h"
#include "store/Datei.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Dateinamen;
using test::DateiSchreiben;
using test::DateiText;
using test::TempVerzeichnis;

constexpr uid_t kNobody = 65534;

std::string Zeilen(const char* muster, int anzahl) {
    std::string s;
    for (int i = 0; i < anzahl; ++i)
        s += muster + std::to_string(i) + "\r\n";
    return s;
}

// Where the child is killed (the step of the rewrite in place).
int g_haltBei = -1;
void Anhalten(int schritt) {
    if (schritt == g_haltBei) _exit(42);
}

class ZugjournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::permissions(ordner.pfad(), fs::perms::all);
        fs::permissions(einstellungen.pfad(), fs::perms::all);
    }
    std::string journal() const { return einstellungen.datei(kZugjournal); }

    TempVerzeichnis ordner, einstellungen;
    const std::string zug = ordner.datei("ZUG.TXT");
    const std::string alt = Zeilen("lfg 5,n,o,", 300);
};

// A second link makes the rewrite go in place; a kill at each step of it, with the new
// content shorter (a stale tail) and longer (the old tail behind the new start).
TEST_F(ZugjournalTest, AKillInTheMiddleIsPutBackByTheNextRun) {
    struct Fall {
        int schritt;
        std::string neu;
        bool zerrissen; // the file is neither old nor new after the kill
    };
    const Fall faelle[] = {
        {0, Zeilen("LFG 5,N,O,", 100), false},     {1, Zeilen("LFG 5,N,O,", 100), true},
        {2, Zeilen("LFG 5,N,O,", 100), true},      {1, Zeilen("LFG 5,N,O,S,W,", 600), true},
        {2, Zeilen("LFG 5,N,O,S,W,", 600), false}, // written whole, not yet cut: longer than before is new
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schritt);
        fs::remove(ordner.datei("LINK.TXT"));
        DateiSchreiben(zug, alt);
        fs::create_hard_link(zug, ordner.datei("LINK.TXT"));
        const int kind = test::ImKindprozess({}, [&] {
            g_haltBei = f.schritt;
            AnOrtHaltepunktSetzen(&Anhalten);
            ZugdateiErsetzen(zug, f.neu, einstellungen.mitTrenner());
            return 0;
        });
        ASSERT_EQ(kind, 42);
        EXPECT_EQ(DateiText(zug) != alt && DateiText(zug) != f.neu, f.zerrissen);
        ASSERT_TRUE(DateiExistiert(journal()));

        const auto bericht = ZugjournalWiederherstellen(einstellungen.mitTrenner());
        EXPECT_EQ(DateiText(zug), alt);
        EXPECT_EQ(DateiText(ordner.datei("LINK.TXT")), alt); // still one file with two names
        EXPECT_EQ(fs::hard_link_count(zug), 2u);
        EXPECT_EQ(Dateinamen(einstellungen.pfad()), std::vector<std::string>{});
        if (f.schritt == 0) {
            EXPECT_FALSE(bericht); // nothing had changed yet: nothing to say
        } else {
            ASSERT_TRUE(bericht);
            EXPECT_EQ(bericht->art, Journalbericht::Art::Wiederhergestellt);
            EXPECT_EQ(bericht->zugdatei, zug);
            EXPECT_NE(bericht->text().find("„" + zug + "“"), std::string::npos) << bericht->text();
            EXPECT_NE(bericht->text().find("wiederhergestellt"), std::string::npos) << bericht->text();
        }
        EXPECT_FALSE(ZugjournalWiederherstellen(einstellungen.mitTrenner()));
    }
}

// A turn file named relative to the folder the check ran in is put back by a program
// started elsewhere.
TEST_F(ZugjournalTest, AJournalNamesTheFileWhole) {
    DateiSchreiben(zug, alt);
    fs::create_hard_link(zug, ordner.datei("LINK.TXT"));
    const int kind = test::ImKindprozess({}, [&] {
        fs::current_path(ordner.pfad());
        g_haltBei = 1;
        AnOrtHaltepunktSetzen(&Anhalten);
        ZugdateiErsetzen("ZUG.TXT", "AFA 1\r\n", einstellungen.mitTrenner());
        return 0;
    });
    ASSERT_EQ(kind, 42);
    ASSERT_NE(DateiText(zug), alt);
    const auto bericht = ZugjournalWiederherstellen(einstellungen.mitTrenner());
    ASSERT_TRUE(bericht);
    EXPECT_EQ(fs::path(bericht->zugdatei), fs::absolute(zug));
    EXPECT_EQ(DateiText(zug), alt);
    EXPECT_FALSE(fs::exists(fs::current_path() / "ZUG.TXT"));
}

TEST_F(ZugjournalTest, ACompleteRewriteInPlaceLeavesNoJournal) {
    DateiSchreiben(zug, alt);
    fs::create_hard_link(zug, ordner.datei("LINK.TXT"));
    const std::string neu = Zeilen("LFG 5,N,O,", 100);
    ASSERT_TRUE(ZugdateiErsetzen(zug, neu, einstellungen.mitTrenner()).ok());
    EXPECT_EQ(DateiText(ordner.datei("LINK.TXT")), neu);
    EXPECT_EQ(Dateinamen(einstellungen.pfad()), std::vector<std::string>{});
    EXPECT_EQ(Dateinamen(ordner.pfad()), (std::vector<std::string>{"LINK.TXT", "ZUG.TXT"}));
}

// The user may write the turn file but not its folder: in place, with the journal, and
// a kill there is put back as well.
TEST_F(ZugjournalTest, AFolderTheUserCannotWriteIsRewrittenInPlaceWithTheJournal) {
    DateiSchreiben(zug, alt);
    fs::permissions(zug, fs::perms::all);
    fs::permissions(ordner.pfad(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string neu = Zeilen("LFG 5,N,O,", 100);
    EXPECT_EQ(test::ImKindprozess(test::AlsAndererNutzer(),
                                  [&] {
                                      g_haltBei = 2;
                                      AnOrtHaltepunktSetzen(&Anhalten);
                                      ZugdateiErsetzen(zug, neu, einstellungen.mitTrenner());
                                      return 0;
                                  }),
              42);
    ASSERT_TRUE(DateiExistiert(journal()));
    EXPECT_EQ(
        test::ImKindprozess(test::AlsAndererNutzer(),
                            [&] { return ZugjournalWiederherstellen(einstellungen.mitTrenner()) ? 0 : 1; }),
        0);
    EXPECT_EQ(DateiText(zug), alt);
    EXPECT_FALSE(DateiExistiert(journal()));

    EXPECT_EQ(
        test::ImKindprozess(test::AlsAndererNutzer(),
                            [&] { return ZugdateiErsetzen(zug, neu, einstellungen.mitTrenner()) ? 0 : 1; }),
        0);
    EXPECT_EQ(DateiText(zug), neu);
    EXPECT_EQ(Dateinamen(einstellungen.pfad()), std::vector<std::string>{});
    EXPECT_EQ(Dateinamen(ordner.pfad()), std::vector<std::string>{"ZUG.TXT"});
}

// Without room for the journal nothing is written in place.
TEST_F(ZugjournalTest, NoJournalNoRewriteInPlace) {
    DateiSchreiben(zug, alt);
    fs::create_hard_link(zug, ordner.datei("LINK.TXT"));
    const Ergebnis<void> e = ZugdateiErsetzen(zug, "AFA 5\r\n", einstellungen.datei("fehlt") + kTrenner);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(DateiText(zug), alt);
}

// A journal that cannot be put back stays, and while it stays no turn file is rewritten
// in place (which would replace it); a rewrite by rename goes on.
TEST_F(ZugjournalTest, AJournalThatCannotBePutBackStaysAndBlocksRewritesInPlace) {
    DateiSchreiben(zug, alt);
    fs::create_hard_link(zug, ordner.datei("LINK.TXT"));
    ASSERT_EQ(test::ImKindprozess({},
                                  [&] {
                                      g_haltBei = 1;
                                      AnOrtHaltepunktSetzen(&Anhalten);
                                      ZugdateiErsetzen(zug, Zeilen("X", 10), einstellungen.mitTrenner());
                                      return 0;
                                  }),
              42);
    const std::string zerrissen = DateiText(zug);
    fs::permissions(zug, fs::perms::owner_read);
    std::optional<Journalbericht> bericht;
    EXPECT_EQ(test::ImKindprozess(test::AlsAndererNutzer(),
                                  [&] {
                                      const auto b = ZugjournalWiederherstellen(einstellungen.mitTrenner());
                                      return b && b->art == Journalbericht::Art::Gescheitert && b->fehler ? 0
                                                                                                          : 1;
                                  }),
              0);
    EXPECT_TRUE(DateiExistiert(journal()));
    EXPECT_EQ(DateiText(zug), zerrissen);

    const std::string anderer = ordner.datei("ANDERER.TXT");
    DateiSchreiben(anderer, std::string("afa 1\r\n"));
    fs::create_hard_link(anderer, ordner.datei("ANDERER2.TXT"));
    const Ergebnis<void> blockiert = ZugdateiErsetzen(anderer, "AFA 1\r\n", einstellungen.mitTrenner());
    ASSERT_FALSE(blockiert.ok());
    EXPECT_NE(blockiert.fehler().text.find(journal()), std::string::npos) << blockiert.fehler().text;
    EXPECT_EQ(DateiText(anderer), "afa 1\r\n");
    const std::string einzeln = ordner.datei("EINZELN.TXT");
    DateiSchreiben(einzeln, std::string("afa 1\r\n"));
    EXPECT_TRUE(ZugdateiErsetzen(einzeln, "AFA 1\r\n", einstellungen.mitTrenner()).ok());

    // Writable again: the next run puts it back.
    fs::permissions(zug, fs::perms::owner_read | fs::perms::owner_write);
    bericht = ZugjournalWiederherstellen(einstellungen.mitTrenner());
    ASSERT_TRUE(bericht);
    EXPECT_EQ(bericht->art, Journalbericht::Art::Wiederhergestellt);
    EXPECT_EQ(DateiText(zug), alt);
}

TEST_F(ZugjournalTest, ADamagedJournalIsRemovedAndReported) {
    DateiSchreiben(zug, alt);
    for (const std::string& inhalt :
         {std::string("QZJ1"), std::string("irgendetwas anderes, nicht gespeichert")}) {
        DateiSchreiben(journal(), inhalt);
        const auto bericht = ZugjournalWiederherstellen(einstellungen.mitTrenner());
        ASSERT_TRUE(bericht);
        EXPECT_EQ(bericht->art, Journalbericht::Art::Beschaedigt);
        EXPECT_FALSE(DateiExistiert(journal()));
        EXPECT_EQ(DateiText(zug), alt);
    }
}

// A check run as root must not take a user's turn file: the file that replaces it has
// the old file's owner, group and mode.
TEST_F(ZugjournalTest, ARewriteByRenameKeepsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
    DateiSchreiben(zug, alt);
    ASSERT_EQ(::chown(zug.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(zug.c_str(), 0640), 0);
    ASSERT_TRUE(ZugdateiErsetzen(zug, "AFA 5\r\n", einstellungen.mitTrenner()).ok());
    struct stat st {};
    ASSERT_EQ(::stat(zug.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(DateiText(zug), "AFA 5\r\n");
}

// A user who may write another user's file cannot give a new file that owner: the file
// is rewritten in place and keeps it.
TEST_F(ZugjournalTest, AnOwnerTheNewFileCannotTakeMeansARewriteInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand the file to its owner";
    DateiSchreiben(zug, alt);
    ASSERT_EQ(::chown(zug.c_str(), 0, kNobody), 0);
    ASSERT_EQ(::chmod(zug.c_str(), 0664), 0);
    EXPECT_EQ(test::ImKindprozess(
                  test::AlsAndererNutzer(),
                  [&] { return ZugdateiErsetzen(zug, "AFA 5\r\n", einstellungen.mitTrenner()) ? 0 : 1; }),
              0);
    struct stat st {};
    ASSERT_EQ(::stat(zug.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(DateiText(zug), "AFA 5\r\n");
    EXPECT_EQ(Dateinamen(ordner.pfad()), std::vector<std::string>{"ZUG.TXT"});
    EXPECT_EQ(Dateinamen(einstellungen.pfad()), std::vector<std::string>{});
}

} // namespace
} // namespace quasaron
