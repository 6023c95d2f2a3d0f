/*
 * Checks the other player data editor, which shows one player's fields from two files at once.
 * These are a 788-byte TSonstSatz in SONST.REC and a 1072-byte TSonst2Satz in SONST2.REC, both at
 * record index player - 1. The fixture writes four records to each file and opens the editor as
 * player 2. The tests cover loading, byte-exact unchanged saves, and saves limited to the shown
 * fields. They also cover keys past the players, the Spielerdaten button, an unreadable
 * SONST2.REC, and stored values wider than the input limits.
 */
#include "editors/player/TdatSonstigeDatenAeForm.h"

#include "Editorfaelle.h"
#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "store/TSonstSatz.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Stored records: every byte non-zero, the shown fields with values the form shows
// back unchanged (two digits for "Volkswert", three for "Steuersatz").
TSonstSatz Sonst(int n) {
    // Starts from pattern bytes and overwrites only the shown fields, so unshown bytes stay
    // distinct and any stray write shows up.
    TSonstSatz s = Muster<TSonstSatz>(n);
    s.Volksname.setzen("Volk " + std::to_string(n));
    // Different for each player and negative: player 2 gets -246912.
    s.Credits = -123456 * n;
    s.Volkswert = 99;
    s.Armeewert = 250;
    s.Steuersatz = -42;
    return s;
}

class SonstigeDatenTest : public ::testing::Test {
protected:
    SonstigeDatenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{4, 1, 1, 1, 1, 1, 1}, 17, 2);
        std::vector<TSonstSatz> s1;
        std::vector<TSonst2Satz> s2;
        for (int n = 1; n <= 4; ++n) {
            s1.push_back(Sonst(n));
            // SONST2.REC uses pattern n + 10, so player 2's record is pattern 12.
            s2.push_back(Muster<TSonst2Satz>(n + 10));
        }
        DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(s1));
        DateiSchreiben(verzeichnis + "SONST2.REC", AlsBytes(s2));
        form = qobject_cast<ui::TdatSonstigeDatenAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Sonstige Daten"}));
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // n picks among fields with the same label, such as the two "Zivilwert" fields.
    QLineEdit* feld(const char* label, int n = 0) { return Textfeld(form, QString::fromUtf8(label), n); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatSonstigeDatenAeForm* form = nullptr;
};

TEST_F(SonstigeDatenTest, OpensWithTheCurrentPlayerLoaded) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("sonstige Spielerdaten ändern"));
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(feld("Volksname")->text(), QStringLiteral("Volk 2"));
    EXPECT_EQ(feld("Credits")->text(), QStringLiteral("-246912"));
    EXPECT_EQ(feld("Armeewert")->text(), QStringLiteral("250"));
    const TSonst2Satz s2 = Muster<TSonst2Satz>(12);
    // The HST account comes from SONST2.REC, record index 1.
    EXPECT_EQ(feld("Credits (HST-Konto)")->text(), QString::number(s2.CreditsHSTKonto.get()));
    EXPECT_EQ(EingabeMaximum(feld("Volkswert")), 2);
    EXPECT_EQ(EingabeMaximum(feld("EVA Zähler")), 3);
    EXPECT_EQ(EingabeMaximum(feld("Volksname")), 20);
}

