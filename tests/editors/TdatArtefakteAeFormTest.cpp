/*
 * Drives the Artefakte editor through its window as a user would and checks each byte it writes to
 * ARTEFAKT.REC, a file of fifteen 672-byte records. The artefact key picks record a - 1, whose
 * rows 0 to 3 belong to the artefact alone. The player key adds a one-byte erforscht value at 268
 * + q and an infotext flag at 469 + q, so player 3 uses bytes 271 and 472. Each test opens the
 * form from the menu on fresh files, sets both keys, edits controls and clicks Speichern, then
 * compares the file bytes and the messages the dialog service collected.
 */
#include "editors/space/TdatArtefakteAeForm.h"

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

constexpr int kSpieler = 4;
// Record length of ARTEFAKT.REC; player 200's infotext flag at 669 is among the record's last
// bytes.
constexpr std::size_t kSatz = 672;

// Fifteen records of distinct non-zero bytes, each with the name "Artefakt a".
Bytes Artefaktdatei() {
    Bytes d = MusterDatei(kSatz, 15, 6);
    for (std::size_t r = 0; r < 15; ++r) {
        const std::string name = "Artefakt " + std::to_string(r + 1);
        // The name is a length byte at offset 12 followed by its characters from 13 on; "Artefakt
        // 10" to "Artefakt 15" have 11 characters and reach byte 23.
        d[r * kSatz + 12] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), d.begin() + static_cast<std::ptrdiff_t>(r * kSatz + 13));
    }
    return d;
}

class ArtefakteTest : public ::testing::Test {
protected:
    ArtefakteTest() {
        // Four players; the form opens with 2 in its player key, as the first test checks.
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1}, 17, 2);
        DateiSchreiben(datei(), Artefaktdatei());
        form = qobject_cast<ui::TdatArtefakteAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Artefakte"}));
    }
    std::string datei() const { return verzeichnis + "ARTEFAKT.REC"; }
    QLineEdit* a() { return form->schluesselfeld(0); }
    QLineEdit* q() { return form->schluesselfeld(1); }
    // Looks up the control of model row zeile: rows 0 to 4 are line edits and row 5 is the
    // infotext check box.
    QWidget* element(int zeile) {
        return ModellSteuerelement(form, ArtefakteModell(1, 1)[static_cast<std::size_t>(zeile)]);
    }
    QLineEdit* feld(int zeile) { return qobject_cast<QLineEdit*>(element(zeile)); }
    QCheckBox* infotext() { return qobject_cast<QCheckBox*>(element(5)); }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    void schluessel(const QString& sa, const QString& sq) {
        a()->setText(sa);
        q()->setText(sq);
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatArtefakteAeForm* form = nullptr;
};

TEST_F(ArtefakteTest, OpensWithTheCurrentPlayerAndNoArtefact) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Artefakte ändern"));
    EXPECT_TRUE(a()->text().isEmpty());
    EXPECT_EQ(q()->text(), QStringLiteral("2"));
    for (int z = 0; z < 5; ++z) {
        ASSERT_NE(feld(z), nullptr) << z;
        EXPECT_TRUE(feld(z)->text().isEmpty()) << z;
    }
    ASSERT_NE(infotext(), nullptr);
    EXPECT_FALSE(infotext()->isChecked());
    for (const char* k : {"Spielerdaten", "Speichern", "Abbruch"})
        EXPECT_NE(Knopf(form, QString::fromUtf8(k)), nullptr) << k;
}

class ArtefakteModellTest : public ArtefakteTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ArtefakteModellTest, EveryControlShowsAndSavesItsOwnBytes) {
    const auto [sa, sq] = GetParam();
    const auto modell = ArtefakteModell(sa, sq);
    // The files are rewritten after the window has opened; the keys set next make the form load
    // these files.
    const Dateibytes vorher = ModellFixtur(verzeichnis, modell, {{"ARTEFAKT.REC", 15}});
    schluessel(QString::number(sa), QString::number(sq));
    ModellAnzeigePruefen(form, modell, verzeichnis);
    // ModellWerteEingeben types new values into every row and returns the bytes the save is
    // expected to produce, which DateienPruefen then compares with the files.
    const Dateibytes erwartet = ModellWerteEingeben(form, modell, vorher);
    speichern();
    DateienPruefen(verzeichnis, erwartet);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Artefakte ändern..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
}

