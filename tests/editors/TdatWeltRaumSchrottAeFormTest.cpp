/*
 * Tests the space-scrap editor on MUELLg.REC, a fixed grid of 250 by 250 records of 8 bytes. Each
 * record is an amount followed by a raw-material number, and is found by its position rather than
 * by a search. The fixture writes a full file for galaxy 2 and opens the window; schluessel keys
 * galaxy, x and y, which loads the amount field and the raw-material list. Cases trace record
 * numbers at the grid corners, the stored value when no raw material is chosen, and keys outside
 * the grid. A registration hands the layout to the shared editor cases.
 */
#include "editors/space/TdatWeltRaumSchrottAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"
#include "store/Rohstoffnamen.h"
#include "store/TMuellSatz.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// 62500 records of 8 bytes make a file of 500000 bytes.
constexpr std::size_t kSaetze = 250 * 250;
const QString kMenge = QStringLiteral("Schadenpunkte -\nRohstoffmenge");

// Record r: amount r + 1, raw material (r % 30) + 1; every byte of the amount non-zero
// where the value allows it.
Bytes Muell(int saat) {
    // The amount grows by 3 per record plus the seed, so neighbouring records and the files of
    // different galaxies differ. The raw material cycles through 1 to 30; for example, record 250
    // holds 250 % 30 + 1 = 11.
    std::vector<TMuellSatz> s(kSaetze);
    for (std::size_t r = 0; r < kSaetze; ++r) {
        s[r].Menge = static_cast<std::int32_t>(0x01010101 + r * 3 + static_cast<std::size_t>(saat));
        s[r].Rohstoffart = static_cast<std::int32_t>(r % 30 + 1);
    }
    return AlsBytes(s);
}

class SchrottTest : public ::testing::Test {
protected:
    SchrottTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{4, 3, 1, 1, 1, 1, 1});
        DateiSchreiben(verzeichnis + "MUELL2.REC", Muell(2));
        form = qobject_cast<ui::TdatWeltRaumSchrottAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Weltraumschrott"}));
    }
    void schluessel(const char* g, const char* x, const char* y) {
        SchluesselSetzen(*form, {QString::fromLatin1(g), QString::fromLatin1(x), QString::fromLatin1(y)});
    }
    QLineEdit* menge() { return Textfeld(form, kMenge); }
    QComboBox* art() { return Liste(form, QStringLiteral("Rohstoffart")); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatWeltRaumSchrottAeForm* form = nullptr;
};

TEST_F(SchrottTest, OpensEmptyWithTheRawMaterialListAndTwoLineCaption) {
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(form->schluesselfeld(i)->text().isEmpty());
    EXPECT_TRUE(menge()->text().isEmpty());
    // There are 31 items: "---" at index 0 and names at 1 to 30, so a list index equals the stored
    // raw-material number.
    ASSERT_EQ(art()->count(), 31);
    EXPECT_EQ(art()->itemText(0), QStringLiteral("---"));
    EXPECT_EQ(art()->itemText(30), QString::fromUtf8(Rohstoffnamen[30]));
    EXPECT_EQ(art()->currentIndex(), -1);
    EXPECT_EQ(LabelFuer(form, menge())->text(), kMenge);
    // The scrap window has no Spielerdaten button.
    EXPECT_EQ(Knopf(form, QStringLiteral("Spielerdaten")), nullptr);
}

