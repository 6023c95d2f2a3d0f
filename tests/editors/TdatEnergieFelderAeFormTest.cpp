/*
 * Checks the Energiefelder editor: one check box over the 100 by 100 sectors kept in GROSFELD.REC,
 * one byte per sector. The keys x and y run from 1 to 100, and sector (x, y) is record (y - 1) *
 * 100 + (x - 1). Any non-zero byte shows as ticked. speichern returns whether it wrote and stores
 * 1 or 0. The repeating pattern of 1, 2 and 0 makes neighbouring records differ, so reading the
 * wrong record shows.
 */
#include "editors/space/TdatEnergieFelderAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Sector record r holds 1 when r is a multiple of 3, 2 when r % 3 == 1, else 0.
Bytes Felder() {
    Bytes b(10000);
    for (std::size_t r = 0; r < b.size(); ++r)
        b[r] = static_cast<std::uint8_t>(r % 3 == 0 ? 1 : r % 3 == 1 ? 2 : 0);
    return b;
}

class EnergieFelderTest : public ::testing::Test {
protected:
    EnergieFelderTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{2, 1, 1, 1, 1, 1, 1});
        DateiSchreiben(verzeichnis + "GROSFELD.REC", Felder());
        form = qobject_cast<ui::TdatEnergieFelderAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Großraumsektoren", "Energiefelder"}));
    }
    QCheckBox* feld() { return Kasten(form, QStringLiteral("Energiefeld vorhanden")); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatEnergieFelderAeForm* form = nullptr;
};

// The corners: (1,1) record 0, (100,1) record 99, (1,2) record 100, (100,100) record 9999.
TEST_F(EnergieFelderTest, CornersAndTheirRecords) {
    ASSERT_NE(form, nullptr);
    struct Fall {
        const char *x, *y;
        std::size_t satz;
    };
    for (const Fall f : {Fall{"1", "1", 0}, Fall{"100", "1", 99}, Fall{"1", "2", 100},
                         Fall{"100", "100", 9999}, Fall{"2", "1", 1}, Fall{"3", "1", 2}}) {
        SchluesselSetzen(*form, {QString::fromLatin1(f.x), QString::fromLatin1(f.y)});
        EXPECT_EQ(feld()->isChecked(), Felder()[f.satz] != 0) << f.satz;
        feld()->setChecked(!feld()->isChecked());
        ASSERT_TRUE(form->speichern());
        Bytes erwartet = Felder();
        // The toggled box is written as 0 where the byte was non-zero and as 1 where it was 0; no
        // other byte changes.
        erwartet[f.satz] = Felder()[f.satz] != 0 ? 0 : 1;
        EXPECT_EQ(DateiBytes(verzeichnis + "GROSFELD.REC"), erwartet) << f.satz;
        // Restoring the pattern keeps each case independent of the save before it.
        DateiSchreiben(verzeichnis + "GROSFELD.REC", Felder());
    }
    EXPECT_EQ(umgebung.dialoge.meldungen.back().titel, QStringLiteral("Energiefelder"));
}

// A stored 2 reads as ticked and is saved back as 1, so a save without edits can still change such
// a byte.
TEST_F(EnergieFelderTest, StoredTwoShowsTickedAndIsSavedAsOne) {
    SchluesselSetzen(*form, {QStringLiteral("2"), QStringLiteral("1")}); // record 1 holds 2
    EXPECT_TRUE(feld()->isChecked());
    ASSERT_TRUE(form->speichern());
    EXPECT_EQ(DateiBytes(verzeichnis + "GROSFELD.REC")[1], 1);
}

TEST_F(EnergieFelderTest, CoordinateZeroOr101ClearsAndSavesNothing) {
    for (const auto& k : {QStringList{"1", "1"}, QStringList{"0", "1"}, QStringList{"101", "1"},
                          QStringList{"1", "0"}, QStringList{"1", "101"}}) {
        SchluesselSetzen(*form, k);
        // The key (1, 1) only ticks the box from record 0's value 1, so each out-of-range key
        // after it must clear a ticked box.
        if (k[0] == "1" && k[1] == "1") continue;
        EXPECT_FALSE(feld()->isChecked());
        feld()->setChecked(true);
        // For a coordinate of 0 or 101, speichern reports false and writes nothing, even with the
        // box ticked.
        EXPECT_FALSE(form->speichern());
    }
    EXPECT_EQ(DateiBytes(verzeichnis + "GROSFELD.REC"), Felder());
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatEnergieFelderAeForm";
    f.menue = {"Daten", "Großraumsektoren", "Energiefelder"};
    f.titel = QStringLiteral("Energiefelder");
    f.masse = Spielmasse{2, 1, 1, 1, 1, 1, 1};
    f.dateien = {{"GROSFELD.REC", 1}};
    // A save writes 1 or 0: the fixture holds only those.
    f.fixture = [](const std::string& v) {
        Bytes b = Felder();
        for (auto& x : b)
            x = x ? 1 : 0;
        DateiSchreiben(v + "GROSFELD.REC", b);
    };
    f.imBereich = {{"1", "1"}, {"100", "100"}, {"2", "1"}};
    f.ausserBereich = {{"0", "1"}, {"101", "1"}, {"1", "101"}, {"", ""}};
    f.meldungTitel = QStringLiteral("Energiefelder");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "GROSFELD.REC";
    f.feldSchluessel = {"7", "5"}; // record 4 * 100 + 6 = 406
    // A single check box row, bound to record 406 of GROSFELD.REC.
    f.felder = {{"Energiefeld vorhanden", 0, "GROSFELD.REC", 406, 0, 1, false, Feldtyp::Kasten}};
    return f;
});

} // namespace
} // namespace quasaron::test