TEST_F(SonstigeDatenTest, SaveWithoutChangeLeavesBothFilesAsTheyWere) {
    const Bytes v1 = DateiBytes(verzeichnis + "SONST.REC"), v2 = DateiBytes(verzeichnis + "SONST2.REC");
    // Every player is loaded and saved in turn; neither file may change and no message may appear.
    for (const char* n : {"1", "2", "3", "4"}) {
        form->schluesselfeld(0)->setText(QString::fromLatin1(n));
        speichern();
    }
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), v1);
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST2.REC"), v2);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(SonstigeDatenTest, SaveChangesOnlyTheShownFieldsOfThePlayer) {
    const Bytes v1 = DateiBytes(verzeichnis + "SONST.REC"), v2 = DateiBytes(verzeichnis + "SONST2.REC");
    form->schluesselfeld(0)->setText(QStringLiteral("3"));
    // Sets every field but the key to 77, then overrides three of them.
    for (QLineEdit* f : form->findChildren<QLineEdit*>())
        if (f != form->schluesselfeld(0)) f->setText(QStringLiteral("77"));
    // Leading and trailing spaces are trimmed on save.
    feld("Volksname")->setText(QStringLiteral("  Neues Volk  "));
    feld("Armeewert")->setText(QStringLiteral("300"));
    feld("Credits (BVK)")->setText(QStringLiteral("-1"));
    speichern();

    const Bytes n1 = DateiBytes(verzeichnis + "SONST.REC"), n2 = DateiBytes(verzeichnis + "SONST2.REC");
    // Record index 2 may change only in these places: the name with its length byte (0..20), four
    // credits at 24..39, the three values at 40..42 and at 764..766, Steuersatz and two credits at
    // 768..779, the EVA counter at 780, and the Sonderkonto at 784.
    NurBereicheGeaendert(v1, n1, sizeof(TSonstSatz), 2,
                         {{0, 21}, {24, 16}, {40, 3}, {764, 3}, {768, 12}, {780, 1}, {784, 4}});
    // In SONST2.REC only the four credits at 12..27 may change.
    NurBereicheGeaendert(v2, n2, sizeof(TSonst2Satz), 2, {{12, 16}});
    const TSonstSatz s = SatzAus<TSonstSatz>(n1, 2);
    EXPECT_EQ(s.Volksname.text(), "Neues Volk");
    // 300 does not fit the one-byte field: 300 - 256 = 44.
    EXPECT_EQ(s.Armeewert, 44);
    EXPECT_EQ(s.ForschungZivilwert, 77);
    EXPECT_EQ(s.CreditsSonderkonto.get(), 77);
    EXPECT_EQ(SatzAus<TSonst2Satz>(n2, 2).CreditsBVK.get(), -1);
}

TEST_F(SonstigeDatenTest, KeyAboveThePlayerCountShowsNothingAndSavesNothing) {
    const Bytes v1 = DateiBytes(verzeichnis + "SONST.REC");
    form->schluesselfeld(0)->setText(QStringLiteral("5"));
    EXPECT_TRUE(feld("Volksname")->text().isEmpty());
    EXPECT_TRUE(feld("Zivilwert", 1)->text().isEmpty());
    feld("Credits")->setText(QStringLiteral("1"));
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), v1);
}

TEST_F(SonstigeDatenTest, SpielerdatenOpensTheContactsOfTheShownPlayer) {
    struct Fall {
        const char* spieler;
        bool oeffnet;
    };
    // Players 3 and 4 open contacts; 5, 0 and an empty key do not.
    const Fall faelle[] = {{"3", true}, {"4", true}, {"5", false}, {"0", false}, {"", false}};
    for (const Fall& f : faelle) {
        // Counts windows before each click, since windows from earlier cases stay open.
        const auto vorher = umgebung.fenster<ui::TdatKontakteForm>().size();
        form->schluesselfeld(0)->setText(QString::fromLatin1(f.spieler));
        QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
        const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
        ASSERT_EQ(kontakte.size(), vorher + (f.oeffnet ? 1 : 0)) << f.spieler;
        if (f.oeffnet) {
            EXPECT_EQ(kontakte.last()->schluesselfeld(0)->text(), QString::fromLatin1(f.spieler));
        }
    }
}

// The second file cannot be read: the load says so, and the save stops before it has
// written the first file.
TEST_F(SonstigeDatenTest, AFailingSecondFileIsReportedAndNothingIsWritten) {
    // A directory in place of the file makes every access to SONST2.REC fail, while SONST.REC
    // stays readable.
    std::filesystem::remove(verzeichnis + "SONST2.REC");
    std::filesystem::create_directory(verzeichnis + "SONST2.REC");
    const Bytes sonst = DateiBytes(verzeichnis + "SONST.REC");
    // Loading player 1 reports the failing file once.
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("SONST2.REC")));
    Textfeld(form, QStringLiteral("Credits"))->setText(QStringLiteral("4711"));
    speichern();
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[1].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[1].text.contains(QStringLiteral("SONST2.REC")));
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), sonst);
}

