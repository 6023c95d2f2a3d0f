/*
 * Tests the form that edits how one main player stands towards another: a located flag, a
 * permission flag and a relation code, each one byte in the main player's 788-byte record of
 * SONST.REC. The fixture writes a six-player file and opens the form with main player 2
 * preselected. Entering both keys loads two mirrored check-box pairs and a four-item relation
 * list; a save writes the three bytes back, with an empty relation stored as 255. Changing the
 * main player clears the other key and the controls, and keys out of range change and save
 * nothing.
 */
#include "editors/player/TdatStatiwerteAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "Modelltest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

constexpr int kSpieler = 6;
// Length of one main player's record; record sp starts at (sp - 1) * kSatz.
constexpr std::size_t kSatz = 788;

// The three values of main player sp towards sq, as a save stores them.
void Werte(Bytes& d, std::size_t sp, std::size_t sq, std::uint8_t geortet, std::uint8_t erlaubnis,
           std::uint8_t beziehung) {
    // Each array adds sq to its base, so sq 1 to 200 fill bytes 43..242, 243..442 and 443..642;
    // for sp 2 and sq 5 the three bytes are 835, 1035 and 1235.
    d[(sp - 1) * kSatz + 42 + sq] = geortet;
    d[(sp - 1) * kSatz + 242 + sq] = erlaubnis;
    d[(sp - 1) * kSatz + 442 + sq] = beziehung;
}

class StatiwerteTest : public ::testing::Test {
protected:
    StatiwerteTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1}, 17, 2);
        DateiSchreiben(datei(), MusterDatei(kSatz, kSpieler, 3));
        form = qobject_cast<ui::TdatStatiwerteAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Statiwerte"}));
    }
    std::string datei() const { return verzeichnis + "SONST.REC"; }
    QLineEdit* p() { return form->schluesselfeld(0); }
    QLineEdit* q() { return form->schluesselfeld(1); }
    // Matches the exact label and returns null when no box has it, so tests that need a box assert
    // first.
    QCheckBox* kasten(const char* text) {
        for (QCheckBox* k : form->findChildren<QCheckBox*>())
            if (k->text() == QString::fromUtf8(text)) return k;
        return nullptr;
    }
    QComboBox* beziehung() {
        // The relation list is found through the model entry at index 2, built here for players 1
        // and 1.
        return qobject_cast<QComboBox*>(ModellSteuerelement(form, StatiwerteModell(1, 1)[2]));
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // The main player goes first: changing it empties the other key, so the reverse order would
    // wipe q again.
    void spielerEintragen(int sp, int sq) {
        p()->setText(QString::number(sp));
        q()->setText(QString::number(sq));
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatStatiwerteAeForm* form = nullptr;
};

TEST_F(StatiwerteTest, OpensWithTheCurrentPlayerAndNothingShownTowardsOthers) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Statiwerte ändern"));
    EXPECT_EQ(p()->text(), QStringLiteral("2"));
    EXPECT_TRUE(q()->text().isEmpty());
    for (const char* k : {"bereits geortet", "noch nicht geortet", "vorhanden", "nicht vorhanden"}) {
        ASSERT_NE(kasten(k), nullptr) << k;
        EXPECT_FALSE(kasten(k)->isChecked()) << k;
    }
    ASSERT_NE(beziehung(), nullptr);
    // The relation list stays empty until both keys are set.
    EXPECT_EQ(beziehung()->count(), 0);
    for (const char* k : {"Spielerdaten (Hauptspieler)", "Spielerdaten", "Speichern", "&Abbruch"})
        EXPECT_NE(Knopf(form, QString::fromUtf8(k)), nullptr) << k;
}

