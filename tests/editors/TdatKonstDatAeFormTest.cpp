/*
 * Tests the construction editor, which shows one KONST.REC record and the matching KONST2.REC
 * record for a player and construction number on four tab pages, with a people list built from
 * SONST.REC. The fixture writes three players of four constructions each and opens the form
 * through its menu. In the tests, waehlen types both keys and speichern clicks save. The tests
 * check loaded values, tab order, the byte ranges a save may touch, how names and people texts are
 * normalised, the name search, and failed reads and writes. The registration at the end lists
 * every field with its file, record, offset and width for the shared editor checks.
 */
#include "editors/space/TdatKonstDatAeForm.h"

#include "Editorfaelle.h"
#include "EditorTestHilfe.h"
#include "Modelltest.h"
#include "store/Rohstoffnamen.h"
#include "store/TKonstSatz.h"
#include "store/TSonstSatz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Used by both the fixture and the registered case. The record of player q and construction k is
// (q - 1) * 4 + (k - 1).
constexpr int kSpieler = 3, kKonstruktionen = 4;

// Record of player q, construction k: every byte non-zero, shown fields as the form
// shows them back (upper-case name, a type, a player-list item).
TKonstSatz Konst(int q, int k) {
    // Seed q * 10 + k differs for each of the twelve records, e.g. 23 for player 2, construction
    // 3.
    TKonstSatz s = Muster<TKonstSatz>(q * 10 + k);
    // Constructions 1 and 4 share the name "SAT", and the search test expects construction 1 for
    // it. Construction 2 is lower case, so a save changes it.
    const std::string namen[kKonstruktionen] = {"SAT", "Sat", "BIG", "SAT"};
    s.Name.setzen(namen[k - 1]);
    // Type k selects list item k - 1, so 3 shows "Zerstörer". Kampfwert is negative, -3000 for k =
    // 3.
    s.Konstruktionsart = static_cast<UInt8>(k);
    s.Kampfwert = -1000 * k;
    return s;
}

TKonst2Satz Konst2(int q, int k) {
    // Adding 100 keeps these seeds apart from the KONST.REC seeds of the same keys.
    TKonst2Satz s = Muster<TKonst2Satz>(q * 10 + k + 100);
    s.Bezeichnung.setzen("Tarn " + std::to_string(k));
    // Only construction 2 has the lower-case people text "2: beta", which the form shows as the
    // list item "2: Beta".
    s.Volksbezeichnung.setzen(k == 2 ? "2: beta" : "1: Alpha");
    s.Kampfwert = static_cast<std::int16_t>(-k);
    return s;
}

