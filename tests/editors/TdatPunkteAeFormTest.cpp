/*
 * Checks the player points editor against a PUNKTE.REC that holds one TPunkteSatz: six arrays of
 * doubles, each 800 bytes, with one 8-byte slot per player. The fixture writes that record, opens
 * the editor through its menu path and finds fields by label, so kLabels must keep the arrays'
 * order. The tests cover loading with four decimals, saves that touch only the chosen player's six
 * slots, keys past the 100 slots, and the Spielerdaten button. kRegistriert gives the same layout
 * to the shared editor cases.
 */
#include "editors/player/TdatPunkteAeForm.h"

#include "Editorfaelle.h"
#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "store/TPunkteSatz.h"
#include "store/Zahlen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Labels in the order of the six arrays: label i names the field whose slot for player p lies at
// 800 * i + 8 * (p - 1).
const char* const kLabels[6] = {"Handelspkt.", "Rüstpkt.",    "Kampfpkt.",
                                "Objektpkt.",  "Koloniepkt.", "Ortungspkt."};

// Every value distinct, non-zero in every byte where a double allows it, and shown
// back unchanged with four decimals.
TPunkteSatz Punkte() {
    TPunkteSatz s;
    // All six arrays are written through one pointer from Handel, so the loop relies on the arrays
    // following one another in the record without gaps.
    Float64LE* werte = s.Handel;
    // Every value ends in .125 plus a multiple of 0.5, so it has at most three decimals and the
    // four-decimal display shows it exactly; i = 2 gives 3000 + 0.125 + 1.0 = 3001.125.
    for (int i = 0; i < 6 * kPunkteSpieler; ++i)
        werte[i] = 1000.0 * (i + 1) + 0.125 + (i % 7) * 0.5;
    return s;
}

class PunkteTest : public ::testing::Test {
protected:
    PunkteTest() {
        // The game has 120 players but the record has room for 100; the last argument 3 matches
        // the key the editor shows on opening.
        verzeichnis = umgebung.versionEinrichten(Spielmasse{120, 1, 1, 1, 1, 1, 1}, 17, 3);
        // The record is written before the menu opens the editor, because the editor loads player
        // 3 as it opens.
        DateiSchreiben(verzeichnis + "PUNKTE.REC", AlsBytes(std::vector<TPunkteSatz>{Punkte()}));
        // qobject_cast gives nullptr if the menu opened a window of another type; the first test
        // asserts against that.
        form =
            qobject_cast<ui::TdatPunkteAeForm*>(MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Punkte"}));
    }
    QLineEdit* feld(int i) { return Textfeld(form, QString::fromUtf8(kLabels[i])); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatPunkteAeForm* form = nullptr;
};

TEST_F(PunkteTest, OpensWithTheCurrentPlayersPointsFourDecimals) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("3"));
    // Player 3's colony points: array 4 element 2, byte 3216.
    const TPunkteSatz s = Punkte();
    // Kolonien is array 4, so player 3's slot starts at 4 * 800 + 2 * 8 = 3216.
    EXPECT_EQ(feld(4)->text().toStdString(), RealText(s.Kolonien[2].get()));
    // Handel[2] is 3001.125, padded to four decimals.
    EXPECT_EQ(feld(0)->text(), QStringLiteral("3001.1250"));
    for (const char* n : {"Spielerdaten", "Speichern", "&Abbruch"})
        EXPECT_NE(Knopf(form, QString::fromLatin1(n)), nullptr) << n;
}

