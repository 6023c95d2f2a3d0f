/*
 * Tests the space-mine editor, whose file WR_MINEg.REC for galaxy g holds entries of
 * sizeof(TMinenSatz) bytes. Each entry has x, y, an amount and a player, and is found by position
 * and player rather than by record number. The fixture writes four entries for galaxy 2 and the
 * player names, then opens the window. waehlen keys galaxy, x and y and picks the player in the
 * list, which loads the amount; speichern types an amount and presses Speichern. The cases check
 * loading, update in place, appending a new entry, creating a missing file, and a file that ends
 * inside an entry.
 */
#include "editors/space/TdatWRMinenAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "Raumobjektfaelle.h"
#include "store/TMinenSatz.h"
#include "support/Mineneintrag.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

constexpr int kSpieler = 4;
// The torn-file case shows the size: four entries plus 13 bytes make 77, so an entry is 16 bytes.
// The amount lies at offset 8 with 4 bytes.
constexpr std::size_t kEintrag = sizeof(TMinenSatz);

// Galaxy 2: four entries, two players at (10, 20); amounts with four distinct non-zero bytes.
std::vector<TMinenSatz> Eintraege() {
    // Entries 0 and 2 share a position for players 3 and 1, so a lookup must match the player as
    // well as x and y.
    return {Mineneintrag(10, 20, 0x11223344, 3), Mineneintrag(7, 8, 0x0A0B0C0D, 1),
            Mineneintrag(10, 20, 0x21324354, 1), Mineneintrag(250, 250, 0x05060708, 4)};
}

void Fixture(const std::string& v) {
    DateiSchreiben(v + "WR_MINE2.REC", AlsBytes(Eintraege()));
    NamenSchreiben(v, {"Alpha", "", "Gamma"}); // player 4 has no record
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatWRMinenAeForm";
    f.menue = {"Daten", "Sonstige Objekte", "Weltraumminen"};
    f.titel = QStringLiteral("Weltraumminen ändern");
    // The second size is 2 here and galaxy 3 is listed out of range below, while the window tests
    // use 3 and key galaxy 3.
    f.masse = Spielmasse{kSpieler, 2, 3, 2, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"WR_MINE2.REC", kEintrag}, {"SONST.REC", sizeof(TSonstSatz)}};
    f.fixture = Fixture;
    // Galaxy, x, y, player (item position + 1): existing entries, so that a save changes nothing.
    f.imBereich = {{"2", "10", "20", "3"}, {"2", "10", "20", "1"}, {"2", "250", "250", "4"}};
    // Out of range, in order: x 251, y 0, galaxy 3, player 0 (no list item) and an empty galaxy.
    f.ausserBereich = {{"2", "251", "1", "1"},
                       {"2", "1", "0", "1"},
                       {"3", "10", "20", "3"},
                       {"2", "10", "20", "0"},
                       {"", "10", "20", "3"}};
    f.meldungTitel = QStringLiteral("Weltraumminen ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "WR_MINE2.REC";
    f.feldSchluessel = {"2", "10", "20", "1"}; // entry 2
    // The edited field is the 4-byte amount of entry 2, the entry keyed by feldSchluessel.
    f.felder = {{"Menge", 0, "WR_MINE2.REC", 2, kMinenEintrag[2].offset, 4, true}};
    return f;
});

class WRMinenTest : public ::testing::Test {
protected:
    WRMinenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 3, 3, 2, 1, 1, 1}, 17, 2);
        Fixture(verzeichnis);
        form = qobject_cast<ui::TdatWRMinenAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Weltraumminen"}));
    }
    std::string datei(int g) const { return verzeichnis + "WR_MINE" + std::to_string(g) + ".REC"; }
    // The player is picked by list index spieler - 1, so spieler 0 selects index -1, that is no
    // item.
    void waehlen(int g, int x, int y, int spieler) {
        form->schluesselfeld(0)->setText(QString::number(g));
        form->schluesselfeld(1)->setText(QString::number(x));
        form->schluesselfeld(2)->setText(QString::number(y));
        form->schluesselliste(3)->setCurrentIndex(spieler - 1);
    }
    QLineEdit* menge() { return Textfeld(form, QStringLiteral("Menge")); }
    void speichern(const QString& wert) {
        menge()->setText(wert);
        QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatWRMinenAeForm* form = nullptr;
};

