// The suns editor and the extended jump gates editor share SONNE.REC: each keeps the
// other's bytes.

#include "editors/space/TdatSonnenDatenAeForm.h"
#include "editors/space/TdatEWSTAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "Raumobjektfaelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Four players and two galaxies of 30 suns give 60 records; galaxy g, sun s is record 30 * (g - 1)
// + (s - 1), so galaxy 2, sun 5 is 34.
constexpr int kSpieler = 4, kGalaxien = 2, kSonnen = 30;
constexpr std::size_t kGroesse = sizeof(TSonnenSatz);

// Record r: distinct bytes; colour, kind and owner in their lists (record 31 all zero,
// record 32 with codes that have no item).
TSonnenSatz Sonne(int r) {
    // Record 31 is galaxy 2, sun 2, kept all zero.
    if (r == 31) return TSonnenSatz{};
    // Record 32 (galaxy 2, sun 3): colour 9 is past colours 0 to 8, kind 4 past kinds 1 to 3,
    // owner 5 past the four players.
    if (r == 32) return SonnenFixture(r, 9, 4, kSpieler + 1);
    // Every other record keeps colour in 0..8, kind in 1..3 and owner in 1..4, so each code has a
    // list item.
    return SonnenFixture(r, static_cast<std::uint8_t>(r % 9), static_cast<std::uint8_t>(1 + r % 3),
                         1 + r % kSpieler);
}

void Fixture(const std::string& v) {
    std::vector<TSonnenSatz> s;
    for (int r = 0; r < kGalaxien * kSonnen; ++r)
        s.push_back(Sonne(r));
    DateiSchreiben(v + "SONNE.REC", AlsBytes(s));
    NamenSchreiben(v, {"Alpha", "", "Gamma", "Delta"});
}

// Builds the shared case for either SONNE.REC editor; the two differ only in class name, menu
// entry, title, message title and field rows.
Editorfall Fall(const char* name, const char* eintrag, const char* titel, const char* meldung) {
    Editorfall f;
    f.name = name;
    f.menue = {"Daten", "Sonnen", QString::fromUtf8(eintrag)};
    f.titel = QString::fromUtf8(titel);
    f.masse = Spielmasse{kSpieler, kGalaxien, kSonnen, 2, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"SONNE.REC", kGroesse}, {"SONST.REC", sizeof(TSonstSatz)}};
    f.fixture = Fixture;
    // Each key is galaxy then sun; 2, 30 is the last record.
    f.imBereich = {{"1", "1"}, {"2", "1"}, {"2", "30"}, {"2", "2"}};
    f.ausserBereich = {{"0", "1"}, {"3", "1"}, {"1", "31"}, {"1", ""}, {"", "5"}};
    f.meldungTitel = QString::fromUtf8(meldung);
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "SONNE.REC";
    f.feldSchluessel = {"2", "5"}; // record 34
    return f;
}

const bool kSonnenfall = EditorfallRegistrieren([] {
    Editorfall f = Fall("TdatSonnenDatenAeForm", "Sonnendaten", "Sonnendaten", "Sonnendaten ändern...");
    ZeilenAnhaengen(f.felder, kSonnenZahlen, "SONNE.REC", 34);
    ZeilenAnhaengen(f.felder, kSonnenListen, "SONNE.REC", 34);
    return f;
});

const bool kSprungtorfall = EditorfallRegistrieren([] {
    Editorfall f = Fall("TdatEWSTAeForm", "erweiterte Sprungtore", "erweiterte Sprungtore", "EWST Daten");
    ZeilenAnhaengen(f.felder, kSprungtorZahlen, "SONNE.REC", 34);
    ZeilenAnhaengen(f.felder, kSprungtorListen, "SONNE.REC", 34);
    ZeilenAnhaengen(f.felder, kSprungtorBits, "SONNE.REC", 34);
    return f;
});