// Artefact 1 is record 0, 15 record 14; player 3 at offsets 271 and 472.
INSTANTIATE_TEST_SUITE_P(Schluessel, ArtefakteModellTest,
                         ::testing::Values(std::pair{1, 3}, std::pair{15, 4}, std::pair{7, 1}));

// Empty, 0 and 5 (above the four players) all count as no player: the erforscht field and the flag
// stay blank and are dropped on save, and the message names only the basic data.
TEST_F(ArtefakteTest, WithoutAPlayerOnlyLocationAndNameAreShownAndStored) {
    for (const QString& sq : {QString(), QStringLiteral("0"), QStringLiteral("5")}) {
        umgebung.dialoge.meldungen.clear();
        const Bytes vorher = Artefaktdatei();
        DateiSchreiben(datei(), vorher);
        // Clearing the artefact key first makes 3 a new value each round, so the record rewritten
        // just before is loaded again.
        a()->clear();
        schluessel(QStringLiteral("3"), sq);
        EXPECT_FALSE(feld(0)->text().isEmpty());
        EXPECT_TRUE(feld(4)->text().isEmpty());
        EXPECT_FALSE(infotext()->isChecked());
        feld(0)->setText(QStringLiteral("-7"));
        feld(3)->setText(QStringLiteral("  Kristall  "));
        feld(4)->setText(QStringLiteral("99"));
        infotext()->click();
        speichern();
        Bytes erwartet = vorher;
        const std::size_t s = 2 * kSatz;
        // -7 is 0xFFFFFFF9, written low byte first into bytes 0 to 3 of record 2, that is artefact
        // 3.
        erwartet[s + 0] = 0xF9;
        erwartet[s + 1] = erwartet[s + 2] = erwartet[s + 3] = 0xFF;
        // Sonne and Planet as shown: unchanged.
        const std::string name = "Kristall";
        // The name is saved without its surrounding blanks, and only the length byte and the eight
        // new characters change; bytes 21 and 22 keep the end of the old name "Artefakt 3".
        erwartet[s + 12] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), erwartet.begin() + static_cast<std::ptrdiff_t>(s + 13));
        EXPECT_EQ(DateiBytes(datei()), erwartet) << sq.toStdString();
        ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Artefakte ändern..."));
        EXPECT_EQ(umgebung.dialoge.meldungen[0].text,
                  QStringLiteral("Grunddaten (ohne Spielerdaten) wurden erfolgreich geändert."));
    }
}

TEST_F(ArtefakteTest, Artefact16LoadsNothingAndSavesNothing) {
    // 16 lies one past the fifteen records and 0 lies below them: neither save writes anything or
    // shows a message.
    const Bytes vorher = DateiBytes(datei());
    schluessel(QStringLiteral("16"), QStringLiteral("2"));
    for (int z = 0; z < 5; ++z)
        EXPECT_TRUE(feld(z)->text().isEmpty()) << z;
    feld(0)->setText(QStringLiteral("1"));
    speichern();
    a()->setText(QStringLiteral("0"));
    speichern();
    EXPECT_EQ(DateiBytes(datei()), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(ArtefakteTest, Erforscht256IsStoredAs0) {
    schluessel(QStringLiteral("1"), QStringLiteral("3"));
    // The erforscht value takes one byte, so 256 is stored as 0 at 268 + 3 = 271 of record 0.
    feld(4)->setText(QStringLiteral("256"));
    speichern();
    EXPECT_EQ(DateiBytes(datei())[271], 0);
}

TEST_F(ArtefakteTest, SaveWithoutChangeLeavesTheFileAsItWas) {
    // Infotext flags of 0 and 1 only. Every artefact is saved without edits with each player key
    // from 0 to 4, and the whole file must come out unchanged.
    Bytes d = Artefaktdatei();
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t sq = 1; sq <= kSpieler; ++sq)
            d[r * kSatz + 469 + sq] = static_cast<std::uint8_t>((r + sq) % 2);
    DateiSchreiben(datei(), d);
    for (int sa = 1; sa <= 15; ++sa)
        for (int sq = 0; sq <= kSpieler; ++sq) {
            schluessel(QString::number(sa), QString::number(sq));
            speichern();
        }
    EXPECT_EQ(DateiBytes(datei()), d);
}

TEST_F(ArtefakteTest, TabFollowsTheLayout) {
    // The player key comes after the four record fields and before the two per-player controls.
    TabReihenfolgePruefen({a(), feld(0), feld(1), feld(2), feld(3), q(), feld(4), infotext()});
}

TEST_F(ArtefakteTest, SpielerdatenOpensTheContactsOfThePlayerKey) {
    // The button opens TdatKontakteForm with the player key 4 in its first key field, not the
    // artefact key 1.
    schluessel(QStringLiteral("1"), QStringLiteral("4"));
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 1);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("4"));
}