class KonstDatTest : public ::testing::Test {
protected:
    KonstDatTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 1, 1, 1, 1, 1, kKonstruktionen}, 17, 2);
        std::vector<TSonstSatz> sonst(3);
        sonst[0].Volksname.setzen("Alpha");
        sonst[1].Volksname.setzen("Beta");
        DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(sonst));
        std::vector<TKonstSatz> k1;
        std::vector<TKonst2Satz> k2;
        // Records go in player-major order, four constructions per player.
        for (int q = 1; q <= kSpieler; ++q)
            for (int k = 1; k <= kKonstruktionen; ++k) {
                k1.push_back(Konst(q, k));
                k2.push_back(Konst2(q, k));
            }
        DateiSchreiben(verzeichnis + "KONST.REC", AlsBytes(k1));
        DateiSchreiben(verzeichnis + "KONST2.REC", AlsBytes(k2));
        form = qobject_cast<ui::TdatKonstDatAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Konstruktionen", "Konstruktionsdaten"}));
    }
    Bytes k1() const { return DateiBytes(verzeichnis + "KONST.REC"); }
    Bytes k2() const { return DateiBytes(verzeichnis + "KONST2.REC"); }
    void waehlen(int q, int k) {
        form->schluesselfeld(0)->setText(QString::number(q));
        form->schluesselfeld(1)->setText(QString::number(k));
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    QLineEdit* feld(const char* label, int n = 0) {
        return Datenfeld<QLineEdit>(form, QString::fromUtf8(label), n);
    }
    QCheckBox* kasten(const char* label) { return Kasten(form, QString::fromUtf8(label)); }
    QComboBox* art() { return Liste(form, QStringLiteral("Konstruktionsart")); }
    QComboBox* volk() { return Liste(form, QStringLiteral("Volksbezeichnung")); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatKonstDatAeForm* form = nullptr;
};

TEST_F(KonstDatTest, FormHasItsPagesListsAndCurrentPlayer) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Konstruktionen ändern/anlegen"));
    auto* seiten = form->findChild<QTabWidget*>();
    ASSERT_NE(seiten, nullptr);
    QStringList titel;
    for (int i = 0; i < seiten->count(); ++i)
        titel << seiten->tabText(i);
    EXPECT_EQ(titel, (QStringList{"Daten", "Besonderheiten", "Tarnbezeichnung", "Rohstoffe"}));
    // Player 2 is preset, and the construction key starts empty.
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->schluesselfeld(1)->text().isEmpty());
    // 13 construction types, from "Satellit" at index 0 to "Minenleger" at index 12.
    ASSERT_EQ(art()->count(), 13);
    EXPECT_EQ(art()->itemText(0), QStringLiteral("Satellit"));
    EXPECT_EQ(art()->itemText(12), QStringLiteral("Minenleger"));
    EXPECT_EQ(volk()->count(), 3);
    EXPECT_EQ(volk()->itemText(2), QStringLiteral("3: ???"));
    // Name input is limited to 5 characters, the width of the name field in the registration
    // below.
    EXPECT_EQ(EingabeMaximum(feld("Name")), 5);
    EXPECT_NE(feld("Plutonium"), nullptr);
    // The resource loop below adds only names 1 to 25, so no field carries this label.
    EXPECT_EQ(feld(">>DEFAULT(26)<<"), nullptr);
}

TEST_F(KonstDatTest, TabGoesThroughTheKeyGroupWithItsSearchFieldThenThePages) {
    auto* seiten = form->findChild<QTabWidget*>();
    ASSERT_NE(seiten, nullptr);
    // Tab runs through both keys, the search field and the tab bar, then the fields of the first
    // page.
    TabReihenfolgePruefen({form->schluesselfeld(0), form->schluesselfeld(1), form->suchfeld(),
                           seiten->tabBar(), feld("Name"), feld("Kampfwert"), feld("Ortungsreichweite")});
}

TEST_F(KonstDatTest, LoadShowsBothRecordsOfTheKeys) {
    waehlen(2, 3); // record (2 - 1) * 4 + 2 = 6
    const TKonstSatz s = Konst(2, 3);
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("BIG"));
    EXPECT_EQ(feld("Kampfwert")->text(), QStringLiteral("-3000"));
    EXPECT_EQ(feld("HYF")->text(), QString::number(s.HYF.get()));
    EXPECT_EQ(feld("Eisenerz")->text(), QString::number(s.Rohstoffe[0].get()));
    EXPECT_EQ(art()->currentText(), QStringLiteral("Zerstörer"));
    // POX is mask 0x80 of Besonderheiten2; the captured flag is bit 1 of Status.
    EXPECT_EQ(kasten("POX")->isChecked(), (s.Besonderheiten2 & 0x80) != 0);
    EXPECT_EQ(kasten("Ist diese Konstruktion gekapert?")->isChecked(), (s.Status & 1) != 0);
    EXPECT_EQ(feld("Bezeichnung")->text(), QStringLiteral("Tarn 3"));
    // The second "Kampfwert", on the Tarnbezeichnung page, reads KONST2.REC.
    EXPECT_EQ(feld("Kampfwert", 1)->text(), QStringLiteral("-3"));
    EXPECT_EQ(volk()->currentText(), QStringLiteral("1: Alpha"));
}

