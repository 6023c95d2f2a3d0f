/*
 * Tests the terror-cell editor, which loads one TTerrorSatz per cell number from TERROR.REC and
 * shows its owner in a list of NEUTRAL, the players and ZERSTÖRT. Fixture writes every cell with
 * an owner code chosen by Zelle, plus player names, and the registered case hands it to the shared
 * editor checks. The fixture class opens the form through its menu; tests type a cell number,
 * change controls and save, then check record bytes, the owner code, the flag bits and the
 * contacts windows opened from the Spielerdaten button.
 */
#include "editors/space/TdatTerrorZellenAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "Raumobjektfaelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

constexpr int kSpieler = 4;
// Record size; cell n is record n - 1, which starts at (n - 1) * kGroesse.
constexpr std::size_t kGroesse = sizeof(TTerrorSatz);

TTerrorSatz Zelle(int n) {
    switch (n) {
    case 1:
        return TerrorFixture(n, 0); // NEUTRAL
    case 2:
        return TerrorFixture(n, kSpieler + 1); // ZERSTÖRT
    case 3:
        return TerrorFixture(n, kSpieler + 2); // no item
    default:
        // Other cells cycle codes 0 to 5 with n % 6, so cell 9 gets 3.
        return TerrorFixture(n, n % (kSpieler + 2));
    }
}

void Fixture(const std::string& v) {
    std::vector<TTerrorSatz> s;
    for (int n = 1; n <= kTerrorzellen; ++n)
        s.push_back(Zelle(n));
    DateiSchreiben(v + "TERROR.REC", AlsBytes(s));
    NamenSchreiben(v, {"Alpha", "", "Gamma"}); // player 4 has no record
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatTerrorZellenAeForm";
    f.menue = {"Daten", "Sonstige Objekte", "Terrorzellen"};
    f.titel = QStringLiteral("Terrorzellen");
    f.masse = Spielmasse{kSpieler, 2, 3, 2, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"TERROR.REC", kGroesse}, {"SONST.REC", sizeof(TSonstSatz)}};
    f.fixture = Fixture;
    f.imBereich = {{"1"}, {"2"}, {"1000"}}; // every owner code with its item
    // 0 and 1001 are out of range, while 1000 above is in range.
    f.ausserBereich = {{"0"}, {"1001"}, {""}};
    f.meldungTitel = QStringLiteral("Terrordaten ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "TERROR.REC";
    f.feldSchluessel = {"8"};
    ZeilenAnhaengen(f.felder, kTerrorZahlen, "TERROR.REC", 7);
    ZeilenAnhaengen(f.felder, kTerrorListen, "TERROR.REC", 7);
    ZeilenAnhaengen(f.felder, kTerrorBits, "TERROR.REC", 7);
    return f;
});

class TerrorZellenTest : public ::testing::Test {
protected:
    TerrorZellenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 2, 3, 2, 1, 1, 1}, 17, 3);
        Fixture(verzeichnis);
        form = qobject_cast<ui::TdatTerrorZellenAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Terrorzellen"}));
    }
    Bytes terror() const { return DateiBytes(verzeichnis + "TERROR.REC"); }
    void zelle(int n) { form->schluesselfeld(0)->setText(QString::number(n)); }
    QComboBox* spieler() { return Liste(form, QStringLiteral("Spieler")); }
    QCheckBox* kasten(const char* label) { return Kasten(form, QString::fromUtf8(label)); }
    QLineEdit* feld(const char* label) { return Textfeld(form, QString::fromUtf8(label)); }
    void klicken(const char* knopf) {
        QTest::mouseClick(Knopf(form, QString::fromUtf8(knopf)), Qt::LeftButton);
    }
    int kontakte() { return static_cast<int>(umgebung.fenster<ui::TdatKontakteForm>().size()); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatTerrorZellenAeForm* form = nullptr;
};

TEST_F(TerrorZellenTest, OwnerListWithTheCurrentPlayerPreselected) {
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->schluesselfeld(0)->text().isEmpty());
    QStringList items;
    for (int i = 0; i < spieler()->count(); ++i)
        items << spieler()->itemText(i);
    // List index equals the owner code: 0 NEUTRAL, 1 to 4 the players, 5 ZERSTÖRT.
    EXPECT_EQ(items, (QStringList{"NEUTRAL", "1: Alpha", "2: ", "3: Gamma", "4: ???", "ZERSTÖRT"}));
    EXPECT_EQ(spieler()->currentIndex(), 3); // current player 3, nothing loaded
    EXPECT_TRUE(feld("Galaxie")->text().isEmpty());
}

