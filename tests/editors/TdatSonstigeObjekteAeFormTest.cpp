/*
 * Checks the other space objects editor on KOMET.REC, where object n is the TKometSatz at record n
 * - 1. The kind list holds ten kinds. The second list, labelled Rohstoffart, shows 31 raw material
 * items for kinds such as Komet, but 54 owner items for kinds 7 and 9, and is refilled when the
 * kind changes. The kind is stored at byte 6 and the list code at byte 3, with 255 when nothing is
 * selected. The fixture writes chosen kinds and codes, including some no item matches, and the
 * editor opens without a key.
 */
#include "editors/space/TdatSonstigeObjekteAeForm.h"

#include "Raumobjektfaelle.h"
#include "store/Rohstoffnamen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Record n - 1 starts at byte (n - 1) * kGroesse.
constexpr std::size_t kGroesse = sizeof(TKometSatz);

// Record n - 1 of object n: distinct bytes; kinds and codes the lists can show.
TKometSatz Objekt(int n) {
    switch (n) {
    case 1:
        return ObjektFixture(n, 1, 1); // Komet, "Eisenerz"
    case 2:
        return ObjektFixture(n, 9, 0); // Außenposten, "NEUTRAL"
    case 3:
        return ObjektFixture(n, 9, 53); // Außenposten, "ZERSTÖRT"
    case 4:
        return ObjektFixture(n, 7, 2); // Handelskontor, player 2
    case 5:
        return ObjektFixture(n, 3, 30); // Plasmasturm, ">>DEFAULT(30)<<"
    case 6:
        // Kind 12 is past the ten kinds, and code 9 is then read as a raw material.
        return ObjektFixture(n, 12, 9); // no such kind
    case 7:
        // Code 54 is one past ZERSTÖRT at 53.
        return ObjektFixture(n, 9, 54); // no such owner
    default:
        // Kind n % 10 stays within 0..9, and code n % 31 within 0..30.
        return ObjektFixture(n, static_cast<std::uint8_t>(n % 10), static_cast<std::uint8_t>(n % 31));
    }
}

void Fixture(const std::string& v) {
    std::vector<TKometSatz> s;
    for (int n = 1; n <= kSonstigeObjekte; ++n)
        s.push_back(Objekt(n));
    DateiSchreiben(v + "KOMET.REC", AlsBytes(s));
    // Player 2's name is empty; the owner list shows it as "2: ".
    NamenSchreiben(v, {"Alpha", "", "Gamma", "Delta"});
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatSonstigeObjekteAeForm";
    f.menue = {"Daten", "Sonstige Objekte", "Objektdaten"};
    f.titel = QStringLiteral("Sonstige Objekte ändern");
    f.masse = Spielmasse{4, 2, 3, 2, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"KOMET.REC", kGroesse}, {"SONST.REC", sizeof(TSonstSatz)}};
    f.fixture = Fixture;
    f.imBereich = {{"1"}, {"4"}, {"1000"}}; // every code with its item
    // Besides 0, 1001 and an empty key, letters are out of range too.
    f.ausserBereich = {{"0"}, {"1001"}, {""}, {"abc"}};
    f.meldungTitel = QStringLiteral("Sonstige Objekte...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "KOMET.REC";
    // Key 5 is record index 4, the 4 the field rows use.
    f.feldSchluessel = {"5"};
    ZeilenAnhaengen(f.felder, kObjektZahlen, "KOMET.REC", 4);
    ZeilenAnhaengen(f.felder, kObjektListen, "KOMET.REC", 4);
    return f;
});