class SonnenTest : public ::testing::Test {
protected:
    // No editor opens here; sonnen() and tore() each open one on demand, so one test can hold both
    // windows at once.
    SonnenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, kGalaxien, kSonnen, 2, 1, 1, 1}, 17, 2);
        Fixture(verzeichnis);
    }
    ui::Satzeditor* sonnen() {
        return qobject_cast<ui::TdatSonnenDatenAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonnen", "Sonnendaten"}));
    }
    ui::Satzeditor* tore() {
        return qobject_cast<ui::TdatEWSTAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonnen", "erweiterte Sprungtore"}));
    }
    // Galaxy goes to key field 0 and sun to key field 1; the tests read the chosen record right
    // after.
    static void waehlen(ui::Satzeditor* f, int g, int s) {
        f->schluesselfeld(0)->setText(QString::number(g));
        f->schluesselfeld(1)->setText(QString::number(s));
    }
    static QLineEdit* feld(ui::Satzeditor* f, const char* label) {
        return Textfeld(f, QString::fromUtf8(label));
    }
    static QComboBox* liste(ui::Satzeditor* f, const char* label) {
        return Liste(f, QString::fromUtf8(label));
    }
    static void klicken(ui::Satzeditor* f, const char* knopf) {
        QTest::mouseClick(Knopf(f, QString::fromUtf8(knopf)), Qt::LeftButton);
    }
    Bytes sonne() const { return DateiBytes(verzeichnis + "SONNE.REC"); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
};

TEST_F(SonnenTest, SunFormHasItsListsAndLimits) {
    ui::Satzeditor* f = sonnen();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(liste(f, "Farbe")->count(), 9);
    EXPECT_EQ(liste(f, "Farbe")->itemText(2), QStringLiteral("Grün"));
    EXPECT_EQ(liste(f, "Farbe")->itemText(8), QStringLiteral("Weiß"));
    ASSERT_EQ(liste(f, "Art")->count(), 3);
    EXPECT_EQ(liste(f, "Art")->itemText(0), QStringLiteral("normale Sonne"));
    // Before any key is set, neither list has a selection.
    EXPECT_EQ(liste(f, "Farbe")->currentIndex(), -1);
    EXPECT_EQ(liste(f, "Art")->currentIndex(), -1);
    EXPECT_EQ(EingabeMaximum(feld(f, "x-Koordinate")), 3);
    EXPECT_EQ(EingabeMaximum(feld(f, "y-Koordinate")), 3);
    EXPECT_EQ(EingabeMaximum(feld(f, "Größenstufe")), 2);
    EXPECT_EQ(EingabeMaximum(feld(f, "STZ-Schirm")), 3);
    // Only the gate editor has a Spielerdaten button.
    EXPECT_EQ(Knopf(f, QStringLiteral("Spielerdaten")), nullptr);
}

TEST_F(SonnenTest, GalaxyTwoSunOneIsRecordThirty) {
    ui::Satzeditor* f = sonnen();
    waehlen(f, 2, 1);
    const TSonnenSatz s = Sonne(30);
    EXPECT_EQ(feld(f, "x-Koordinate")->text(), QString::number(s.x));
    EXPECT_EQ(feld(f, "STZ-Schirm")->text(), QString::number(s.STZSchirm.get()));
    EXPECT_EQ(liste(f, "Farbe")->currentIndex(), s.Farbe);
    // Kinds start at code 1, so the list index is Art - 1.
    EXPECT_EQ(liste(f, "Art")->currentIndex(), s.Art - 1);
}

TEST_F(SonnenTest, NewSunShowsZerosBlackAndNoKind) {
    ui::Satzeditor* f = sonnen();
    waehlen(f, 2, 2); // record 31, all zero
    for (const char* l : {"x-Koordinate", "y-Koordinate", "Größenstufe", "STZ-Schirm"})
        EXPECT_EQ(feld(f, l)->text(), QStringLiteral("0")) << l;
    // Colour code 0 has an item, "Schwarz", while kind 0 has none.
    EXPECT_EQ(liste(f, "Farbe")->currentText(), QStringLiteral("Schwarz"));
    EXPECT_EQ(liste(f, "Art")->currentIndex(), -1);
    waehlen(f, 2, 3); // record 32: colour 9, kind 4
    EXPECT_EQ(liste(f, "Farbe")->currentIndex(), -1);
    EXPECT_EQ(liste(f, "Art")->currentIndex(), -1);
}