TEST_F(TerrorZellenTest, LoadSelectsTheStoredOwner) {
    zelle(1);
    EXPECT_EQ(spieler()->currentText(), QStringLiteral("NEUTRAL"));
    zelle(2);
    EXPECT_EQ(spieler()->currentText(), QStringLiteral("ZERSTÖRT"));
    // Code 6 has no item, so nothing is selected; cell 0 is out of range, and it also clears the
    // selection and the fields.
    zelle(3);
    EXPECT_EQ(spieler()->currentIndex(), -1);
    zelle(0);
    EXPECT_EQ(spieler()->currentIndex(), -1);
    EXPECT_TRUE(feld("Gold")->text().isEmpty());
}

TEST_F(TerrorZellenTest, ComputerStandsAboveWaffen) {
    // Returns the row of a field in the grid layout of its parent widget.
    auto zeile = [this](const char* label) {
        QWidget* w = feld(label);
        auto* raster = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        int r = -1, c, rs, cs;
        raster->getItemPosition(raster->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    EXPECT_LT(zeile("Computer"), zeile("Waffen"));
    zelle(9);
    feld("Waffen")->setText(QStringLiteral("5"));
    feld("Computer")->setText(QStringLiteral("7"));
    klicken("Speichern");
    // Cell 9 is record 8, with Waffen at byte 32 and Computer at byte 36 of the record.
    const TTerrorSatz s = SatzAus<TTerrorSatz>(terror(), 8);
    EXPECT_EQ(terror()[8 * kGroesse + 32], 5);
    EXPECT_EQ(terror()[8 * kGroesse + 36], 7);
    EXPECT_EQ(s.Waffen.get(), 5);
    EXPECT_EQ(s.Computer.get(), 7);
}

TEST_F(TerrorZellenTest, NoOwnerSelectedStoresMinusOne) {
    zelle(5);
    const Bytes vorher = terror();
    spieler()->setCurrentIndex(-1);
    klicken("Speichern");
    const Bytes nachher = terror();
    // In record 4, which is cell 5, only the four bytes from 12 change: the owner field.
    NurBereicheGeaendert(vorher, nachher, kGroesse, 4, {{12, 4}});
    EXPECT_EQ(SatzAus<TTerrorSatz>(nachher, 4).Spieler.get(), -1);
}

TEST_F(TerrorZellenTest, FlagBitsOneToThreeOnlyAreSavedFromTheBoxes) {
    // Default-constructed records with only Status set, so the bit checks do not rest on the
    // fixture.
    std::vector<TTerrorSatz> s(kTerrorzellen);
    s[0].Status = 0;
    s[1].Status = 0xF8;
    DateiSchreiben(verzeichnis + "TERROR.REC", AlsBytes(s));
    zelle(1);
    kasten("Hat in dieser Runde schon Rohstoffe erhalten!")->setChecked(true);
    klicken("Speichern");
    // Status is byte 44 of a record; the Rohstoffe box alone sets 4.
    EXPECT_EQ(terror()[44], 4);
    zelle(2);
    // 0xF8 has 0x01 to 0x04 clear, so the box loads unticked.
    EXPECT_FALSE(kasten("In dieser Runde aufgestellt?")->isChecked());
    kasten("In dieser Runde aufgestellt?")->setChecked(true);
    kasten("Hat in dieser Runde schon eine Aktion ausgeführt!")->setChecked(true);
    klicken("Speichern");
    // 0xF8 is kept, and the two boxes add 0x01 and 0x02 to give 0xFB; the unticked Rohstoffe box
    // keeps 0x04 clear.
    EXPECT_EQ(terror()[kGroesse + 44], 0xFB);
    // Reloading cell 2 shows the saved bits.
    zelle(2);
    EXPECT_TRUE(kasten("Hat in dieser Runde schon eine Aktion ausgeführt!")->isChecked());
    EXPECT_FALSE(kasten("Hat in dieser Runde schon Rohstoffe erhalten!")->isChecked());
}

TEST_F(TerrorZellenTest, SpielerdatenOpensThePlayerOfTheSelectedPosition) {
    spieler()->setCurrentIndex(2);
    klicken("Spielerdaten");
    ASSERT_EQ(kontakte(), 1);
    EXPECT_EQ(umgebung.fenster<ui::TdatKontakteForm>().last()->schluesselfeld(0)->text(),
              QStringLiteral("2"));
    // NEUTRAL, ZERSTÖRT and no selection belong to no player and open no window, so the count
    // stays 1.
    spieler()->setCurrentIndex(0); // NEUTRAL
    klicken("Spielerdaten");
    spieler()->setCurrentIndex(kSpieler + 1); // ZERSTÖRT
    klicken("Spielerdaten");
    spieler()->setCurrentIndex(-1);
    klicken("Spielerdaten");
    EXPECT_EQ(kontakte(), 1);
}

} // namespace
} // namespace quasaron::test