class StatiwerteModellTest : public StatiwerteTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StatiwerteModellTest, EveryControlShowsAndSavesItsOwnByte) {
    const auto [sp, sq] = GetParam();
    const auto modell = StatiwerteModell(sp, sq);
    const Dateibytes vorher = ModellFixtur(verzeichnis, modell, {{"SONST.REC", kSpieler}});
    // Clearing first makes entering sp a change even when sp equals the preselected 2, so the form
    // reloads from the file ModellFixtur has just written.
    p()->clear();
    spielerEintragen(sp, sq);
    ModellAnzeigePruefen(form, modell, verzeichnis);
    // The partners show the opposite.
    EXPECT_NE(kasten("bereits geortet")->isChecked(), kasten("noch nicht geortet")->isChecked());
    EXPECT_NE(kasten("vorhanden")->isChecked(), kasten("nicht vorhanden")->isChecked());
    // Puts new values into each control and returns the file contents a save must then produce
    // from vorher.
    const Dateibytes erwartet = ModellWerteEingeben(form, modell, vorher);
    speichern();
    DateienPruefen(verzeichnis, erwartet);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// Main player 2 and other player 5: offsets 47, 247 and 447 of record 1; a player
// towards himself; the last other player.
INSTANTIATE_TEST_SUITE_P(Spieler, StatiwerteModellTest,
                         ::testing::Values(std::pair{2, 5}, std::pair{4, 4}, std::pair{6, 1},
                                           std::pair{1, 6}));

TEST_F(StatiwerteTest, MainPlayer2OtherPlayer5AtOffsets47_247_447OfRecord1) {
    Bytes d(kSatz * kSpieler, 0);
    DateiSchreiben(datei(), d);
    spielerEintragen(2, 5);
    kasten("bereits geortet")->click();
    kasten("vorhanden")->click();
    // Index 3 is Bündnis; list indices equal the stored codes, so 3 is written.
    beziehung()->setCurrentIndex(3);
    speichern();
    // Record 2 starts at kSatz; 42, 242 and 442 plus 5 give the three bytes.
    d[kSatz + 47] = 1;
    d[kSatz + 247] = 1;
    d[kSatz + 447] = 3;
    EXPECT_EQ(DateiBytes(datei()), d);
}

TEST_F(StatiwerteTest, CheckBoxPairsAreMirrored) {
    spielerEintragen(2, 5);
    for (const auto& [a, b] :
         {std::pair{"bereits geortet", "noch nicht geortet"}, std::pair{"vorhanden", "nicht vorhanden"}}) {
        // Clicking one box of a pair flips both, and clicking the partner then restores the start.
        const bool vorher = kasten(a)->isChecked();
        kasten(b)->click();
        EXPECT_EQ(kasten(a)->isChecked(), !kasten(b)->isChecked()) << a;
        EXPECT_EQ(kasten(a)->isChecked(), !vorher) << a;
        kasten(a)->click();
        EXPECT_EQ(kasten(a)->isChecked(), vorher) << a;
        EXPECT_EQ(kasten(b)->isChecked(), !vorher) << b;
    }
}

TEST_F(StatiwerteTest, OnlyThePartnerTickedStoresZero) {
    Bytes d = MusterDatei(kSatz, kSpieler, 3);
    // Main player 3 towards player 2 puts the located flag at 2 * 788 + 44 = 1620; it holds 1, so
    // the first box loads ticked.
    Werte(d, 3, 2, 1, 1, 2);
    DateiSchreiben(datei(), d);
    spielerEintragen(3, 2);
    ASSERT_TRUE(kasten("bereits geortet")->isChecked());
    // Ticking the partner unticks "bereits geortet", and only that one byte becomes 0.
    kasten("noch nicht geortet")->click();
    speichern();
    d[2 * kSatz + 44] = 0;
    EXPECT_EQ(DateiBytes(datei()), d);
}

TEST_F(StatiwerteTest, NoRelationSelectedStores255AndLoading255SelectsNothing) {
    Bytes d = MusterDatei(kSatz, kSpieler, 3);
    // Relation 3 for main player 2 towards 3 sits at kSatz + 445 and loads as index 3.
    Werte(d, 2, 3, 0, 1, 3);
    DateiSchreiben(datei(), d);
    spielerEintragen(2, 3);
    EXPECT_EQ(beziehung()->currentIndex(), 3);
    beziehung()->setCurrentIndex(-1);
    speichern();
    d[kSatz + 445] = 255;
    EXPECT_EQ(DateiBytes(datei()), d);
    // Switching the other player away and back reloads from the file: the list is filled again,
    // but 255 selects no item.
    q()->setText(QStringLiteral("4"));
    q()->setText(QStringLiteral("3"));
    EXPECT_EQ(beziehung()->count(), 4);
    EXPECT_EQ(beziehung()->currentIndex(), -1);
}

TEST_F(StatiwerteTest, RelationListHasTheFourRelationsInCodeOrder) {
    spielerEintragen(2, 3);
    ASSERT_EQ(beziehung()->count(), 4);
    // Index i maps to code i.
    const QStringList erwartet = {"neutral", "Freund", "Feind", "Bündnis"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(beziehung()->itemText(i), erwartet[i]);
}

TEST_F(StatiwerteTest, ChangeOfTheMainPlayerEmptiesTheOtherAndClearsTheControls) {
    spielerEintragen(2, 3);
    ASSERT_EQ(beziehung()->count(), 4);
    // Changing the main player alone must not leave the old other player and its values on screen.
    p()->setText(QStringLiteral("4"));
    EXPECT_TRUE(q()->text().isEmpty());
    for (const char* k : {"bereits geortet", "noch nicht geortet", "vorhanden", "nicht vorhanden"})
        EXPECT_FALSE(kasten(k)->isChecked()) << k;
    EXPECT_EQ(beziehung()->count(), 0);
    EXPECT_TRUE(beziehung()->currentText().isEmpty());
}

TEST_F(StatiwerteTest, KeysOutOfRangeChangeNothingAndSaveNothing) {
    const Bytes vorher = DateiBytes(datei());
    spielerEintragen(2, 3);
    const bool geortet = kasten("bereits geortet")->isChecked();
    // 7 exceeds the six players, so the boxes keep what player 3 showed, and the save that follows
    // writes nothing.
    q()->setText(QStringLiteral("7"));
    EXPECT_EQ(kasten("bereits geortet")->isChecked(), geortet);
    kasten("vorhanden")->click();
    speichern();
    // A main player of 0 is also out of range; neither save changes the file.
    p()->setText(QStringLiteral("0"));
    speichern();
    EXPECT_EQ(DateiBytes(datei()), vorher);
}

TEST_F(StatiwerteTest, SaveWithoutChangeLeavesTheFileAsItWas) {
    Bytes d = MusterDatei(kSatz, kSpieler, 3);
    // Fills every pair with flags of 0 or 1 and relations 0 to 3 or 255; s 1, q 3 gives 1, 1 and
    // 255, since (1 + 3) % 5 is 4.
    for (std::size_t s = 1; s <= kSpieler; ++s)
        for (std::size_t q = 1; q <= kSpieler; ++q)
            Werte(d, s, q, static_cast<std::uint8_t>(q % 2), static_cast<std::uint8_t>(s % 2),
                  static_cast<std::uint8_t>((s + q) % 5 == 4 ? 255 : (s + q) % 5));
    DateiSchreiben(datei(), d);
    // Loading and saving each of the 36 pairs without a change must give back every byte.
    for (int sp = 1; sp <= kSpieler; ++sp)
        for (int sq = 1; sq <= kSpieler; ++sq) {
            spielerEintragen(sp, sq);
            speichern();
        }
    EXPECT_EQ(DateiBytes(datei()), d);
}

TEST_F(StatiwerteTest, TabFollowsTheLayout) {
    TabReihenfolgePruefen({p(), q(), kasten("bereits geortet"), kasten("noch nicht geortet"),
                           kasten("vorhanden"), kasten("nicht vorhanden"), beziehung()});
}

TEST_F(StatiwerteTest, BothSpielerdatenButtonsOpenTheContactsOfTheirPlayer) {
    // The plain button opens contacts for the other player, 6, and the Hauptspieler button for the
    // main player, 4; the windows come back in the order they were opened.
    spielerEintragen(4, 6);
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten (Hauptspieler)")), Qt::LeftButton);
    auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 2);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("6"));
    EXPECT_EQ(kontakte[1]->schluesselfeld(0)->text(), QStringLiteral("4"));
}

