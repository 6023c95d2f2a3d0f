/*
 * Checks the raw material stores editor, which edits 30 signed 32-bit stores per player in
 * SONST.REC. There is one TSonstSatz per player, and the stores start at byte 644. The fixture
 * writes three pattern records with store 7 set to -5, then opens the editor through the menu.
 * Fields are found by the names in Rohstoffnamen, entries 1 to 30. The tests check labels and
 * loaded values, that an unchanged save changes nothing, and that a save touches only the chosen
 * player's 120 store bytes.
 */
#include "editors/player/TdatRohLagerAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"
#include "store/Rohstoffnamen.h"
#include "store/TSonstSatz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

class RohLagerTest : public ::testing::Test {
protected:
    RohLagerTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{3, 1, 1, 1, 1, 1, 1}, 17, 3);
        std::vector<TSonstSatz> saetze;
        for (int n = 1; n <= 3; ++n) {
            TSonstSatz s = Muster<TSonstSatz>(n);
            // Store index 6 is raw material 7; a negative value checks that signed values load and
            // save back.
            s.Rohstofflager[6] = -5; // Kupfer
            saetze.push_back(s);
        }
        DateiSchreiben(datei(), AlsBytes(saetze));
        form = qobject_cast<ui::TdatRohLagerAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Rohstofflager"}));
    }
    std::string datei() const { return verzeichnis + "SONST.REC"; }
    // Saves by clicking, so the button's connection to the save is exercised too.
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatRohLagerAeForm* form = nullptr;
};

TEST_F(RohLagerTest, ThirtyStoresLabelledWithTheRawMaterialNames) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rohstofflager ändern"));
    const TSonstSatz s = Muster<TSonstSatz>(3);
    for (int m = 1; m <= 30; ++m) {
        // Rohstoffnamen counts from 1; entry m labels store m - 1.
        QLineEdit* f = Textfeld(form, QString::fromUtf8(Rohstoffnamen[static_cast<std::size_t>(m)]));
        ASSERT_NE(f, nullptr) << m;
        EXPECT_EQ(f->text(), m == 7 ? QStringLiteral("-5") : QString::number(s.Rohstofflager[m - 1].get()))
            << m;
    }
    // ">>DEFAULT(30)<<" is a label like any other, while the bare ">>DEFAULT<<" must match no
    // field.
    EXPECT_NE(Textfeld(form, QStringLiteral(">>DEFAULT(30)<<")), nullptr);
    EXPECT_EQ(Textfeld(form, QStringLiteral(">>DEFAULT<<")), nullptr);
}

TEST_F(RohLagerTest, SaveWithoutChangeLeavesTheFileAsItWas) {
    const Bytes vorher = DateiBytes(datei());
    // Each player is loaded and saved in turn, and none of the three saves may change a byte.
    for (const char* n : {"1", "2", "3"}) {
        form->schluesselfeld(0)->setText(QString::fromLatin1(n));
        speichern();
    }
    EXPECT_EQ(DateiBytes(datei()), vorher);
}

TEST_F(RohLagerTest, SaveChangesOnlyTheStores) {
    const Bytes vorher = DateiBytes(datei());
    form->schluesselfeld(0)->setText(QStringLiteral("2"));
    Textfeld(form, QStringLiteral("Kupfer"))->setText(QStringLiteral("1234"));
    Textfeld(form, QStringLiteral(">>DEFAULT(26)<<"))->setText(QStringLiteral("-7"));
    // Trailing letters are dropped: "12abc" stores 12.
    Textfeld(form, QStringLiteral("Eisenerz"))->setText(QStringLiteral("12abc"));
    speichern();
    const Bytes nachher = DateiBytes(datei());
    // In record index 1 (player 2), only the 30 stores at 644 to 763 may change.
    NurBereicheGeaendert(vorher, nachher, sizeof(TSonstSatz), 1, {{644, 120}});
    const TSonstSatz s = SatzAus<TSonstSatz>(nachher, 1);
    // Kupfer is store 7 at 644 + 4 * 6 = 668; 1234 is 0x04D2, so its little-endian low byte is
    // 0xD2.
    EXPECT_EQ(nachher[sizeof(TSonstSatz) + 668], 0xD2); // 1234 at offset 668
    EXPECT_EQ(s.Rohstofflager[6].get(), 1234);
    EXPECT_EQ(s.Rohstofflager[25].get(), -7);
    EXPECT_EQ(s.Rohstofflager[0].get(), 12);
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatRohLagerAeForm";
    f.menue = {"Daten", "Spielerdaten", "Rohstofflager"};
    f.titel = QStringLiteral("Rohstofflager ändern");
    f.masse = Spielmasse{3, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"SONST.REC", 788}};
    f.fixture = [](const std::string& v) { DateiSchreiben(v + "SONST.REC", Musterbytes(3 * 788, 4)); };
    f.imBereich = {{"1"}, {"3"}};
    f.ausserBereich = {{"0"}, {"4"}, {""}};
    f.kaputt = "SONST.REC";
    // Key 2 selects record index 1, the 1 in each field row below.
    f.feldSchluessel = {"2"};
    // Raw material m at 644 + 4 (m - 1), signed 32 bits.
    for (int m = 1; m <= 30; ++m)
        f.felder.push_back({Rohstoffnamen[static_cast<std::size_t>(m)], 0, "SONST.REC", 1,
                            644 + 4 * static_cast<std::size_t>(m - 1), 4, true});
    return f;
});

} // namespace
} // namespace quasaron::test