// The input limits hold for typing only: stored values wider than a field's limit are
// shown whole and a save without change keeps them.
TEST_F(SonstigeDatenTest, StoredValuesWiderThanTheInputLimitSurviveASave) {
    std::vector<TSonstSatz> s1;
    for (int n = 1; n <= 4; ++n)
        s1.push_back(Sonst(n));
    // 150 takes three characters and -1000 five, more than the two and three the fields accept
    // from typing.
    s1[1].Volkswert = 150;
    s1[1].Steuersatz = -1000;
    DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(s1));
    const Bytes vorher = DateiBytes(verzeichnis + "SONST.REC");
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    // Switching to 1 and back reloads player 2 from the rewritten file.
    form->schluesselfeld(0)->setText(QStringLiteral("2"));
    EXPECT_EQ(feld("Volkswert")->text(), QStringLiteral("150"));
    EXPECT_EQ(feld("Steuersatz")->text(), QStringLiteral("-1000"));
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), vorher);

    feld("Volkswert")->clear();
    // Tippen enters the text key by key, so the field's limit applies here, unlike the loaded
    // values.
    Tippen(feld("Volkswert"), QStringLiteral("123"));
    EXPECT_EQ(feld("Volkswert")->text(), QStringLiteral("12")) << "the third character is refused";
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatSonstigeDatenAeForm";
    f.menue = {"Daten", "Spielerdaten", "Sonstige Daten"};
    f.titel = QStringLiteral("sonstige Spielerdaten ändern");
    f.masse = Spielmasse{4, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {{"SONST.REC", 788}, {"SONST2.REC", 1072}};
    f.fixture = [](const std::string& v) {
        Bytes s1 = Musterbytes(4 * 788, 1);
        for (int n = 0; n < 4; ++n)
            s1[static_cast<std::size_t>(n) * 788] = 6; // "Volksname" of 6 characters
        DateiSchreiben(v + "SONST.REC", s1);
        DateiSchreiben(v + "SONST2.REC", Musterbytes(4 * 1072, 2));
    };
    f.imBereich = {{"1"}, {"4"}};
    f.ausserBereich = {{"0"}, {"5"}, {""}};
    f.kaputt = "SONST2.REC";
    // Key 3 selects record index 2, the 2 in each row below.
    f.feldSchluessel = {"3"};
    const char* s = "SONST.REC";
    const char* s2 = "SONST2.REC";
    // Each row gives label, which of equal labels, file, record index, byte offset, width in
    // bytes, and whether the value is signed; the name is Text and the rest are numbers.
    f.felder = {
        {"Volksname", 0, s, 2, 0, 20, false, Feldtyp::Text},
        {"Credits", 0, s, 2, 24, 4, true},
        {"Credits (Armeewertkonto)", 0, s, 2, 28, 4, true},
        {"Credits (Zivilwertkonto)", 0, s, 2, 32, 4, true},
        {"Credits (Soldatenausbildung)", 0, s, 2, 36, 4, true},
        {"Credits (Werftwartungskonto)", 0, s, 2, 772, 4, true},
        {"Credits (Flottenwartungskonto)", 0, s, 2, 776, 4, true},
        {"Credits (Sonderkonto)", 0, s, 2, 784, 4, true},
        {"Credits (BVK)", 0, s2, 2, 12, 4, true},
        {"Credits (Spionageabwehr)", 0, s2, 2, 16, 4, true},
        {"Credits (Flotten- AK)", 0, s2, 2, 20, 4, true},
        {"Credits (HST-Konto)", 0, s2, 2, 24, 4, true},
        {"Volkswert", 0, s, 2, 40, 1},
        {"Armeewert", 0, s, 2, 41, 1},
        {"Zivilwert", 0, s, 2, 42, 1},
        {"Volkswert", 1, s, 2, 764, 1},
        {"Armeewert", 1, s, 2, 765, 1},
        {"Zivilwert", 1, s, 2, 766, 1},
        {"Steuersatz", 0, s, 2, 768, 4, true},
        {"EVA Zähler", 0, s, 2, 780, 1},
    };
    return f;
});

} // namespace
} // namespace quasaron::test
