/*
 * Writes two players' construction names into the construction file and checks that
 * KonstruktionSuchen returns the number of the first construction whose name matches exactly, or 0
 * when none does.
 */
#include "editors/space/Konstruktionssuche.h"

#include "store/TKonstSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

TEST(Konstruktionssuche, FirstExactNameOfThePlayer) {
    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    version.Verzeichnis.setzen(verzeichnis.mitTrenner());
    TSpieldaten zaehler{};
    zaehler.Spieleranzahl = 3;
    zaehler.Konstruktionsanzahl = 4;
    Zugriffsschicht daten{version, zaehler};
    // Player 1: Sat, SAT, -, SAT; player 2: "  SAT ", X, -, -.
    const char* namen[8] = {"Sat", "SAT", "", "SAT", "  SAT ", "X", "", ""};
    for (int i = 0; i < 8; ++i) {
        TKonstSatz s{};
        s.Name.setzen(namen[i]);
        // Index {i / 4 + 1, i % 4 + 1, 0} maps i = 0 to 3 to player 1 and i = 4 to 7 to player 2,
        // constructions 1 to 4.
        ASSERT_TRUE(daten.schreiben(Datei::KONST, Index{i / 4 + 1, i % 4 + 1, 0}, s));
    }
    struct Fall {
        std::int32_t spieler;
        const char* such;
        std::int32_t k;
    };
    // Player 1 finds "SAT" at 2, skipping "Sat", so case counts. Player 2 finds it at 1 despite
    // the blanks around "  SAT ". "SA" matches no whole name, and player 3 has no records, so both
    // give 0.
    const Fall faelle[] = {{1, "SAT", 2}, {2, "SAT", 1}, {2, "X", 2},  {1, "", 3},
                           {1, "SA", 0},  {2, "Y", 0},   {3, "SAT", 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(KonstruktionSuchen(daten, zaehler, f.spieler, f.such), f.k) << f.such;
}

} // namespace
} // namespace quasaron