TEST_F(KonstDatTest, SaveWithoutChangeLeavesBothFilesAsTheyWere) {
    const Bytes v1 = k1(), v2 = k2();
    // Construction 2 is left out because its lower-case name and people text are normalised on
    // save and would change the files. Three saves give three success messages.
    for (int k : {1, 3, 4}) {
        waehlen(3, k);
        speichern();
    }
    EXPECT_EQ(k1(), v1);
    EXPECT_EQ(k2(), v2);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 3u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Konstruktion ändern/anlegen..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text,
              QStringLiteral("Daten wurden erfolgreich geändert/angelegt."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
}

TEST_F(KonstDatTest, DocumentedNormalisationsOfASave) {
    // Construction 2: lower-case name "Sat", player-list text "2: beta" (matches "2: Beta").
    waehlen(1, 2);
    EXPECT_EQ(volk()->currentText(), QStringLiteral("2: Beta"));
    speichern();
    // Record 1 is player 1, construction 2.
    EXPECT_EQ(SatzAus<TKonstSatz>(k1(), 1).Name.text(), "SAT");
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("SAT"));
    EXPECT_EQ(SatzAus<TKonst2Satz>(k2(), 1).Volksbezeichnung.text(), "2: Beta");
}

TEST_F(KonstDatTest, SaveChangesOnlyTheShownFields) {
    const Bytes v1 = k1(), v2 = k2();
    waehlen(2, 1); // record 4
    // Every line edit except the two keys, the search field and the people list's own editor gets
    // "300".
    for (QLineEdit* f : form->findChildren<QLineEdit*>())
        if (f != form->schluesselfeld(0) && f != form->schluesselfeld(1) && f != form->suchfeld() &&
            f != volk()->lineEdit())
            f->setText(QStringLiteral("300"));
    // Every check box flips, so every flag bit shown by the form gets a new value.
    for (QCheckBox* c : form->findChildren<QCheckBox*>())
        c->setChecked(!c->isChecked());
    feld("Name")->setText(QStringLiteral(" ab "));
    art()->setCurrentIndex(12);
    volk()->setCurrentIndex(-1);
    volk()->setEditText(QStringLiteral("  frei getippt "));
    speichern();

    const Bytes n1 = k1(), n2 = k2();
    // Each range is {offset, length} or {offset, length, mask} inside record 4, and bytes outside
    // them must keep their values. {8, 13} spans Kampfwert to LFG (8 to 20), {24, 17} the four
    // maxima plus the type byte at 40, {44, 100} the 25 four-byte resources, and {174, 1, 0x07}
    // only the three flag bits 1 to 3.
    NurBereicheGeaendert(
        v1, n1, sizeof(TKonstSatz), 4,
        {{0, 3}, {8, 13}, {24, 17}, {44, 100}, {164, 4}, {172, 2}, {174, 1, 0x07}, {176, 4}});
    // Text ranges take one byte more than their characters: 4 bytes for "300" at offset 0 and 13
    // for "frei getippt" at 256. Kampfwert is 2 bytes at 512.
    NurBereicheGeaendert(v2, n2, sizeof(TKonst2Satz), 4, {{0, 4}, {256, 13}, {512, 2}});
    const TKonstSatz s = SatzAus<TKonstSatz>(n1, 4);
    // " ab " is trimmed and upper-cased to "AB", both in the file and in the field.
    EXPECT_EQ(s.Name.text(), "AB");
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("AB"));
    // List index 12 is stored as type 13.
    EXPECT_EQ(s.Konstruktionsart, 13);
    // LFG is one byte, so 300 wraps to 300 - 256 = 44.
    EXPECT_EQ(s.LFG, 44);
    EXPECT_EQ(s.HYS.get(), 300);
    EXPECT_EQ(s.Rohstoffe[24].get(), 300);
    const TKonst2Satz s2 = SatzAus<TKonst2Satz>(n2, 4);
    EXPECT_EQ(s2.Bezeichnung.text(), "300");
    // The typed people text is trimmed and stored although it matches no list item.
    EXPECT_EQ(s2.Volksbezeichnung.text(), "frei getippt");
    EXPECT_EQ(s2.Kampfwert.get(), 300);
}