// The status arrays have room for other players 1 to 200.
TEST(StatiwerteGrenzen, OtherPlayersAbove200AreRefused) {
    Fensterumgebung umgebung;
    // With 250 players, other-player keys above 200 can be typed.
    const std::string verzeichnis = umgebung.versionEinrichten(Spielmasse{250, 1, 1, 1, 1, 1, 1}, 17, 1);
    const Bytes vorher = MusterDatei(kSatz, 250, 5);
    DateiSchreiben(verzeichnis + "SONST.REC", vorher);
    auto* form = qobject_cast<ui::TdatStatiwerteAeForm*>(
        MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Statiwerte"}));
    ASSERT_NE(form, nullptr);
    form->schluesselfeld(0)->setText(QStringLiteral("250"));
    // 201 lies past the arrays: the list stays empty, and a tick and a save change nothing.
    form->schluesselfeld(1)->setText(QStringLiteral("201"));
    QComboBox* liste = nullptr;
    // Keeps the last combo box the form holds.
    for (QComboBox* c : form->findChildren<QComboBox*>())
        liste = c;
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 0);
    for (QCheckBox* k : form->findChildren<QCheckBox*>())
        if (k->text() == QStringLiteral("bereits geortet")) k->click();
    QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), vorher);

    // 200 is the last: bytes 242, 442 and 642 of record 249.
    form->schluesselfeld(1)->setText(QStringLiteral("200"));
    EXPECT_EQ(liste->count(), 4);
    // Index 1 stores code 1.
    liste->setCurrentIndex(1);
    QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    Bytes erwartet = vorher;
    // The flags were not 0: shown ticked, stored as 1.
    Werte(erwartet, 250, 200, 1, 1, 1);
    const auto nachher = DateiBytes(verzeichnis + "SONST.REC");
    EXPECT_EQ(nachher, erwartet);
}