TEST_F(SonnenTest, NoSelectionStores255And0AndNegativeShield) {
    ui::Satzeditor* f = sonnen();
    // Galaxy 1, sun 7 is record 6.
    waehlen(f, 1, 7);
    const Bytes vorher = sonne();
    liste(f, "Farbe")->setCurrentIndex(-1);
    liste(f, "Art")->setCurrentIndex(-1);
    feld(f, "STZ-Schirm")->setText(QStringLiteral("-5"));
    klicken(f, "Speichern");
    const Bytes nachher = sonne();
    // Colour and kind are bytes 3 and 4 and the shield is 16 bits at 6 and 7; nothing else may
    // change.
    NurBereicheGeaendert(vorher, nachher, kGroesse, 6, {{3, 2}, {6, 2}});
    // No colour is stored as 255, no kind as 0.
    EXPECT_EQ(nachher[6 * kGroesse + 3], 255);
    EXPECT_EQ(nachher[6 * kGroesse + 4], 0);
    // -5 in 16 bits is 0xFFFB, stored little-endian as FB FF.
    EXPECT_EQ(nachher[6 * kGroesse + 6], 0xFB);
    EXPECT_EQ(nachher[6 * kGroesse + 7], 0xFF);
    // Going to another sun and back reloads record 6: 255 selects no colour, and the shield reads
    // back signed.
    waehlen(f, 1, 6);
    waehlen(f, 1, 7);
    EXPECT_EQ(liste(f, "Farbe")->currentIndex(), -1);
    EXPECT_EQ(feld(f, "STZ-Schirm")->text(), QStringLiteral("-5"));
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Sonnendaten ändern..."));
}

TEST_F(SonnenTest, GateFormHasThePlayerListAndNoSelection) {
    ui::Satzeditor* f = tore();
    ASSERT_NE(f, nullptr);
    QComboBox* s = liste(f, "Spieler");
    QStringList items;
    for (int i = 0; i < s->count(); ++i)
        items << s->itemText(i);
    EXPECT_EQ(items, (QStringList{"1: Alpha", "2: ???", "3: Gamma", "4: Delta"}));
    EXPECT_EQ(s->currentIndex(), -1);
    EXPECT_EQ(EingabeMaximum(feld(f, "Zielgalaxie")), 3);
    // The gate editor opens with no key.
    EXPECT_TRUE(f->schluesselfeld(0)->text().isEmpty());
}

TEST_F(SonnenTest, NewSunShowsNoGate) {
    ui::Satzeditor* f = tore();
    waehlen(f, 2, 2);
    // Record 31 is all zero: target galaxy 0, owner 0 with no item, flag clear.
    EXPECT_EQ(feld(f, "Zielgalaxie")->text(), QStringLiteral("0"));
    EXPECT_EQ(liste(f, "Spieler")->currentIndex(), -1);
    EXPECT_FALSE(Kasten(f, QStringLiteral("frei verwendbar"))->isChecked());
    waehlen(f, 2, 3); // owner above the players
    EXPECT_EQ(liste(f, "Spieler")->currentIndex(), -1);
}

