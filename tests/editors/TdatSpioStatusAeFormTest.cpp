/*
 * Tests the form that edits one spy-defence status byte per player in SPIOWERT.REC. The fixture
 * sets up a five-player version, writes five code bytes and opens the form through its menu path,
 * so the key field starts at 2. The check box is ticked only for code 1, a save stores 1 or 2
 * without rereading the byte, and an out-of-range key saves nothing. The registered case gives the
 * shared editor checks a four-player file.
 */
#include "editors/player/TdatSpioStatusAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

class SpioStatusTest : public ::testing::Test {
protected:
    SpioStatusTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{5, 1, 1, 1, 1, 1, 1}, 17, 2);
        // Byte k - 1 belongs to player k; the codes 0, 2 and 3 show that every code but 1 leaves
        // the box unticked.
        DateiSchreiben(verzeichnis + "SPIOWERT.REC", Bytes{0, 1, 2, 3, 0});
        // qobject_cast yields null if the menu opened some other form, which the first test
        // asserts against.
        form = qobject_cast<ui::TdatSpioStatusAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Status Spionageabwehr"}));
    }
    QCheckBox* aktiv() { return Kasten(form, QStringLiteral("Spionageabwehr ist aktiv")); }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatSpioStatusAeForm* form = nullptr;
};

// Codes: only 1 is active; the editor writes 1 or 2.
TEST_F(SpioStatusTest, TickedOnlyForOne) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("2"));
    const bool erwartet[5] = {false, true, false, false, false};
    // Each key loads byte p - 1, so with codes 0, 1, 2, 3, 0 only p = 2, whose byte is 1, is
    // ticked.
    for (int p = 1; p <= 5; ++p) {
        form->schluesselfeld(0)->setText(QString::number(p));
        EXPECT_EQ(aktiv()->isChecked(), erwartet[p - 1]) << p;
    }
}

TEST_F(SpioStatusTest, SavingWritesOneOrTwoWithoutReadingAndShowsTheMessage) {
    form->schluesselfeld(0)->setText(QStringLiteral("1")); // a new version's 0
    // Player 1's byte is 0 and the box stays unticked, so the save writes 2 to byte 0 and no other
    // byte moves.
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "SPIOWERT.REC"), (Bytes{2, 1, 2, 3, 0}));
    form->schluesselfeld(0)->setText(QStringLiteral("4"));
    // Player 4 held 3; ticking makes the save write 1 to byte 3.
    aktiv()->setChecked(true);
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "SPIOWERT.REC"), (Bytes{2, 1, 2, 1, 0}));
    // One message for each of the two saves.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Spionageabwehrstatus ändern..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
}

TEST_F(SpioStatusTest, OutOfRangeKeepsTheCheckBoxAndSavesNothing) {
    form->schluesselfeld(0)->setText(QStringLiteral("2"));
    ASSERT_TRUE(aktiv()->isChecked());
    // Key 6 lies beyond the five players, so the box keeps the tick it got from key 2, and the
    // save below changes no byte and shows no message.
    form->schluesselfeld(0)->setText(QStringLiteral("6"));
    EXPECT_TRUE(aktiv()->isChecked());
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "SPIOWERT.REC"), (Bytes{0, 1, 2, 3, 0}));
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatSpioStatusAeForm";
    f.menue = {"Daten", "Spielerdaten", "Status Spionageabwehr"};
    f.titel = QStringLiteral("Status der Spionageabwehr");
    f.masse = Spielmasse{4, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 3;
    f.dateien = {{"SPIOWERT.REC", 1}};
    // A save always writes 1 or 2: the fixture holds only those.
    f.fixture = [](const std::string& v) { DateiSchreiben(v + "SPIOWERT.REC", Bytes{1, 2, 2, 1}); };
    // With four players, keys 1 to 4 are in range; 0, 5 and an empty key are not.
    f.imBereich = {{"1"}, {"2"}, {"4"}};
    f.ausserBereich = {{"0"}, {"5"}, {""}};
    f.meldungTitel = QStringLiteral("Spionageabwehrstatus ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "SPIOWERT.REC";
    f.feldSchluessel = {"4"};
    // Key 4 addresses zero-based byte 3, matching the fourth value; the last two values, 1 and 2,
    // match the codes a save writes for ticked and unticked.
    f.felder = {{"Spionageabwehr ist aktiv", 0, "SPIOWERT.REC", 3, 0, 1, false, Feldtyp::Kasten, 0, 0, 1, 2}};
    return f;
});

} // namespace
} // namespace quasaron::test
