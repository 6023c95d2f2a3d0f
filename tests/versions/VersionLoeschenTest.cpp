/*
 * Creates three versions, then removes registry rows one after another from a copy of the
 * registry. After each step it checks the game numbers that remain and that no temporary registry
 * file is left in the settings directory. At the end the emptied registry file must still exist
 * with zero bytes, and every version's MUELL1.REC must keep its 500000 bytes.
 */
#include "store/Programmzustand.h"
#include "store/Datei.h"
#include "support/TempVerzeichnis.h"
#include "versions/Versionserstellung.h"

#include <gtest/gtest.h>

using namespace quasaron;
using quasaron::test::DateiBytes;
using quasaron::test::TempVerzeichnis;

namespace {

// Deleting forgets a version: the registry loses its record, the directory stays.
class VersionLoeschenTest : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    Programmzustand zustand{tmp.datei("quasaron")};

    // Creates the version under the temp folder with game number spiel and seven counts of "1".
    // ASSERT_TRUE in a void helper only returns from the helper, so a failed creation is reported
    // but the test body still runs.
    void erstellen(const std::string& name, const std::string& spiel) {
        Versionserstellung e(
            zustand,
            Versionsangaben{tmp.mitTrenner() + name, spiel, "1", "V", {"1", "1", "1", "1", "1", "1", "1"}});
        ASSERT_TRUE(e.ausfuehren({}));
    }

    // Lists the game numbers in list order from a registry fetched anew from zustand, so each step
    // is judged by what the registry now holds rather than by reg's own view.
    std::vector<int> spiele() {
        std::vector<int> s;
        for (const auto& v : zustand.versionsregister().liste())
            s.push_back(v.SpielNr);
        return s;
    }
};

TEST_F(VersionLoeschenTest, EntferntNurDenEintrag) {
    erstellen("A", "1");
    erstellen("B", "2");
    erstellen("C", "3");
    Versionsregister reg = zustand.versionsregister();

    struct Schritt {
        int zeile;
        std::vector<int> danach;
    };
    // Each row index refers to the list left by the previous step. -1 and 5 lie outside it, yet
    // must still report success and remove nothing. The final 0 removes the last record, game 2.
    const Schritt schritte[] = {{0, {2, 3}}, {-1, {2, 3}}, {5, {2, 3}}, {1, {2}}, {0, {}}};
    for (const Schritt& s : schritte) {
        ASSERT_TRUE(reg.entfernen(s.zeile)) << s.zeile;
        EXPECT_EQ(spiele(), s.danach) << s.zeile;
        EXPECT_FALSE(DateiExistiert(zustand.EinstellungsVerzeichnis + Versionsregister::kTempname));
    }
    EXPECT_TRUE(reg.existiert());
    EXPECT_EQ(DateiBytes(reg.pfad()).size(), 0u);
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(DateiBytes(tmp.mitTrenner() + name + kTrenner + "MUELL1.REC").size(), 500000u) << name;
}

} // namespace
