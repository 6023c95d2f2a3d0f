// Choosing the version of a data command: from the registry by its line, or a folder
// given directly, each with its game data.

#include "daten/Versionswahl.h"
#include "Datenhilfen.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

using test::TempVerzeichnis;

// Fixture with three version folders, each registered in the settings folder under its own line
// number. Each version's folder holds game data whose player count is one more than its line, so
// version 2 expects 3 players.
class VersionswahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i) {
            test::VersionsordnerAnlegen(ordner(i), i + 1);
            test::Eintragen(einstellungen.mitTrenner(),
                            test::Versionssatz(17, i, "T\xE4naker", ordner(i) + "/"));
        }
    }
    // Returns the folder without a trailing separator; the chosen version's folder is expected
    // back with "/" appended.
    std::string ordner(int i) const { return t.datei("spiel" + std::to_string(i)); }
    // The number is passed as text, so that input like "zwei" or "0" can be tried. The registry
    // folder always carries its separator.
    Versionsangabe angabe(std::optional<std::string> nummer,
                          std::optional<std::string> verzeichnis = {}) const {
        return {einstellungen.mitTrenner(), std::move(nummer), std::move(verzeichnis)};
    }

    // t holds the version folders and the other test files; einstellungen holds only the version
    // list.
    TempVerzeichnis t, einstellungen;
};

TEST_F(VersionswahlTest, ALineOfTheListOrAFolderGivesItsFolderAndCounts) {
    auto v = VersionWaehlen(angabe("2"));
    ASSERT_TRUE(v.ok()) << v.grund();
    EXPECT_EQ(v.wert().verzeichnis, ordner(2) + "/");
    EXPECT_EQ(v.wert().nummer, 2u);
    ASSERT_TRUE(v.wert().satz.has_value());
    EXPECT_EQ(v.wert().satz->SpielerNr.get(), 2);
    // Version 2's folder was created with count 2 + 1 = 3.
    EXPECT_EQ(v.wert().spieldaten.Spieleranzahl.get(), 3); // the counts of its own GAMEDATA.REC

    // A folder given directly has no line in the list, so no number comes back; its counts still
    // come from its own game data (3 + 1 = 4).
    v = VersionWaehlen(angabe(std::nullopt, ordner(3)));
    ASSERT_TRUE(v.ok()) << v.grund();
    EXPECT_EQ(v.wert().verzeichnis, ordner(3) + "/");
    EXPECT_FALSE(v.wert().nummer.has_value());
    EXPECT_EQ(v.wert().spieldaten.Spieleranzahl.get(), 4);

    // The only version needs no number.
    TempVerzeichnis allein;
    // This entry's folder has no trailing separator, yet the result is expected to end with "/".
    test::Eintragen(allein.mitTrenner(), test::Versionssatz(18, 1, "Xor", ordner(1)));
    v = VersionWaehlen({allein.mitTrenner(), std::nullopt, std::nullopt});
    ASSERT_TRUE(v.ok()) << v.grund();
    EXPECT_EQ(v.wert().verzeichnis, ordner(1) + "/");
}

TEST_F(VersionswahlTest, WhatCannotBeChosenIsSaid) {
    // leer holds a version list that is empty. ohneDaten holds a GAMEDATA.REC of 10 bytes, shorter
    // than the 28 the game data need.
    TempVerzeichnis leer, ohneDaten;
    test::DateiSchreiben(leer.datei("QuasaronDB.INI"), std::string());
    test::DateiSchreiben(ohneDaten.datei("GAMEDATA.REC"), std::string(10, '\x01'));
    // A plain file, so that naming it as the folder fails as "kein Verzeichnis".
    test::DateiSchreiben(t.datei("datei"), std::string("x"));
    // The three registered lines, as the reasons for a missing or unknown number list them.
    const std::string liste =
        "  1: Quasaron 17 - Spieler 1 - Tänaker\n  2: Quasaron 17 - Spieler 2 - Tänaker\n"
        "  3: Quasaron 17 - Spieler 3 - Tänaker\n";
    const struct {
        Versionsangabe angabe;
        std::string grund;
    } faelle[] = {
        {angabe(std::nullopt),
         "Es sind mehrere Versionen eingetragen; wählen Sie eine mit --spielversion N oder "
         "ein Verzeichnis mit --verzeichnis:\n" +
             liste},
        {angabe("4"), "Eine Version 4 gibt es nicht. Eingetragen sind:\n" + liste},
        {angabe("0"), "Eine Version 0 gibt es nicht."},
        {angabe("zwei"), "Eine Version zwei gibt es nicht."},
        {angabe("1", ordner(1)), "--spielversion und --verzeichnis schließen einander aus."},
        {angabe(std::nullopt, t.datei("fehlt")),
         "Das Verzeichnis „" + t.datei("fehlt") + "/“ gibt es nicht."},
        {angabe(std::nullopt, t.datei("datei")), "„" + t.datei("datei") + "/“ ist kein Verzeichnis."},
        {angabe(std::nullopt, t.datei("")), "Die Spieldaten „" + t.datei("GAMEDATA.REC") + "“ können nicht"},
        {angabe(std::nullopt, ohneDaten.mitTrenner()), "Die Datei hat 10 Bytes, die Spieldaten brauchen 28."},
        {{t.datei("keine"), std::nullopt, std::nullopt},
         "Keine Versionsliste: „" + t.datei("keine") + "/QuasaronDB.INI"},
        {{leer.mitTrenner(), "1", std::nullopt},
         "Keine Version eingetragen in " + leer.datei("QuasaronDB.INI")},
    };
    // Each reason is matched as a substring, since some messages go on past the expected text (the
    // "können nicht" case names no cause).
    for (const auto& f : faelle) {
        const auto v = VersionWaehlen(f.angabe);
        ASSERT_FALSE(v.ok()) << f.grund;
        EXPECT_NE(v.grund().find(f.grund), std::string::npos) << v.grund();
    }
}

TEST_F(VersionswahlTest, AVersionWhoseFolderIsGoneIsNamedByItsLine) {
    // Registers a fourth line whose folder is never created.
    test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 4, "Weg", t.datei("weg") + "/"));
    const auto v = VersionWaehlen(angabe("4"));
    ASSERT_FALSE(v.ok());
    EXPECT_EQ(v.grund(), "Das Verzeichnis „" + t.datei("weg") + "/“ der Version 4 gibt es nicht.");
}

} // namespace
} // namespace quasaron