TEST_F(PunkteTest, ColonyPointsOfPlayerThreeAtByte3216RoundedEmptyIsZero) {
    feld(4)->setText(QStringLiteral("12"));
    feld(0)->setText(QStringLiteral("1.234567"));
    feld(1)->clear();
    const Bytes vorher = DateiBytes(verzeichnis + "PUNKTE.REC");
    // speichern() returns whether the save succeeded, so it is called directly here.
    ASSERT_TRUE(form->speichern());
    const Bytes nachher = DateiBytes(verzeichnis + "PUNKTE.REC");
    Float64LE w;
    std::memcpy(&w, nachher.data() + 3216, 8);
    EXPECT_EQ(w.get(), 12.0);
    // Only player 3's slot in each array, at 800 * i + 16, may change; every other byte must stay.
    NurBereicheGeaendert(vorher, nachher, sizeof(TPunkteSatz), 0,
                         {{16, 8}, {816, 8}, {1616, 8}, {2416, 8}, {3216, 8}, {4016, 8}});
    std::memcpy(&w, nachher.data() + 816, 8);
    EXPECT_EQ(w.get(), 0.0) << "an empty field is saved as 0";
    // A value with more than four decimals shows rounded; a save without change stores it rounded.
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    // Switching to player 1 and back reloads player 3 from the file, so the fields show what was
    // stored rather than what was typed.
    form->schluesselfeld(0)->setText(QStringLiteral("3"));
    EXPECT_EQ(feld(0)->text(), QStringLiteral("1.2346"));
    EXPECT_EQ(feld(4)->text(), QStringLiteral("12.0000"));
    ASSERT_TRUE(form->speichern());
    std::memcpy(&w, DateiBytes(verzeichnis + "PUNKTE.REC").data() + 16, 8);
    // The second save parsed the shown text "1.2346", so the stored double equals that literal
    // exactly.
    EXPECT_EQ(w.get(), 1.2346);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// 120 players, room for 100: player 101 is out of range, player 100 the last slot.
TEST_F(PunkteTest, PlayersAboveOneHundredAreOutOfRange) {
    // Keys 101 to 120 are players of the game but lie past the record's 100 slots.
    const Bytes vorher = DateiBytes(verzeichnis + "PUNKTE.REC");
    form->schluesselfeld(0)->setText(QStringLiteral("101"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(feld(i)->text().isEmpty());
    feld(5)->setText(QStringLiteral("5"));
    // A save for player 101 fails and leaves the file unchanged, byte for byte.
    EXPECT_FALSE(form->speichern());
    EXPECT_EQ(DateiBytes(verzeichnis + "PUNKTE.REC"), vorher);
    form->schluesselfeld(0)->setText(QStringLiteral("100"));
    EXPECT_EQ(feld(5)->text().toStdString(), RealText(Punkte().Ortung[99].get()));
    feld(5)->setText(QStringLiteral("5"));
    ASSERT_TRUE(form->speichern());
    const Bytes nachher = DateiBytes(verzeichnis + "PUNKTE.REC");
    // The save must not grow the file past its one 4800-byte record.
    ASSERT_EQ(nachher.size(), 4800u);
    // Ortung is array 5: 5 * 800 + 99 * 8 = 4792, the last eight bytes of the file.
    NurBereicheGeaendert(vorher, nachher, 4800, 0, {{4792, 8}});
}

TEST_F(PunkteTest, SpielerdatenOpensTheContactsOfThePlayer) {
    form->schluesselfeld(0)->setText(QStringLiteral("7"));
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto k = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0]->schluesselfeld(0)->text(), QStringLiteral("7"));
}

// Describes the editor for the shared cases: a five-player game opened as player 2, keys 1 to 5,
// and six 8-byte Real fields in record index 0.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatPunkteAeForm";
    f.menue = {"Daten", "Spielerdaten", "Punkte"};
    f.titel = QStringLiteral("Punkte");
    f.masse = Spielmasse{5, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"PUNKTE.REC", 4800}};
    f.fixture = [](const std::string& v) {
        DateiSchreiben(v + "PUNKTE.REC", AlsBytes(std::vector<TPunkteSatz>{Punkte()}));
    };
    f.imBereich = {{"1"}, {"5"}};
    f.ausserBereich = {{"0"}, {"6"}, {""}};
    f.kaputt = "PUNKTE.REC";
    // With key 4 each field lies at 800 * i + 3 * 8 = 800 * i + 24.
    f.feldSchluessel = {"4"};
    for (int i = 0; i < 6; ++i)
        f.felder.push_back({kLabels[i], 0, "PUNKTE.REC", 0, 800 * static_cast<std::size_t>(i) + 24, 8, false,
                            Feldtyp::Real});
    return f;
});

} // namespace
} // namespace quasaron::test