class SonstigeObjekteTest : public ::testing::Test {
protected:
    SonstigeObjekteTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{4, 2, 3, 2, 1, 1, 1}, 17, 2);
        Fixture(verzeichnis);
        // Opens without a key, so nothing loads until objekt() sets one.
        form = qobject_cast<ui::TdatSonstigeObjekteAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Objektdaten"}));
    }
    Bytes komet() const { return DateiBytes(verzeichnis + "KOMET.REC"); }
    void objekt(int n) { form->schluesselfeld(0)->setText(QString::number(n)); }
    QComboBox* art() { return Liste(form, QStringLiteral("Objektart")); }
    // Found by the same label whether it holds raw materials or owners.
    QComboBox* rohstoffart() { return Liste(form, QStringLiteral("Rohstoffart")); }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatSonstigeObjekteAeForm* form = nullptr;
};

TEST_F(SonstigeObjekteTest, CreationFillsTheKindsOnlyAndLoadsNothing) {
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->schluesselfeld(0)->text().isEmpty());
    // Ten kinds, with the item index equal to the kind code.
    ASSERT_EQ(art()->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(art()->itemText(i), QString::fromUtf8(Objektarten[i]));
    EXPECT_EQ(art()->itemText(9), QStringLiteral("Außenposten"));
    EXPECT_EQ(art()->currentIndex(), -1);
    // The second list stays empty until a record is loaded.
    EXPECT_EQ(rohstoffart()->count(), 0);
    EXPECT_TRUE(Textfeld(form, QStringLiteral("Galaxie"))->text().isEmpty());
    EXPECT_EQ(Knopf(form, QStringLiteral("Spielerdaten")), nullptr);
    // A second field labelled GRX exists, reached with index 1.
    EXPECT_NE(Textfeld(form, QStringLiteral("GRX"), 1), nullptr);
}

TEST_F(SonstigeObjekteTest, RawMaterialShownForRawKinds) {
    objekt(1);
    EXPECT_EQ(art()->currentText(), QStringLiteral("Komet"));
    // "---" is code 0, followed by the 30 raw materials at codes 1 to 30.
    ASSERT_EQ(rohstoffart()->count(), 31);
    EXPECT_EQ(rohstoffart()->itemText(0), QStringLiteral("---"));
    EXPECT_EQ(rohstoffart()->itemText(30), QStringLiteral(">>DEFAULT(30)<<"));
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("Eisenerz"));
    objekt(5);
    EXPECT_EQ(rohstoffart()->currentIndex(), 30);
}

TEST_F(SonstigeObjekteTest, OwnerShownForOutpostsAndTradingPosts) {
    objekt(2);
    EXPECT_EQ(art()->currentText(), QStringLiteral("Außenposten"));
    ASSERT_EQ(rohstoffart()->count(), 54); // always 52 players
    // Item n is player n as "n: name"; item 0 is NEUTRAL and item 53 is ZERSTÖRT.
    EXPECT_EQ(rohstoffart()->itemText(1), QStringLiteral("1: Alpha"));
    EXPECT_EQ(rohstoffart()->itemText(2), QStringLiteral("2: ")); // an empty name stays empty
    EXPECT_EQ(rohstoffart()->itemText(52), QStringLiteral("52: "));
    EXPECT_EQ(rohstoffart()->itemText(53), QStringLiteral("ZERSTÖRT"));
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("NEUTRAL"));
    objekt(3);
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("ZERSTÖRT"));
    objekt(4);
    EXPECT_EQ(art()->currentText(), QStringLiteral("I.G.B. Handelskontor"));
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("2: "));
    objekt(1); // back to raw materials within the same window
    EXPECT_EQ(rohstoffart()->count(), 31);
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("Eisenerz"));
}

TEST_F(SonstigeObjekteTest, CodesWithoutItemSelectNothing) {
    objekt(6);
    // No kind is selected, yet the list falls back to raw materials, where code 9 is Spice.
    EXPECT_EQ(art()->currentIndex(), -1);
    EXPECT_EQ(rohstoffart()->count(), 31);
    EXPECT_EQ(rohstoffart()->currentText(), QStringLiteral("Spice"));
    objekt(7);
    // Kind 9 is found, but code 54 matches no owner item.
    EXPECT_EQ(art()->currentIndex(), 9);
    EXPECT_EQ(rohstoffart()->currentIndex(), -1);
    // Without a selection a save stores 255, as for a choice the user removed.
    speichern();
    // Byte 3 holds the code, 255 for no selection, and byte 6 keeps kind 9.
    EXPECT_EQ(komet()[6 * kGroesse + 3], 255);
    EXPECT_EQ(komet()[6 * kGroesse + 6], 9);
}

