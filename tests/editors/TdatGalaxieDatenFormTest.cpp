/*
 * Checks the Galaxiedaten editor over six files. GGXAN.REC, GGYAN.REC, GGXMAX.REC and GGYMAX.REC
 * hold one byte per galaxy. GALAXY.REC holds 20-byte records whose flag word has bit 0 shown as
 * the ortbar box. GSCHIRM.REC holds a 4-byte shield per galaxy and player. The galaxy key picks
 * record g - 1 of the galaxy files, and the player key picks shield record (g - 1) * 8 + (p - 1).
 * Without a valid player the galaxy values are still saved but no shield is.
 */
#include "editors/space/TdatGalaxieDatenForm.h"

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
constexpr int kGalaxien = 3;

// Record counts per file, 24 shields for three galaxies of eight players; ModellFixtur writes
// files of these sizes.
const std::map<std::string, std::size_t> kSatzanzahl = {
    {"GGXAN.REC", kGalaxien},  {"GGYAN.REC", kGalaxien},  {"GGXMAX.REC", kGalaxien},
    {"GGYMAX.REC", kGalaxien}, {"GALAXY.REC", kGalaxien}, {"GSCHIRM.REC", kGalaxien* kSpieler},
};

class GalaxieTest : public ::testing::Test {
protected:
    GalaxieTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, kGalaxien, 1, 1, 1, 1, 1}, 17, 2);
        // vorher keeps the bytes as written, and the unchanged-file checks compare against it.
        vorher = ModellFixtur(verzeichnis, GalaxieModell(1, 1, kSpieler), kSatzanzahl);
        form = qobject_cast<ui::TdatGalaxieDatenForm*>(
            MenueOeffnen(umgebung, {"Daten", "Großraumsektoren", "Galaxiedaten"}));
    }
    QLineEdit* g() { return form->schluesselfeld(0); }
    QLineEdit* p() { return form->schluesselfeld(1); }
    // Model rows 0 to 3 are the four galaxy numbers, row 4 is the ortbar box and row 5 is the
    // shield.
    QWidget* element(int zeile) {
        return ModellSteuerelement(form, GalaxieModell(1, 1, kSpieler)[static_cast<std::size_t>(zeile)]);
    }
    QLineEdit* feld(int zeile) { return qobject_cast<QLineEdit*>(element(zeile)); }
    QCheckBox* ortbar() { return qobject_cast<QCheckBox*>(element(4)); }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    Bytes datei(const char* name) { return DateiBytes(verzeichnis + name); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    Dateibytes vorher;
    ui::TdatGalaxieDatenForm* form = nullptr;
};

TEST_F(GalaxieTest, OpensEmptyWithoutAPlayer) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Galaxiedaten"));
    EXPECT_TRUE(g()->text().isEmpty());
    EXPECT_TRUE(p()->text().isEmpty());
    for (int z : {0, 1, 2, 3, 5}) {
        ASSERT_NE(feld(z), nullptr) << z;
        EXPECT_TRUE(feld(z)->text().isEmpty()) << z;
    }
    ASSERT_NE(ortbar(), nullptr);
    EXPECT_FALSE(ortbar()->isChecked());
    for (const char* k : {"Spielerdaten", "Speichern", "Abbruch"})
        EXPECT_NE(Knopf(form, QString::fromUtf8(k)), nullptr) << k;
}

class GalaxieModellTest : public GalaxieTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Galaxy 3, player 2 with 8 players: record 17 of GSCHIRM.REC.
TEST_P(GalaxieModellTest, EveryControlShowsAndSavesItsOwnFile) {
    const auto [sg, sp] = GetParam();
    const auto modell = GalaxieModell(sg, sp, kSpieler);
    // This replaces the files from the constructor with ones built for this key pair, before the
    // keys make the form load them.
    vorher = ModellFixtur(verzeichnis, modell, kSatzanzahl);
    g()->setText(QString::number(sg));
    p()->setText(QString::number(sp));
    ModellAnzeigePruefen(form, modell, verzeichnis);
    const Dateibytes erwartet = ModellWerteEingeben(form, modell, vorher);
    speichern();
    DateienPruefen(verzeichnis, erwartet);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Galaxiegröße ändern..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
}