TEST_F(KonstDatTest, TickingPoxChangesOnlyBitEightOfItsFlagByte) {
    waehlen(1, 1);
    const Bytes v1 = k1();
    kasten("POX")->setChecked(!kasten("POX")->isChecked());
    speichern();
    // POX is b = 15 in the bit loop below, giving byte 172 + 15 / 8 = 173 and bit 15 % 8 + 1 = 8,
    // i.e. mask 0x80. The range check only limits changes; the next line demands that the byte
    // really changed.
    NurBereicheGeaendert(v1, k1(), sizeof(TKonstSatz), 0, {{173, 1, 0x80}});
    EXPECT_NE(v1[173], k1()[173]);
}

TEST_F(KonstDatTest, NoTypeAndUnknownPeopleAreStoredEmpty) {
    // Record 0 gets type 0 and a people text naming no player. The form shows neither and saves
    // them back as 0 and an empty text.
    TKonstSatz s = Konst(1, 1);
    s.Konstruktionsart = 0;
    TKonst2Satz s2 = Konst2(1, 1);
    s2.Volksbezeichnung.setzen("9: Niemand");
    Bytes d1 = k1(), d2 = k2();
    std::memcpy(d1.data(), &s, sizeof s);
    std::memcpy(d2.data(), &s2, sizeof s2);
    DateiSchreiben(verzeichnis + "KONST.REC", d1);
    DateiSchreiben(verzeichnis + "KONST2.REC", d2);
    waehlen(1, 1);
    EXPECT_EQ(art()->currentIndex(), -1);
    EXPECT_TRUE(volk()->currentText().isEmpty());
    speichern();
    EXPECT_EQ(SatzAus<TKonstSatz>(k1(), 0).Konstruktionsart, 0);
    EXPECT_EQ(SatzAus<TKonst2Satz>(k2(), 0).Volksbezeichnung.text(), "");
}

TEST_F(KonstDatTest, NameSearch) {
    struct Fall {
        const char* spieler;
        const char* getippt;
        const char* konstruktion; // "Konstruktionsnr." afterwards
        const char* suchtext;     // search field afterwards
        const char* name;         // "Name" on page "Daten"
    };
    // "sat" for player 2 finds construction 1, the first "SAT", and the search text is
    // upper-cased. Leading spaces are dropped. "xyz" and the prefix "Sa" find nothing, so the
    // construction key is cleared and the text stays as typed. Player 7 does not exist, so nothing
    // is found for it.
    const Fall faelle[] = {
        {"2", "sat", "1", "SAT", "SAT"}, {"3", "  big", "3", "BIG", "BIG"}, {"2", "xyz", "", "xyz", ""},
        {"2", "Sa", "", "Sa", ""},       {"7", "sat", "", "sat", ""},
    };
    for (const Fall& f : faelle) {
        // Each case starts from a cleared search and construction 4 of player 1, so an empty
        // construction key afterwards shows the search cleared it.
        form->suchfeld()->clear();
        waehlen(1, 4);
        form->schluesselfeld(0)->setText(QString::fromLatin1(f.spieler));
        Tippen(form->suchfeld(), QString::fromLatin1(f.getippt));
        EXPECT_EQ(form->schluesselfeld(1)->text(), QString::fromLatin1(f.konstruktion)) << f.getippt;
        EXPECT_EQ(form->suchfeld()->text(), QString::fromLatin1(f.suchtext)) << f.getippt;
        EXPECT_EQ(feld("Name")->text(), QString::fromLatin1(f.name)) << f.getippt;
    }
}

TEST_F(KonstDatTest, FailedWriteShowsTheErrorInsteadOfTheSuccessMessage) {
    // A directory at KONST2.REC makes the load report it as unreadable and the save fail with an
    // I/O error naming it. KONST.REC must keep its bytes although Kampfwert was changed.
    std::filesystem::remove(verzeichnis + "KONST2.REC");
    std::filesystem::create_directory(verzeichnis + "KONST2.REC");
    const Bytes konst = DateiBytes(verzeichnis + "KONST.REC");
    waehlen(1, 1);
    // The load already says that KONST2.REC cannot be read.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("KONST2.REC")));
    feld("Kampfwert")->setText(QStringLiteral("99"));
    speichern();
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[1].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[1].text.contains(QStringLiteral("KONST2.REC")));
    EXPECT_EQ(DateiBytes(verzeichnis + "KONST.REC"), konst) << "nothing written before the failure";
}