TEST_F(SonstigeObjekteTest, ChangingTheKindReplacesTheItemsAndSaves255) {
    objekt(1);
    const Bytes vorher = komet();
    // Switching to Außenposten replaces the raw material items with owner items and clears the
    // selection.
    art()->setCurrentIndex(9);
    EXPECT_EQ(rohstoffart()->count(), 54);
    EXPECT_EQ(rohstoffart()->currentIndex(), -1);
    speichern();
    const Bytes nachher = komet();
    // Only the code and kind of record 0 may change.
    NurBereicheGeaendert(vorher, nachher, kGroesse, 0, {{3, 1}, {6, 1}});
    EXPECT_EQ(nachher[3], 255);
    EXPECT_EQ(nachher[6], 9);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Sonstige Objekte..."));
}

TEST_F(SonstigeObjekteTest, NoKindSelectedSaves255AndTheOwnerCode) {
    objekt(3);
    art()->setCurrentIndex(-1);
    // With the kind cleared, the owner items stay, and index 0 stores code 0.
    rohstoffart()->setCurrentIndex(0);
    speichern();
    const TKometSatz s = SatzAus<TKometSatz>(komet(), 2);
    EXPECT_EQ(s.Objektart, 255);
    EXPECT_EQ(s.Rohstoffart, 0);
}

TEST_F(SonstigeObjekteTest, SaveKeepsTheUnshownBytes) {
    // Object 1000 is the last record, index 999.
    objekt(1000);
    const Bytes vorher = komet();
    Textfeld(form, QStringLiteral("Rohstoffmenge"))->setText(QStringLiteral("70000")); // 16 bits keep 4464
    Textfeld(form, QStringLiteral("Zielsonne"))->setText(QStringLiteral("-3"));
    // GRX2 is one byte, so 300 keeps 300 - 256 = 44.
    Textfeld(form, QStringLiteral("GRX"), 1)->setText(QStringLiteral("300"));
    speichern();
    const Bytes nachher = komet();
    // Only Rohstoffmenge at 4..5, Zielsonne at 8..11 and GRX2 at 25 may change.
    NurBereicheGeaendert(vorher, nachher, kGroesse, 999, {{4, 2}, {8, 4}, {25, 1}});
    const TKometSatz s = SatzAus<TKometSatz>(nachher, 999);
    // 70000 - 65536 = 4464.
    EXPECT_EQ(s.Rohstoffmenge.get(), 4464);
    EXPECT_EQ(s.Zielsonne.get(), -3);
    EXPECT_EQ(s.GRX2, 44);
    // The unshown bytes frei7 and frei26 keep the fixture's values.
    EXPECT_EQ(s.frei7, Objekt(1000).frei7);
    EXPECT_EQ(s.frei26[0], Objekt(1000).frei26[0]);
    EXPECT_EQ(s.frei26[1], Objekt(1000).frei26[1]);
}

TEST_F(SonstigeObjekteTest, OutOfRangeEmptiesTheControls) {
    objekt(4);
    ASSERT_FALSE(Textfeld(form, QStringLiteral("Galaxie"))->text().isEmpty());
    // Object 1001 is out of range, so every field and both lists are cleared.
    objekt(1001);
    EXPECT_TRUE(Textfeld(form, QStringLiteral("Galaxie"))->text().isEmpty());
    EXPECT_TRUE(Textfeld(form, QStringLiteral("GRX"), 1)->text().isEmpty());
    EXPECT_EQ(art()->currentIndex(), -1);
    EXPECT_EQ(rohstoffart()->currentIndex(), -1);
}

} // namespace
} // namespace quasaron::test