// Status flags stored as 0 or 1 (the two flags towards a player always differ) and
// relation codes of the list (or 255) towards every player, every other byte distinct
// and non-zero.
void StatiwerteFixtur(const std::string& verzeichnis) {
    // Located q % 2 and permission (q + 1) % 2; s 2, q 2 gives 0, 1 and 255, since (2 + 2) % 5 is
    // 4.
    Bytes d = MusterDatei(kSatz, kSpieler, 3);
    for (std::size_t s = 1; s <= kSpieler; ++s)
        for (std::size_t q = 1; q <= kSpieler; ++q)
            Werte(d, s, q, static_cast<std::uint8_t>(q % 2), static_cast<std::uint8_t>((q + 1) % 2),
                  static_cast<std::uint8_t>((s + q) % 5 == 4 ? 255 : (s + q) % 5));
    DateiSchreiben(verzeichnis + "SONST.REC", d);
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatStatiwerteAeForm";
    f.menue = {"Daten", "Spielerdaten", "Statiwerte"};
    f.titel = QStringLiteral("Statiwerte ändern");
    f.masse = Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"SONST.REC", kSatz}};
    f.fixture = StatiwerteFixtur;
    // Pairs are main and other player; 7, 0 and an empty other key fall outside the six players.
    f.imBereich = {{"2", "5"}, {"6", "6"}, {"1", "4"}};
    f.ausserBereich = {{"7", "1"}, {"0", "1"}, {"2", "7"}, {"2", ""}};
    f.kaputt = "SONST.REC";
    f.feldSchluessel = {"2", "5"};
    // Model for main player 2 towards other player 5, the same pair as feldSchluessel.
    f.felder = StatiwerteModell(2, 5);
    return f;
});

} // namespace
} // namespace quasaron::test