// Enter in "Volksbezeichnung" keeps the typed text as text: it never becomes an item,
// so a later stored text that matches no player still shows empty.
TEST_F(KonstDatTest, TypedPeopleNameNeverBecomesAnItem) {
    waehlen(1, 1);
    const int anzahl = volk()->count();
    volk()->setFocus();
    volk()->lineEdit()->selectAll();
    QTest::keyClicks(volk()->lineEdit(), QStringLiteral("Fremde"));
    // Return in the editable people list keeps the typed text without adding an item.
    QTest::keyClick(volk()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(volk()->count(), anzahl);
    speichern();
    EXPECT_EQ(SatzAus<TKonst2Satz>(k2(), 0).Volksbezeichnung.text(), "Fremde");
    // Switching to construction 2 and back reloads record 0; "Fremde" matches no item, so nothing
    // is selected.
    waehlen(1, 2);
    waehlen(1, 1);
    EXPECT_EQ(volk()->count(), anzahl);
    EXPECT_EQ(volk()->currentIndex(), -1);
    EXPECT_TRUE(volk()->currentText().isEmpty());
}

// The name is upper-cased as the checker does it: a to z, ä, ö, ü; "é" stays, so the
// checker's "CAFé" finds the stored name.
TEST_F(KonstDatTest, NameIsUpperCasedAsTheCheckerDoes) {
    waehlen(1, 1);
    feld("Name")->setText(QString::fromUtf8(" café"));
    speichern();
    // KONST.REC holds Latin-1 bytes. "é" stays lower case as 0xE9, while "ä" becomes 0xC4, the
    // Latin-1 "Ä".
    EXPECT_EQ(SatzAus<TKonstSatz>(k1(), 0).Name.text(), "CAF\xE9");
    feld("Name")->setText(QString::fromUtf8("bär"));
    speichern();
    EXPECT_EQ(SatzAus<TKonstSatz>(k1(), 0).Name.text(), "B\xC4R");
}

const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatKonstDatAeForm";
    f.menue = {"Daten", "Konstruktionen", "Konstruktionsdaten"};
    f.titel = QStringLiteral("Konstruktionen ändern/anlegen");
    f.masse = Spielmasse{kSpieler, 1, 1, 1, 1, 1, kKonstruktionen};
    f.spielerNr = 2;
    f.dateien = {{"KONST.REC", 196}, {"KONST2.REC", 514}, {"SONST.REC", 788}};
    f.fixture = [](const std::string& v) {
        std::vector<TSonstSatz> sonst;
        for (int q = 1; q <= kSpieler; ++q) {
            TSonstSatz s = Muster<TSonstSatz>(q);
            // Player 2's people name is lower case here too.
            s.Volksname.setzen(q == 1 ? "Alpha" : q == 2 ? "beta" : "Gamma");
            sonst.push_back(s);
        }
        DateiSchreiben(v + "SONST.REC", AlsBytes(sonst));
        std::vector<TKonstSatz> k1;
        std::vector<TKonst2Satz> k2;
        for (int q = 1; q <= kSpieler; ++q)
            for (int k = 1; k <= kKonstruktionen; ++k) {
                k1.push_back(Konst(q, k));
                // Every name is "NAME", already upper case, so saving unchanged data leaves
                // KONST.REC as it was.
                k1.back().Name.setzen("NAME");
                k2.push_back(Konst2(q, k));
            }
        DateiSchreiben(v + "KONST.REC", AlsBytes(k1));
        DateiSchreiben(v + "KONST2.REC", AlsBytes(k2));
    };
    f.imBereich = {{"1", "1"}, {"3", "4"}, {"2", "2"}};
    // Out of range: players 0 and 4, constructions 0 and 5, and both keys empty.
    f.ausserBereich = {{"0", "1"}, {"4", "1"}, {"1", "5"}, {"1", "0"}, {"", ""}};
    f.meldungTitel = QStringLiteral("Konstruktion ändern/anlegen...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert/angelegt.");
    f.kaputt = "KONST2.REC";
    f.feldSchluessel = {"2", "3"}; // record (2 - 1) * 4 + (3 - 1) = 6
    const char* k = "KONST.REC";
    const char* k2 = "KONST2.REC";
    // Each entry gives label, which occurrence of that label, file, record, offset and width. For
    // bits, the last value is the bit number counted from 1, as the POX entry with mask 0x80
    // shows.
    f.felder = {
        {"Name", 0, k, 6, 0, 5, false, Feldtyp::Text},
        {"Kampfwert", 0, k, 6, 8, 4, true},
        {"Ortungsreichweite", 0, k, 6, 12, 1},
        {"Ortungssystem", 0, k, 6, 13, 1},
        {"Tarnsystem", 0, k, 6, 14, 1},
        {"Minenräumsystem", 0, k, 6, 15, 1},
        {"HYS", 0, k, 6, 16, 2},
        {"HYF", 0, k, 6, 18, 2},
        {"LFG", 0, k, 6, 20, 1},
        {"Soldatenmax.", 0, k, 6, 24, 4, true},
        {"Kampfmechmax.", 0, k, 6, 28, 4, true},
        {"Volksmax.", 0, k, 6, 32, 4, true},
        {"Werftmax.", 0, k, 6, 36, 4, true},
        {"Konstruktionsart", 0, k, 6, 40, 1, false, Feldtyp::Liste, 0, 1},
        {"Besatzung", 0, k, 6, 164, 4, true},
        {"Ist diese Konstruktion gekapert?", 0, k, 6, 174, 1, false, Feldtyp::Bit, 1},
        {"Ist der KUP-Befehl möglich?", 0, k, 6, 174, 1, false, Feldtyp::Bit, 2},
        {"Ist die Übergabe verboten?", 0, k, 6, 174, 1, false, Feldtyp::Bit, 3},
        {"KUP-Volkswert", 0, k, 6, 176, 1},
        {"KUP-Armeewert", 0, k, 6, 177, 1},
        {"%-Erhöhung bei FL-Kampf", 0, k, 6, 178, 1},
        {"Extraschaden bei FL-Kampf", 0, k, 6, 179, 1},
        {"Bezeichnung", 0, k2, 6, 0, 255, false, Feldtyp::Text},
        {"Kampfwert", 1, k2, 6, 512, 2, true},
    };
    // Sixteen flags over bytes 172 and 173, eight per byte in this order.
    const char* besonderheiten[16] = {"Kompensator",
                                      "Wartung",
                                      "Sonnenrückwandler",
                                      "KW-KA",
                                      "ZGZ",
                                      "TSG",
                                      "D-GEN",
                                      "Tarncodesender",
                                      "Virtuellbildner",
                                      "PTG",
                                      "FKS",
                                      "DTT",
                                      "KVR",
                                      "SZA",
                                      "TSE",
                                      "POX"};
    // b / 8 picks the byte and b % 8 + 1 the bit; "FKS", b = 10, is byte 173 bit 3.
    for (int b = 0; b < 16; ++b)
        f.felder.push_back({besonderheiten[b], 0, k, 6, 172 + static_cast<std::size_t>(b / 8), 1, false,
                            Feldtyp::Bit, b % 8 + 1});
    // Resource m sits at 44 + 4 * (m - 1), so resource 25 ends at 144, the end of the {44, 100}
    // range checked above.
    for (int m = 1; m <= 25; ++m)
        f.felder.push_back({Rohstoffnamen[static_cast<std::size_t>(m)], 0, k, 6,
                            44 + 4 * static_cast<std::size_t>(m - 1), 4, true});
    return f;
});

} // namespace
} // namespace quasaron::test