INSTANTIATE_TEST_SUITE_P(Schluessel, GalaxieModellTest,
                         ::testing::Values(std::pair{3, 2}, std::pair{1, 8}, std::pair{2, 1}));

TEST_F(GalaxieTest, ShieldOfGalaxy3Player2IsRecord17) {
    // All 24 shields start at zero, so only record 17's four bytes can change: -2 is FE FF FF FF,
    // low byte first.
    Bytes schirm(4 * kGalaxien * kSpieler, 0);
    DateiSchreiben(verzeichnis + "GSCHIRM.REC", schirm);
    g()->setText(QStringLiteral("3"));
    p()->setText(QStringLiteral("2"));
    feld(5)->setText(QStringLiteral("-2"));
    speichern();
    for (std::size_t i = 0; i < 4; ++i)
        schirm[17 * 4 + i] = 0xFF;
    schirm[17 * 4] = 0xFE;
    EXPECT_EQ(datei("GSCHIRM.REC"), schirm);
}

TEST_F(GalaxieTest, WithThePlayerEmptyTheFourBytesAndTheFlagAreWrittenButNoShield) {
    // With only the galaxy key set, the shield stays blank, yet the four numbers and the flag are
    // saved.
    g()->setText(QStringLiteral("2"));
    EXPECT_TRUE(feld(5)->text().isEmpty());
    for (int z = 0; z < 4; ++z)
        feld(z)->setText(QString::number(300 + z)); // low byte 44 + z
    const bool war = ortbar()->isChecked();
    ortbar()->click();
    speichern();
    const char* namen[] = {"GGXAN.REC", "GGYAN.REC", "GGXMAX.REC", "GGYMAX.REC"};
    for (int z = 0; z < 4; ++z) {
        Bytes erwartet = vorher.at(namen[z]);
        // Galaxy 2 is record 1 of each one-byte file.
        erwartet[1] = static_cast<std::uint8_t>(44 + z);
        EXPECT_EQ(datei(namen[z]), erwartet) << namen[z];
    }
    Bytes galaxy = vorher.at("GALAXY.REC");
    // Only bit 0 of record 1's flag byte flips; its other bits stay.
    galaxy[20] = static_cast<std::uint8_t>(war ? galaxy[20] & 0xFE : galaxy[20] | 1);
    EXPECT_EQ(datei("GALAXY.REC"), galaxy);
    EXPECT_EQ(datei("GSCHIRM.REC"), vorher.at("GSCHIRM.REC"));
    EXPECT_EQ(umgebung.dialoge.meldungen.size(), 1u);
}

// Only bit 0 of the flag word is shown; the other bits and the reserved words survive.
TEST_F(GalaxieTest, FlagBitsOtherThanBit0SurviveASave) {
    // Galaxy 3's flag word is at bytes 40 and 41, low byte first; the values cover bit 0 both
    // clear and set, with other bits set around it.
    for (std::uint16_t wort :
         {std::uint16_t{0xFFFE}, std::uint16_t{0xFFFF}, std::uint16_t{0xABCD}, std::uint16_t{0x8000}}) {
        Bytes galaxy = vorher.at("GALAXY.REC");
        galaxy[40] = static_cast<std::uint8_t>(wort);
        galaxy[41] = static_cast<std::uint8_t>(wort >> 8);
        DateiSchreiben(verzeichnis + "GALAXY.REC", galaxy);
        // Clearing first makes 3 a new key value, so the form loads the record just written.
        g()->clear();
        g()->setText(QStringLiteral("3"));
        EXPECT_EQ(ortbar()->isChecked(), (wort & 1) != 0) << wort;
        speichern(); // unchanged
        EXPECT_EQ(datei("GALAXY.REC"), galaxy) << wort;
        ortbar()->click();
        speichern();
        // The click flips only bit 0, so 0xABCD becomes 0xABCC and 0x8000 becomes 0x8001.
        const std::uint16_t neu = wort ^ 1u;
        galaxy[40] = static_cast<std::uint8_t>(neu);
        galaxy[41] = static_cast<std::uint8_t>(neu >> 8);
        EXPECT_EQ(datei("GALAXY.REC"), galaxy) << wort;
    }
}

