/*
 * Checks the Handelsstationen editor, which keeps two kinds of one-byte flags in HST.REC, one
 * 200-byte record per player. Player p's "Spieler erlaubt den Bau von HST" flag is byte 99 + p of
 * record 0. The "vorhanden" flag for p and a second player q is byte q - 1 of record p - 1, so
 * player 3 with 7 uses bytes 102 and 406. The first key loads the permission and the second loads
 * the station flag; changing the first empties the second.
 */
#include "editors/player/TdatHSTAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "Modelltest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

constexpr int kSpieler = 8;

class HSTTest : public ::testing::Test {
protected:
    HSTTest() {
        // Eight players; the form opens with player 3 in its first key.
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1}, 17, 3);
        DateiSchreiben(datei(), MusterDatei(200, kSpieler, 4));
        form = qobject_cast<ui::TdatHSTAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Handelsstationen"}));
    }
    std::string datei() const { return verzeichnis + "HST.REC"; }
    QLineEdit* p() { return form->schluesselfeld(0); }
    QLineEdit* q() { return form->schluesselfeld(1); }
    QCheckBox* erlaubt() { return kasten("Spieler erlaubt den Bau von HST"); }
    QCheckBox* vorhanden() { return kasten("vorhanden"); }
    // Finds a check box by its exact label and returns nullptr if no box has it.
    QCheckBox* kasten(const char* text) {
        for (QCheckBox* k : form->findChildren<QCheckBox*>())
            if (k->text() == QString::fromUtf8(text)) return k;
        return nullptr;
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // p is set before q because changing p empties q. Clearing p first makes even a repeated
    // number a new value, so the records are loaded again.
    void spielerEintragen(int sp, int sq) {
        p()->clear();
        p()->setText(QString::number(sp));
        q()->setText(QString::number(sq));
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatHSTAeForm* form = nullptr;
};

TEST_F(HSTTest, OpensWithTheCurrentPlayerAndHisPermission) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Handelsstationen"));
    EXPECT_EQ(p()->text(), QStringLiteral("3"));
    EXPECT_TRUE(q()->text().isEmpty());
    ASSERT_NE(erlaubt(), nullptr);
    ASSERT_NE(vorhanden(), nullptr);
    EXPECT_TRUE(erlaubt()->isChecked()); // byte 102 of record 0 is not 0
    EXPECT_FALSE(vorhanden()->isChecked());
    for (const char* k : {"Spielerdaten (Hauptspieler)", "Spielerdaten", "Speichern", "&Abbruch"})
        EXPECT_NE(Knopf(form, QString::fromUtf8(k)), nullptr) << k;
}

// Permission in record 0, station in record p - 1, for p = 3 and p = 1 (both in record 0).
class HSTModellTest : public HSTTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HSTModellTest, EveryControlShowsAndSavesItsOwnByte) {
    const auto [sp, sq] = GetParam();
    const auto modell = HSTModell(sp, sq);
    // HST.REC is rewritten after the window has opened; the keys set next make the form load it.
    const Dateibytes vorher = ModellFixtur(verzeichnis, modell, {{"HST.REC", kSpieler}});
    p()->clear();
    spielerEintragen(sp, sq);
    ModellAnzeigePruefen(form, modell, verzeichnis);
    const Dateibytes erwartet = ModellWerteEingeben(form, modell, vorher);
    speichern();
    DateienPruefen(verzeichnis, erwartet);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Handelsstationsdaten..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
}

INSTANTIATE_TEST_SUITE_P(Spieler, HSTModellTest,
                         ::testing::Values(std::pair{3, 7}, std::pair{1, 3}, std::pair{8, 8}));

TEST_F(HSTTest, PlayerOneStoresBothFlagsInRecordZero) {
    Bytes d = MusterDatei(200, kSpieler, 4);
    d[100] = 0; // player 1 forbids
    d[2] = 0;   // no station at player 3
    DateiSchreiben(datei(), d);
    // Player 1's permission is byte 100 and his station at player 3 is byte 2, both in record 0.
    spielerEintragen(1, 3);
    EXPECT_FALSE(erlaubt()->isChecked());
    EXPECT_FALSE(vorhanden()->isChecked());
    erlaubt()->click();
    vorhanden()->click();
    speichern();
    Bytes erwartet = d;
    erwartet[100] = 1;
    erwartet[2] = 1;
    EXPECT_EQ(DateiBytes(datei()), erwartet);
}

TEST_F(HSTTest, PlayerThreeSetsByte102OfRecordZeroAndByte6OfRecordTwo) {
    // An all-zero file shows which two bytes the save sets: 99 + 3 = 102 and 2 * 200 + (7 - 1) =
    // 406.
    Bytes d(200 * kSpieler, 0);
    DateiSchreiben(datei(), d);
    spielerEintragen(3, 7);
    erlaubt()->click();
    vorhanden()->click();
    speichern();
    d[102] = 1;
    d[2 * 200 + 6] = 1;
    EXPECT_EQ(DateiBytes(datei()), d);
}

TEST_F(HSTTest, WithTheSecondPlayerEmptyOnlyThePermissionIsStoredAndTheMessageShown) {
    const Bytes vorher = MusterDatei(200, kSpieler, 4);
    DateiSchreiben(datei(), vorher);
    p()->clear();
    p()->setText(QStringLiteral("3"));
    EXPECT_TRUE(q()->text().isEmpty());
    erlaubt()->click(); // byte 102 was not 0: now unticked
    // This click is dropped, since without a second player no station byte is addressed; the
    // message is still the full success text.
    vorhanden()->click();
    speichern();
    Bytes erwartet = vorher;
    erwartet[102] = 0;
    EXPECT_EQ(DateiBytes(datei()), erwartet);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
}