// Records run column by column: (x - 1) * 250 + (y - 1).
TEST_F(SchrottTest, RecordNumbersOfThePositions) {
    // Worked cases: (1, 250) gives 249, (2, 1) gives 250, and (250, 250) gives 62499, the last
    // record.
    struct Fall {
        const char *x, *y;
        std::size_t satz;
    };
    const Bytes b = Muell(2);
    for (const Fall f :
         {Fall{"1", "1", 0}, Fall{"1", "250", 249}, Fall{"2", "1", 250}, Fall{"250", "250", 62499}}) {
        schluessel("2", f.x, f.y);
        const TMuellSatz s = SatzAus<TMuellSatz>(b, f.satz);
        EXPECT_EQ(menge()->text(), QString::number(s.Menge.get())) << f.satz;
        EXPECT_EQ(art()->currentIndex(), s.Rohstoffart.get()) << f.satz;
    }
    schluessel("2", "2", "1");
    menge()->setText(QStringLiteral("-3"));
    // Index 0, "---", stores 0; only the 8 bytes of record 250 change.
    art()->setCurrentIndex(0);
    ASSERT_TRUE(form->speichern());
    const Bytes nachher = DateiBytes(verzeichnis + "MUELL2.REC");
    NurBereicheGeaendert(b, nachher, 8, 250, {{0, 8}});
    EXPECT_EQ(SatzAus<TMuellSatz>(nachher, 250).Menge.get(), -3);
    EXPECT_EQ(SatzAus<TMuellSatz>(nachher, 250).Rohstoffart.get(), 0);
}

TEST_F(SchrottTest, NoRawMaterialSelectedStoresMinusOne) {
    // (3, 4) maps to record 2 * 250 + 3 = 503.
    schluessel("2", "3", "4");
    art()->setCurrentIndex(-1);
    ASSERT_TRUE(form->speichern());
    EXPECT_EQ(SatzAus<TMuellSatz>(DateiBytes(verzeichnis + "MUELL2.REC"), 2 * 250 + 3).Rohstoffart.get(), -1);
    // Keying another position and then coming back reloads record 503, whose -1 shows as no
    // selection.
    schluessel("2", "3", "5");
    schluessel("2", "3", "4");
    EXPECT_EQ(art()->currentIndex(), -1);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Weltraumschrott ändern..."));
}

TEST_F(SchrottTest, CoordinatesOutsideTheGridLoadAndSaveNothing) {
    const Bytes vorher = DateiBytes(verzeichnis + "MUELL2.REC");
    // 0 and 251 on either axis fall outside the grid. Nothing loads, speichern returns false, and
    // the file keeps its bytes.
    for (const auto& k :
         {std::pair{"0", "1"}, std::pair{"251", "1"}, std::pair{"1", "0"}, std::pair{"1", "251"}}) {
        schluessel("2", k.first, k.second);
        EXPECT_TRUE(menge()->text().isEmpty());
        EXPECT_EQ(art()->currentIndex(), -1);
        menge()->setText(QStringLiteral("9"));
        EXPECT_FALSE(form->speichern());
    }
    EXPECT_EQ(DateiBytes(verzeichnis + "MUELL2.REC"), vorher);
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatWeltRaumSchrottAeForm";
    f.menue = {"Daten", "Sonstige Objekte", "Weltraumschrott"};
    f.titel = QStringLiteral("Weltraumschrott ändern");
    f.masse = Spielmasse{4, 3, 1, 1, 1, 1, 1};
    // Galaxies 1 and 3 get files here; galaxy 4 is listed out of range below.
    f.dateien = {{"MUELL1.REC", 8}, {"MUELL3.REC", 8}};
    f.fixture = [](const std::string& v) {
        DateiSchreiben(v + "MUELL1.REC", Muell(1));
        DateiSchreiben(v + "MUELL3.REC", Muell(3));
    };
    f.imBereich = {{"1", "1", "1"}, {"3", "250", "250"}, {"3", "7", "9"}};
    f.ausserBereich = {{"0", "1", "1"}, {"4", "1", "1"}, {"1", "251", "1"}, {"1", "1", "0"}, {"", "", ""}};
    f.meldungTitel = QStringLiteral("Weltraumschrott ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "MUELL1.REC";
    f.feldSchluessel = {"3", "4", "6"}; // record (4 - 1) * 250 + (6 - 1) = 755
    // The amount sits at offset 0 and the raw material at offset 4 of record 755, 4 bytes each.
    f.felder = {
        {"Schadenpunkte -\nRohstoffmenge", 0, "MUELL3.REC", 755, 0, 4, true},
        {"Rohstoffart", 0, "MUELL3.REC", 755, 4, 4, true, Feldtyp::Liste},
    };
    return f;
});

} // namespace
} // namespace quasaron::test