// Galaxy 4 lies past the three galaxies: the numbers and the shield empty, while the box and the
// player key keep what galaxy 1 showed, and a save writes nothing and shows no message.
TEST_F(GalaxieTest, GalaxyOutOfRangeEmptiesTheNumbersKeepsFlagAndPlayerAndSavesNothing) {
    g()->setText(QStringLiteral("1"));
    p()->setText(QStringLiteral("4"));
    const bool ortbarWar = ortbar()->isChecked();
    g()->setText(QStringLiteral("4"));
    for (int z : {0, 1, 2, 3, 5})
        EXPECT_TRUE(feld(z)->text().isEmpty()) << z;
    EXPECT_EQ(ortbar()->isChecked(), ortbarWar);
    EXPECT_EQ(p()->text(), QStringLiteral("4"));
    speichern();
    EXPECT_EQ(ModellDateien(verzeichnis, GalaxieModell(1, 1, kSpieler)), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// Changing the player reloads only the shield, so the unsaved 77 survives; player 9 lies past the
// eight and leaves the shown shield as it is.
TEST_F(GalaxieTest, PlayerChangeLoadsOnlyTheShield) {
    g()->setText(QStringLiteral("2"));
    p()->setText(QStringLiteral("3"));
    const QString schirm = feld(5)->text();
    EXPECT_FALSE(schirm.isEmpty());
    feld(0)->setText(QStringLiteral("77"));
    p()->setText(QStringLiteral("9")); // out of range: nothing changes
    EXPECT_EQ(feld(5)->text(), schirm);
    p()->setText(QStringLiteral("4"));
    EXPECT_EQ(feld(0)->text(), QStringLiteral("77"));
    EXPECT_NE(feld(5)->text(), schirm);
}

TEST_F(GalaxieTest, SaveWithoutChangeLeavesEveryFileAsItWas) {
    // Every galaxy is saved without edits with each player key from 0 to 8; all six files must
    // come out unchanged.
    for (int sg = 1; sg <= kGalaxien; ++sg)
        for (int sp = 0; sp <= kSpieler; ++sp) {
            g()->setText(QString::number(sg));
            p()->setText(QString::number(sp));
            speichern();
        }
    EXPECT_EQ(ModellDateien(verzeichnis, GalaxieModell(1, 1, kSpieler)), vorher);
}

TEST_F(GalaxieTest, TabFollowsTheLayout) {
    TabReihenfolgePruefen({g(), feld(0), feld(1), feld(2), feld(3), ortbar(), p(), feld(5)});
}

TEST_F(GalaxieTest, SpielerdatenOpensTheContactsOfThePlayerKey) {
    // With the player key empty the button opens no window.
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    EXPECT_TRUE(umgebung.fenster<ui::TdatKontakteForm>().isEmpty());
    p()->setText(QStringLiteral("5"));
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 1);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("5"));
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatGalaxieDatenForm";
    f.menue = {"Daten", "Großraumsektoren", "Galaxiedaten"};
    f.titel = QStringLiteral("Galaxiedaten");
    f.masse = Spielmasse{kSpieler, kGalaxien, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    for (const auto& [name, anzahl] : kSatzanzahl)
        f.dateien.push_back({name, name == "GALAXY.REC" ? 20u : name == "GSCHIRM.REC" ? 4u : 1u});
    f.fixture = [](const std::string& v) { ModellFixtur(v, GalaxieModell(3, 2, kSpieler), kSatzanzahl); };
    // A galaxy key with an empty player key counts as in range.
    f.imBereich = {{"3", "2"}, {"1", "8"}, {"2", ""}};
    f.ausserBereich = {{"4", "1"}, {"0", "1"}, {"", ""}};
    f.meldungTitel = QStringLiteral("Galaxiegröße ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "GALAXY.REC";
    f.feldSchluessel = {"3", "2"};
    f.felder = GalaxieModell(3, 2, kSpieler);
    return f;
});

} // namespace
} // namespace quasaron::test