TEST_F(WRMinenTest, PlayerListWithTheCurrentPlayerAndNothingLoaded) {
    ASSERT_NE(form, nullptr);
    QComboBox* s = form->schluesselliste(3);
    QStringList items;
    for (int i = 0; i < s->count(); ++i)
        items << s->itemText(i);
    EXPECT_EQ(items, (QStringList{"1: Alpha", "2: ", "3: Gamma", "4: ???"}));
    // Index 1 is player 2, the current player. The galaxy field stays empty, so nothing is loaded
    // and opening creates no WR_MINE1.REC.
    EXPECT_EQ(s->currentIndex(), 1);
    EXPECT_TRUE(form->schluesselfeld(0)->text().isEmpty());
    EXPECT_TRUE(menge()->text().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(datei(1)));
}

TEST_F(WRMinenTest, FindsTheEntryOfPositionAndPlayer) {
    waehlen(2, 10, 20, 3);
    EXPECT_EQ(menge()->text(), QString::number(0x11223344));
    form->schluesselliste(3)->setCurrentIndex(0); // the other player at the same position
    EXPECT_EQ(menge()->text(), QString::number(0x21324354));
    form->schluesselliste(3)->setCurrentIndex(1); // no entry
    // A valid key without an entry shows 0, not an empty field; only an invalid key (x 251, or no
    // player) empties it.
    EXPECT_EQ(menge()->text(), QStringLiteral("0"));
    form->schluesselfeld(1)->setText(QStringLiteral("251"));
    EXPECT_TRUE(menge()->text().isEmpty());
    form->schluesselfeld(1)->setText(QStringLiteral("10"));
    form->schluesselliste(3)->setCurrentIndex(-1);
    EXPECT_TRUE(menge()->text().isEmpty());
}

TEST_F(WRMinenTest, SaveUpdatesInPlaceAndLeavesTheOtherEntries) {
    const Bytes vorher = DateiBytes(datei(2));
    waehlen(2, 10, 20, 1);
    speichern(QStringLiteral("-77"));
    const Bytes nachher = DateiBytes(datei(2));
    // Only bytes 8 to 11 of entry 2 may change; -77 shows that negative amounts are stored.
    NurBereicheGeaendert(vorher, nachher, kEintrag, 2, {{8, 4}});
    EXPECT_EQ(SatzAus<TMinenSatz>(nachher, 2).menge.get(), -77);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Weltraumminen ändern..."));
}

TEST_F(WRMinenTest, SaveOfANewIdentityAppendsOnceThenUpdates) {
    Bytes erwartet = DateiBytes(datei(2));
    waehlen(2, 10, 20, 2);
    ASSERT_EQ(menge()->text(), QStringLiteral("0"));
    speichern(QStringLiteral("500"));
    // An unknown pair of position and player is appended after the four entries, as entry 4.
    const Bytes neu = AlsBytes(std::vector<TMinenSatz>{Mineneintrag(10, 20, 500, 2)});
    erwartet.insert(erwartet.end(), neu.begin(), neu.end());
    EXPECT_EQ(DateiBytes(datei(2)), erwartet);
    speichern(QStringLiteral("650"));
    const Bytes nachher = DateiBytes(datei(2));
    // The second save finds the appended entry and overwrites its amount, so the file stays at
    // five entries, 80 bytes.
    ASSERT_EQ(nachher.size(), 5 * kEintrag);
    EXPECT_EQ(SatzAus<TMinenSatz>(nachher, 4).menge.get(), 650);
    waehlen(2, 10, 20, 2);
    EXPECT_EQ(menge()->text(), QStringLiteral("650"));
}