TEST_F(SonnenTest, ThirdItemStoresOwnerThreeAndOnlyBitOneOfTheFlags) {
    // Sixty zeroed records, except the gate words of the first two: every bit but the lowest in
    // one, every bit in the other.
    std::vector<TSonnenSatz> s(kGalaxien * kSonnen);
    s[0].Sprungtor = 0xFFFE;
    s[1].Sprungtor = 0xFFFF;
    DateiSchreiben(verzeichnis + "SONNE.REC", AlsBytes(s));
    ui::Satzeditor* f = tore();
    waehlen(f, 1, 1);
    liste(f, "Spieler")->setCurrentIndex(2);
    Kasten(f, QStringLiteral("frei verwendbar"))->setChecked(true);
    klicken(f, "Speichern");
    TSonnenSatz r = SatzAus<TSonnenSatz>(sonne(), 0);
    EXPECT_EQ(r.Besitzer.get(), 3);
    // Checking the box sets only the lowest bit, so 0xFFFE becomes 0xFFFF and the other 15 bits
    // are kept.
    EXPECT_EQ(r.Sprungtor.get(), 0xFFFF);
    // Record 1 has the bit set, so the box loads checked.
    waehlen(f, 1, 2);
    EXPECT_TRUE(Kasten(f, QStringLiteral("frei verwendbar"))->isChecked());
    Kasten(f, QStringLiteral("frei verwendbar"))->setChecked(false);
    liste(f, "Spieler")->setCurrentIndex(-1);
    klicken(f, "Speichern");
    r = SatzAus<TSonnenSatz>(sonne(), 1);
    // No owner selected is stored as 0.
    EXPECT_EQ(r.Besitzer.get(), 0);
    // Unchecking clears just that bit, so 0xFFFF becomes 0xFFFE.
    EXPECT_EQ(r.Sprungtor.get(), 0xFFFE);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("EWST Daten"));
}

TEST_F(SonnenTest, SunAndGateSavesKeepEachOthersBytes) {
    ui::Satzeditor* sf = sonnen();
    ui::Satzeditor* tf = tore();
    // Galaxy 2, sun 10 is record 39; both windows load it before either saves.
    waehlen(sf, 2, 10); // record 39
    waehlen(tf, 2, 10);
    const Bytes vorher = sonne();

    feld(sf, "x-Koordinate")->setText(QStringLiteral("201"));
    liste(sf, "Art")->setCurrentIndex(2);
    klicken(sf, "Speichern");
    Bytes nachSonne = sonne();
    // The suns save may change only bytes 0 to 4 and the shield at 6 and 7.
    NurBereicheGeaendert(vorher, nachSonne, kGroesse, 39, {{0, 5}, {6, 2}});

    // The gate window still shows what it loaded; its save must not undo the sun's change.
    feld(tf, "Zielgalaxie")->setText(QStringLiteral("-2"));
    liste(tf, "Spieler")->setCurrentIndex(3);
    klicken(tf, "Speichern");
    const Bytes nachTor = sonne();
    // The gate save may change only bytes 8 to 17, so the sun's new x and kind survive.
    NurBereicheGeaendert(nachSonne, nachTor, kGroesse, 39, {{8, 10}});
    const TSonnenSatz r = SatzAus<TSonnenSatz>(nachTor, 39);
    EXPECT_EQ(r.x, 201);
    EXPECT_EQ(r.Art, 3);
    EXPECT_EQ(r.Zielgalaxie.get(), -2);
    // Item index 3 is player 4.
    EXPECT_EQ(r.Besitzer.get(), 4);
    // Bytes that neither editor shows keep the fixture's values.
    EXPECT_EQ(r.frei5, Sonne(39).frei5);
    EXPECT_EQ(r.reserviert18.get(), Sonne(39).reserviert18.get());

    // And the reverse: the sun window's save keeps the gate's change.
    feld(sf, "Größenstufe")->setText(QStringLiteral("12"));
    klicken(sf, "Speichern");
    // The second suns save touches only bytes 0 to 7, so the gate values from byte 8 on survive.
    NurBereicheGeaendert(nachTor, sonne(), kGroesse, 39, {{0, 8}});
    EXPECT_EQ(SatzAus<TSonnenSatz>(sonne(), 39).Zielgalaxie.get(), -2);
    EXPECT_EQ(SatzAus<TSonnenSatz>(sonne(), 39).Besitzer.get(), 4);
}

TEST_F(SonnenTest, GateSpielerdatenOpensTheSelectedPlayerOnly) {
    ui::Satzeditor* f = tore();
    // With no owner selected, the button opens nothing.
    klicken(f, "Spielerdaten");
    EXPECT_TRUE(umgebung.fenster<ui::TdatKontakteForm>().isEmpty());
    liste(f, "Spieler")->setCurrentIndex(3);
    klicken(f, "Spielerdaten");
    const auto fenster = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster.last()->schluesselfeld(0)->text(), QStringLiteral("4"));
}

} // namespace
} // namespace quasaron::test