TEST_F(HSTTest, ChangeOfTheFirstPlayerEmptiesTheSecondAndUnticksTheStation) {
    // Player 3 with 4 is byte 2 * 200 + 3 = 403, non-zero in the pattern. Changing p to 2 empties
    // q and unticks the box.
    spielerEintragen(3, 4);
    EXPECT_TRUE(vorhanden()->isChecked());
    p()->setText(QStringLiteral("2"));
    EXPECT_TRUE(q()->text().isEmpty());
    EXPECT_FALSE(vorhanden()->isChecked());
}

TEST_F(HSTTest, FirstPlayerOutOfRangeLoadsNothingAndSavesNothing) {
    const Bytes vorher = DateiBytes(datei());
    spielerEintragen(3, 4);
    // 9 lies past the eight players and 0 lies below them: neither save writes anything or shows a
    // message.
    p()->setText(QStringLiteral("9"));
    speichern();
    p()->setText(QStringLiteral("0"));
    speichern();
    EXPECT_EQ(DateiBytes(datei()), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// Flags are stored as 1 or 0: a file of such flags survives saves without change.
TEST_F(HSTTest, SaveWithoutChangeLeavesTheFileAsItWas) {
    Bytes vorher = MusterDatei(200, kSpieler, 4);
    for (std::size_t i = 0; i < vorher.size(); ++i)
        vorher[i] = static_cast<std::uint8_t>(vorher[i] % 2);
    DateiSchreiben(datei(), vorher);
    for (int sp = 1; sp <= kSpieler; ++sp) {
        // Second players run from 8 down to 1, so each record is saved through a different station
        // byte.
        spielerEintragen(sp, kSpieler + 1 - sp);
        speichern();
    }
    EXPECT_EQ(DateiBytes(datei()), vorher);
}

// HST.REC has room for players 1 to 100: with more players, 101 is refused for both keys.
TEST(HSTGrenzen, PlayersAbove100AreRefused) {
    Fensterumgebung umgebung;
    const std::string verzeichnis = umgebung.versionEinrichten(Spielmasse{120, 1, 1, 1, 1, 1, 1}, 17, 1);
    // 120 players, so 101 is a valid player that lies past the permission bytes 100 to 199 of
    // record 0.
    const Bytes vorher = MusterDatei(200, 120, 2);
    DateiSchreiben(verzeichnis + "HST.REC", vorher);
    auto* form = qobject_cast<ui::TdatHSTAeForm*>(
        MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Handelsstationen"}));
    ASSERT_NE(form, nullptr);
    form->schluesselfeld(0)->setText(QStringLiteral("101"));
    QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    EXPECT_EQ(DateiBytes(verzeichnis + "HST.REC"), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());

    // Player 100 with a second player of 101: only the permission is stored.
    form->schluesselfeld(0)->setText(QStringLiteral("100"));
    form->schluesselfeld(1)->setText(QStringLiteral("101"));
    // Both boxes are clicked, but with q = 101 only player 100's permission at byte 199 may flip.
    for (QCheckBox* k : form->findChildren<QCheckBox*>())
        k->click();
    QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    Bytes erwartet = vorher;
    erwartet[199] = vorher[199] ? 0 : 1;
    EXPECT_EQ(DateiBytes(verzeichnis + "HST.REC"), erwartet);
    EXPECT_EQ(umgebung.dialoge.meldungen.size(), 1u);
}

TEST_F(HSTTest, TabFollowsTheLayout) {
    TabReihenfolgePruefen({p(), erlaubt(), q(), vorhanden()});
}

TEST_F(HSTTest, BothSpielerdatenButtonsOpenTheContactsOfTheirPlayer) {
    // Spielerdaten follows the second key and Spielerdaten (Hauptspieler) the first, so the
    // windows show 6 and then 2. With q = 9, which is out of range, no third window opens.
    spielerEintragen(2, 6);
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten (Hauptspieler)")), Qt::LeftButton);
    auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 2);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("6"));
    EXPECT_EQ(kontakte[1]->schluesselfeld(0)->text(), QStringLiteral("2"));
    q()->setText(QStringLiteral("9"));
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    EXPECT_EQ(umgebung.fenster<ui::TdatKontakteForm>().size(), 2);
}

// Registers the form as an Editorfall at static initialisation, with its files, key ranges, start
// player 3 and field model.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatHSTAeForm";
    f.menue = {"Daten", "Spielerdaten", "Handelsstationen"};
    f.titel = QStringLiteral("Handelsstationen");
    f.masse = Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 3;
    f.dateien = {{"HST.REC", 200}};
    f.fixture = [](const std::string& v) {
        Bytes d = MusterDatei(200, kSpieler, 4);
        for (std::uint8_t& b : d)
            b = static_cast<std::uint8_t>(b % 2); // flags are 0 or 1
        DateiSchreiben(v + "HST.REC", d);
    };
    // A first player without a second counts as in range, as {"8", ""} shows.
    f.imBereich = {{"3", "7"}, {"1", "3"}, {"8", ""}};
    f.ausserBereich = {{"9", "1"}, {"0", "1"}, {"", ""}};
    f.meldungTitel = QStringLiteral("Handelsstationsdaten...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "HST.REC";
    f.feldSchluessel = {"3", "7"};
    f.felder = HSTModell(3, 7);
    return f;
});

} // namespace
} // namespace quasaron::test