// The per-player tables end at player 200: a higher player key would address bytes
// behind them (and behind the record) and counts as out of range.
TEST(ArtefakteGrenzen, PlayersAbove200AreRefused) {
    Fensterumgebung umgebung;
    // 300 players, so keys above 200 are valid players that lie beyond the per-player tables.
    const std::string verzeichnis = umgebung.versionEinrichten(Spielmasse{300, 1, 1, 1, 1, 1, 1}, 17, 1);
    const Bytes vorher = Artefaktdatei();
    DateiSchreiben(verzeichnis + "ARTEFAKT.REC", vorher);
    auto* form = qobject_cast<ui::TdatArtefakteAeForm*>(
        MenueOeffnen(umgebung, {"Daten", "Sonstige Objekte", "Artefakte"}));
    ASSERT_NE(form, nullptr);
    const auto modell = ArtefakteModell(15, 1);
    auto* erforscht = qobject_cast<QLineEdit*>(ModellSteuerelement(form, modell[4]));
    auto* infotext = qobject_cast<QCheckBox*>(ModellSteuerelement(form, modell[5]));
    ASSERT_TRUE(erforscht && infotext);
    // For each refused player the erforscht field stays empty and the entered 5 and the ticked
    // flag are dropped. Only the basic data are saved, unchanged, under the Grunddaten message.
    for (const char* sq : {"201", "202", "300"}) {
        umgebung.dialoge.meldungen.clear();
        form->schluesselfeld(0)->setText(QStringLiteral("15"));
        form->schluesselfeld(1)->setText(QString::fromLatin1(sq));
        EXPECT_TRUE(erforscht->text().isEmpty()) << sq;
        erforscht->setText(QStringLiteral("5"));
        infotext->setChecked(true);
        QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
        EXPECT_EQ(DateiBytes(verzeichnis + "ARTEFAKT.REC"), vorher) << sq;
        ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.dialoge.meldungen[0].text,
                  QStringLiteral("Grunddaten (ohne Spielerdaten) wurden erfolgreich geändert."));
    }
    // Player 200 is the last: bytes 468 and 669.
    form->schluesselfeld(1)->setText(QStringLiteral("200"));
    // The artefact key still holds 15 from the loop, so this save goes to record 14.
    erforscht->setText(QStringLiteral("5"));
    infotext->setChecked(false);
    QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton);
    Bytes erwartet = vorher;
    // Player 200's erforscht value goes to 268 + 200 = 468 and its flag to 469 + 200 = 669, both
    // within the 672 bytes.
    erwartet[14 * kSatz + 468] = 5;
    erwartet[14 * kSatz + 669] = 0;
    EXPECT_EQ(DateiBytes(verzeichnis + "ARTEFAKT.REC"), erwartet);
}

// Registers the form as an Editorfall during static initialisation. It lists the form's menu path,
// title, game sizes, start player, files with their record sizes and the key pairs that lie inside
// and outside the range.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatArtefakteAeForm";
    f.menue = {"Daten", "Sonstige Objekte", "Artefakte"};
    f.titel = QStringLiteral("Artefakte ändern");
    f.masse = Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"ARTEFAKT.REC", kSatz}};
    f.fixture = [](const std::string& v) {
        Bytes d = Artefaktdatei();
        // Every infotext flag is set to 0 or 1 from the pattern (r + q) % 2.
        for (std::size_t r = 0; r < 15; ++r)
            for (std::size_t q = 1; q <= kSpieler; ++q)
                d[r * kSatz + 469 + q] = static_cast<std::uint8_t>((r + q) % 2); // "Infotext ausgegeben?"
        DateiSchreiben(v + "ARTEFAKT.REC", d);
    };
    f.imBereich = {{"1", "1"}, {"15", "4"}, {"7", "2"}};
    // An empty key pair counts as out of range, like artefact 16 and artefact 0.
    f.ausserBereich = {{"16", "1"}, {"0", "2"}, {"", ""}};
    f.meldungTitel = QStringLiteral("Artefakte ändern...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "ARTEFAKT.REC";
    f.feldSchluessel = {"3", "2"};
    // The field model is built for the same keys, 3 and 2, as feldSchluessel.
    f.felder = ArtefakteModell(3, 2);
    return f;
});

} // namespace
} // namespace quasaron::test