TEST_F(WRMinenTest, AnAmountOfZeroKeepsTheEntry) {
    waehlen(2, 250, 250, 4);
    // Saving 0 keeps the entry with its keys at 250, 250 and player 4; the file keeps its 64
    // bytes.
    speichern(QStringLiteral("0"));
    const Bytes nachher = DateiBytes(datei(2));
    ASSERT_EQ(nachher.size(), 4 * kEintrag);
    const TMinenSatz m = SatzAus<TMinenSatz>(nachher, 3);
    EXPECT_EQ(m.x.get(), 250);
    EXPECT_EQ(m.y.get(), 250);
    EXPECT_EQ(m.menge.get(), 0);
    EXPECT_EQ(m.spieler.get(), 4);
    speichern(QStringLiteral("0")); // found again, not appended
    EXPECT_EQ(DateiBytes(datei(2)).size(), 4 * kEintrag);
}

TEST_F(WRMinenTest, FirstSaveIntoAMissingFileCreatesOneEntry) {
    ASSERT_FALSE(std::filesystem::exists(datei(3)));
    // Galaxy 3 has no file yet. The keys still count as valid, so the amount shows 0 and the save
    // writes a file of one 16-byte entry.
    waehlen(3, 5, 6, 3);
    EXPECT_EQ(menge()->text(), QStringLiteral("0"));
    speichern(QStringLiteral("12"));
    EXPECT_EQ(DateiBytes(datei(3)), AlsBytes(std::vector<TMinenSatz>{Mineneintrag(5, 6, 12, 3)}));
}

TEST_F(WRMinenTest, TornFileKeepsItsWholeEntriesAndAppendsAtTheBoundary) {
    Bytes torn = AlsBytes(Eintraege());
    const Bytes rest = AlsBytes(std::vector<TMinenSatz>{Mineneintrag(1, 1, 99, 2)});
    torn.insert(torn.end(), rest.begin(), rest.begin() + 13); // 77 bytes
    ASSERT_EQ(torn.size(), 4 * kEintrag + 13);
    DateiSchreiben(datei(2), torn);

    waehlen(2, 250, 250, 4); // the last whole entry is found
    EXPECT_EQ(menge()->text(), QString::number(0x05060708));
    speichern(QStringLiteral("3")); // update in place: the tail stays
    Bytes erwartet = torn;
    // The amount of entry 3 sits at 3 * 16 + 8 = 56; the 13 trailing bytes are untouched.
    TestZahlSetzen(erwartet.data() + 3 * kEintrag + 8, 4, 3);
    EXPECT_EQ(DateiBytes(datei(2)), erwartet);

    waehlen(2, 1, 1, 2); // keys of the torn entry: not an entry
    EXPECT_EQ(menge()->text(), QStringLiteral("0"));
    speichern(QStringLiteral("4"));
    // The append starts at byte 64, the end of the last whole entry. The 13 torn bytes are
    // replaced and the file ends at 80 bytes.
    Bytes angehaengt(erwartet.begin(), erwartet.begin() + 4 * kEintrag);
    const Bytes neu = AlsBytes(std::vector<TMinenSatz>{Mineneintrag(1, 1, 4, 2)});
    angehaengt.insert(angehaengt.end(), neu.begin(), neu.end());
    EXPECT_EQ(DateiBytes(datei(2)), angehaengt);
}

TEST_F(WRMinenTest, OutOfRangeSavesNothing) {
    const Bytes vorher = DateiBytes(datei(2));
    // y 251 and player 0 are out of range; neither save changes the file or shows a message.
    waehlen(2, 10, 251, 3);
    speichern(QStringLiteral("9"));
    waehlen(2, 10, 20, 0);
    speichern(QStringLiteral("9"));
    EXPECT_EQ(DateiBytes(datei(2)), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(WRMinenTest, SpielerdatenOpensTheSelectedPlayer) {
    // Index 2 is player 3, whom the contacts window takes as its key.
    form->schluesselliste(3)->setCurrentIndex(2);
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto fenster = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster.last()->schluesselfeld(0)->text(), QStringLiteral("3"));
}

} // namespace
} // namespace quasaron::test
