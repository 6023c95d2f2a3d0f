/*
 * Tests for the planet data editor, which shows one planet record read from two record files and
 * writes it back. Each test starts with a fixture that sets up a game directory and writes
 * SONST.REC and both planet files from the vectors p1 and p2. The fixture then opens the form
 * through its menu path. A test types the three key fields to load a record, changes controls,
 * clicks "Speichern" and compares the files byte by byte against the vectors with the expected
 * edits applied. Field tables drive the generic loops, and Nr and Position map a table row to its
 * file and its list item. When a test changes p1 or p2, it must call schreiben() before setting
 * keys, so that the form reads the new bytes. A registration at the end hands the same setup to a
 * shared editor suite.
 */
#include "editors/space/TdatPLDatAeForm.h"

#include "Editorfaelle.h"
#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "PlanetFelder.h"
#include "support/Kindprozess.h"
#include "store/Planetformat.h"
#include "store/TSonstSatz.h"
#include "store/Zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Three players, two galaxies of three suns of four planets: 24 records in each file.
constexpr int kSaetze = 24;

// SONST.REC with the people names, and both planet files of distinct bytes.
void PlanetDateienSchreiben(const std::string& verzeichnis, std::vector<TPlanet1Satz>& p1,
                            std::vector<TPlanet2Satz>& p2) {
    // SONST.REC gets one record per player, numbered 1 to 3 and named "Volk n". The Spieler list
    // builds its player entries from these names, for example "2: Volk 2".
    std::vector<TSonstSatz> sonst;
    for (int n = 1; n <= 3; ++n) {
        TSonstSatz s = Muster<TSonstSatz>(n);
        s.Volksname.setzen("Volk " + std::to_string(n));
        sonst.push_back(s);
    }
    DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(sonst));
    // p1 and p2 are output parameters that end up holding exactly the bytes written, so tests can
    // build their expectations from them. Clearing them first keeps a reused vector from growing
    // past kSaetze.
    p1.clear();
    p2.clear();
    // Record r gets fixture number r + 1. The tests expect record 0 to be named "Terra 1" and
    // record 23 to be named "Terra 24".
    for (int r = 0; r < kSaetze; ++r) {
        p1.push_back(Planet1Fixture(r + 1));
        p2.push_back(Planet2Fixture(r + 1));
    }
    DateiSchreiben(verzeichnis + "PLANET1.REC", AlsBytes(p1));
    DateiSchreiben(verzeichnis + "PLANET2.REC", AlsBytes(p2));
}

// The field tables of both records for the shared editor suite, at record nr. The
// production list (a code table) and the bit lists have their own tests below.
std::vector<Feldzeile> PlanetFeldzeilen(std::size_t nr) {
    // The result holds the numeric and text rows, then the check boxes, then every list except
    // Volksproduktion. The label is a const char*, so it is wrapped in std::string to compare its
    // text rather than its pointer.
    std::vector<Feldzeile> z = PlanetZahlfelder();
    for (const Feldzeile& k : PlanetKaesten())
        z.push_back(k);
    for (const Feldzeile& l : PlanetListen())
        if (std::string(l.label) != "Volksproduktion") z.push_back(l);
    // Every row is pointed at record nr, so the shared suite checks the same record that its key
    // fields select.
    for (Feldzeile& f : z)
        f.satz = nr;
    return z;
}

QString Q(const std::string& s) {
    // The labels hold non-ASCII text such as "Atmosphäre", so they are converted as UTF-8 rather
    // than Latin-1.
    return QString::fromUtf8(s.c_str());
}

class PlanetTest : public ::testing::Test {
protected:
    PlanetTest() {
        // Uses the same game sizes as the registration below: three players, two by three by four
        // planets.
        verzeichnis = umgebung.versionEinrichten(Spielmasse{3, 2, 3, 4, 1, 1, 1}, 17, 2);
        // The planet files are written after the directory is set up and before the form opens.
        PlanetDateienSchreiben(verzeichnis, p1, p2);
        // qobject_cast yields nullptr if the menu opens anything other than this form. The first
        // test asserts that it does not.
        form = qobject_cast<ui::TdatPLDatAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Planeten", "Planetendaten"}));
    }
    void schreiben() {
        // Rewrites both planet files from the current vectors. The form only sees the change once
        // the keys load a record again.
        DateiSchreiben(verzeichnis + "PLANET1.REC", AlsBytes(p1));
        DateiSchreiben(verzeichnis + "PLANET2.REC", AlsBytes(p2));
    }
    void schluessel(const char* g, const char* s, const char* p) {
        // The fields are set one after another, so the form sees the intermediate key combinations
        // too, for example a new first key together with the old second and third keys.
        form->schluesselfeld(0)->setText(QString::fromLatin1(g));
        form->schluesselfeld(1)->setText(QString::fromLatin1(s));
        form->schluesselfeld(2)->setText(QString::fromLatin1(p));
    }
    // Clicking the button goes through the same path as a user, including the result message. The
    // child process test calls form->speichern() directly because it needs the return value.
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // The caption of "Tarnschirm" follows its value: that field by its handle.
    QLineEdit* feld(const std::string& label, int n = 0) {
        // The caption of this field changes with its value, for example "Tarnschirm A" at 50, so
        // the field cannot be looked up by label text.
        return label == "Tarnschirm" ? form->tarnschirm() : Textfeld(form, Q(label), n);
    }
    QComboBox* liste(const char* label) { return Liste(form, QString::fromUtf8(label)); }
    QCheckBox* kasten(const char* label) { return Kasten(form, QString::fromUtf8(label)); }
    Bytes datei(const char* name) { return DateiBytes(verzeichnis + name); }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    std::vector<TPlanet1Satz> p1;
    std::vector<TPlanet2Satz> p2;
    // Stays nullptr until the constructor has cast the window that the menu opened.
    ui::TdatPLDatAeForm* form = nullptr;
};

const std::uint8_t* Roh(const void* satz) {
    // Gives a raw byte view of a record, so that the offsets in the field tables can index it
    // directly.
    return static_cast<const std::uint8_t*>(satz);
}

// Record image of the file a row names: PLANET1.REC is index 0, PLANET2.REC index 1.
int Nr(const Feldzeile& f) {
    // Selects the element of the two-record arrays r and e used in the load and save tests. Any
    // file other than PLANET1.REC counts as index 1.
    return f.datei == kPlanet1Datei ? 0 : 1;
}

// Item position a stored list code selects.
int Position(const Feldzeile& l, std::int64_t code) {
    // Volksproduktion stores codes, not item positions. Code 0 is shown as item 0, just like the
    // first code. A code that is not in the table gives -1, which means no selection: a stored 15
    // shows nothing, as the list code test expects.
    if (std::string(l.label) == "Volksproduktion") {
        if (code == 0) return 0;
        for (std::size_t i = 0; i < VolksproduktionCodes.size(); ++i)
            if (VolksproduktionCodes[i] == code) return static_cast<int>(i);
        return -1;
    }
    // For every other list, the stored code is the item index itself.
    return static_cast<int>(code);
}

// Value class of an amount of 0 to 65535, counted from the lower bounds of the classes.
int RohstoffwertKlasseErwartet(std::int64_t menge) {
    const std::int64_t grenzen[15] = {0,    1,    51,   101,  251,  501,  1001, 1501,
                                      2001, 2501, 2601, 2701, 2801, 2901, 3001};
    // k starts at -1, so a negative amount selects no class.
    int k = -1;
    // The bounds rise, so the loop ends with the last bound that is not above menge. For example,
    // 2650 passes 2601 at index 10 but not 2701, giving class 10.
    for (int i = 0; i < 15; ++i)
        if (menge >= grenzen[i]) k = i;
    // An amount beyond 16 bits has no class, even though it passes every bound.
    return menge > 65535 ? -1 : k;
}

TEST_F(PlanetTest, OpensEmptyWithItsListsFilled) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Planetendaten ändern"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(form->schluesselfeld(k)->text().isEmpty());
    EXPECT_TRUE(feld("Name")->text().isEmpty());
    // Three players give five items: NEUTRAL, one entry per player, and ZERSTÖRT.
    EXPECT_EQ(liste("Spieler")->count(), 5);
    EXPECT_EQ(liste("Spieler")->itemText(0), QStringLiteral("NEUTRAL"));
    EXPECT_EQ(liste("Spieler")->itemText(2), QStringLiteral("2: Volk 2"));
    EXPECT_EQ(liste("Spieler")->itemText(4), QStringLiteral("ZERSTÖRT"));
    // Index -1 on every list shows that no record is loaded yet.
    EXPECT_EQ(liste("Spieler")->currentIndex(), -1);
    EXPECT_EQ(liste("Atmosphäre")->count(), 16);
    EXPECT_EQ(liste("Atmosphäre")->itemText(0), QStringLiteral("---"));
    EXPECT_EQ(liste("Atmo. (neu)")->itemText(15), QStringLiteral("Keine"));
    EXPECT_EQ(liste("Kuppelatmo.")->itemText(7), QStringLiteral("Sauerstoff/Stickstoff"));
    const QStringList produktion{"normale Produktion", "Baustoffe",     "Chemikalien", "Computer", "Waffen",
                                 "Rauschmittel",       "Oxytkristalle", "Kampfmechs"};
    QStringList p;
    for (int i = 0; i < liste("Volksproduktion")->count(); ++i)
        p << liste("Volksproduktion")->itemText(i);
    EXPECT_EQ(p, produktion);
    EXPECT_EQ(form->truppenart(1)->itemText(1), QStringLiteral("Cyborgs"));
    EXPECT_EQ(form->truppenart(2)->itemText(1), QStringLiteral("Terminatoren"));
    EXPECT_EQ(liste("PA - Status")->itemText(2), QStringLiteral("OR - Kampf"));
    for (int m = 1; m <= 15; ++m) {
        EXPECT_EQ(form->rohstoffwert(m)->count(), 15);
        EXPECT_EQ(form->rohstoffwert(m)->itemText(14), QStringLiteral("E"));
        EXPECT_EQ(form->rohstoffwert(m)->currentIndex(), -1);
    }
    // LabelFuer finds the caption attached to a control. The seventh amount is labelled Kupfer.
    EXPECT_EQ(LabelFuer(form, form->menge(7))->text(), QStringLiteral("Kupfer"));
    EXPECT_EQ(LabelFuer(form, feld(Rohstoffnamen[25]))->text(), QStringLiteral("Plutonium"));
    // Input limits: the name takes 20 characters and each coordinate takes 3 digits.
    EXPECT_EQ(EingabeMaximum(feld("Name")), 20);
    EXPECT_EQ(EingabeMaximum(feld("x-Koordinate")), 3);
    EXPECT_EQ(EingabeMaximum(feld("y-Koordinate")), 3);
}

// Every control shows the bytes at its own offset (keys 2/3/4: the last record).
TEST_F(PlanetTest, LoadShowsEveryFieldFromItsOffset) {
    schluessel("2", "3", "4");
    // Keys 2/3/4 select record (2 − 1) × 12 + (3 − 1) × 4 + (4 − 1) = 23, the last record in each
    // file.
    const std::uint8_t* r[2] = {Roh(&p1[23]), Roh(&p2[23])};
    for (const Feldzeile& f : PlanetZahlfelder()) {
        QLineEdit* e = feld(f.label, f.n);
        ASSERT_NE(e, nullptr) << f.label;
        // A text row is expected to show the record's Name. Every other row shows its bytes read
        // as a number of the row's width and sign.
        const std::string erwartet = f.typ == Feldtyp::Zahl
                                         ? std::to_string(TestZahl(r[Nr(f)] + f.offset, f.breite, f.vorzeichen))
                                         : p1[23].Name.text();
        EXPECT_EQ(e->text(), Q(erwartet)) << f.label << " " << f.n;
    }
    for (const Feldzeile& k : PlanetKaesten()) {
        QCheckBox* c = kasten(k.label);
        ASSERT_NE(c, nullptr) << k.label;
        const std::uint8_t b = r[Nr(k)][k.offset];
        // Bit numbers count from 1, so bit 3 tests mask 0x04. Bit 0 means that the whole byte
        // counts, and any non-zero value ticks the box.
        EXPECT_EQ(c->isChecked(), k.bit ? ((b >> (k.bit - 1)) & 1) != 0 : b != 0) << k.label;
    }
    for (const Feldzeile& l : PlanetListen()) {
        ASSERT_NE(liste(l.label), nullptr) << l.label;
        // List codes are read as signed values before being mapped to an item position.
        EXPECT_EQ(liste(l.label)->currentIndex(), Position(l, TestZahl(r[Nr(l)] + l.offset, l.breite, true)))
            << l.label;
    }
    // These expectations rest on the fixture bytes of record 23.
    EXPECT_EQ(form->truppenart(1)->currentText(), QStringLiteral("Soldaten"));
    EXPECT_EQ(form->truppenart(2)->currentText(), QStringLiteral("Terminatoren"));
    EXPECT_EQ(liste("PA - Status")->currentText(), QStringLiteral("ABW - Kampf"));
    // The controls are numbered 1 to 15, while RohstoffeIntern is indexed from 0, hence m − 1.
    for (int m = 1; m <= 15; ++m)
        EXPECT_EQ(form->rohstoffwert(m)->currentIndex(),
                  RohstoffwertKlasseErwartet(p1[23].RohstoffeIntern[m - 1]))
            << m;
}

// A distinct value in every control; each lands at its own offset and nothing else of
// either file changes (fields not shown, other bits, other records).
TEST_F(PlanetTest, SaveStoresEveryControlAtItsOwnOffsetOnly) {
    schluessel("2", "3", "4");
    TPlanet1Satz e1 = p1[23];
    TPlanet2Satz e2 = p2[23];
    // Byte views into the expected copies, so each edit made on the form is mirrored at the same
    // offset.
    std::uint8_t* e[2] = {reinterpret_cast<std::uint8_t*>(&e1), reinterpret_cast<std::uint8_t*>(&e2)};
    int i = 0;
    for (const Feldzeile& f : PlanetZahlfelder()) {
        QLineEdit* t = feld(f.label, f.n);
        ASSERT_NE(t, nullptr) << f.label;
        if (f.typ == Feldtyp::Text) {
            // The spaces around the text are expected to be trimmed on save, so the record holds
            // "Neu Terra".
            t->setText(QStringLiteral("  Neu Terra  "));
            e1.Name.setzen("Neu Terra");
            continue;
        }
        // Steps of 3 make each value distinct, so a field written to another field's offset shows
        // up as a byte mismatch.
        const int wert = 11 + 3 * i++; // below 128: fits every width and sign
        t->setText(QString::number(wert));
        TestZahlSetzen(e[Nr(f)] + f.offset, f.breite, wert);
    }
    for (const Feldzeile& k : PlanetKaesten()) {
        QCheckBox* c = kasten(k.label);
        c->setChecked(!c->isChecked());
        std::uint8_t& b = e[Nr(k)][k.offset];
        // A bit row flips just its own bit. A byte row turns any non-zero value into 0 and 0 into
        // 1.
        b = k.bit ? static_cast<std::uint8_t>(b ^ (1u << (k.bit - 1))) : (b ? 0 : 1);
    }
    liste("Spieler")->setCurrentIndex(4); // "ZERSTÖRT"
    e1.Spieler = 4;
    liste("Atmosphäre")->setCurrentIndex(1);
    e1.Atmosphaere = 1;
    liste("Atmo. (neu)")->setCurrentIndex(15);
    e1.AtmoNeu = 15;
    liste("Kuppelatmo.")->setCurrentIndex(0);
    e1.Kuppelatmo = 0;
    liste("Volksproduktion")->setCurrentIndex(7);
    // The form stores the code of item 7, which is 22, not the index 7.
    e1.Volksproduktion = 22;
    form->truppenart(2)->setCurrentIndex(0); // "Kampfmechs" clears bit 8
    e2.Flags0 = static_cast<std::uint8_t>(e2.Flags0 & 0x7F);
    liste("PA - Status")->setCurrentIndex(2); // "OR - Kampf": bit 4 alone of bits 2 to 4
    // 0x08 is bit 4 counted from 1. Bits outside kPAStatusBits are kept.
    e2.PAStatus = static_cast<std::uint8_t>((e2.PAStatus & ~kPAStatusBits) | 0x08);
    // Guards that the typed Ausbildung left the first troop kind on Soldaten, since Cyborgs would
    // store 126 instead of the typed value.
    ASSERT_EQ(form->truppenart(1)->currentText(), QStringLiteral("Soldaten"));
    speichern();

    // The expected files are the original vectors with only record 23 replaced. Any other change
    // shows up as a mismatch that reports its record and byte.
    std::vector<TPlanet1Satz> n1 = p1;
    std::vector<TPlanet2Satz> n2 = p2;
    n1[23] = e1;
    n2[23] = e2;
    const Bytes d1 = datei(kPlanet1Datei), d2 = datei(kPlanet2Datei), x1 = AlsBytes(n1), x2 = AlsBytes(n2);
    ASSERT_EQ(d1.size(), x1.size());
    ASSERT_EQ(d2.size(), x2.size());
    for (std::size_t b = 0; b < d1.size(); ++b)
        EXPECT_EQ(d1[b], x1[b]) << "PLANET1.REC record " << b / sizeof(TPlanet1Satz) << " byte "
                                << b % sizeof(TPlanet1Satz);
    for (std::size_t b = 0; b < d2.size(); ++b)
        EXPECT_EQ(d2[b], x2[b]) << "PLANET2.REC record " << b / sizeof(TPlanet2Satz) << " byte "
                                << b % sizeof(TPlanet2Satz);
    // Exactly one message is expected: the success notice of the single save.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Planetendaten ..."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
}

// Fields not shown and bits not shown survive any number of saves.
TEST_F(PlanetTest, SavesWithoutChangeLeaveBothFilesByteForByte) {
    const Bytes v1 = datei(kPlanet1Datei), v2 = datei(kPlanet2Datei);
    // Three rounds of three key sets. This covers the first record, the last record and one in the
    // middle.
    for (int runde = 0; runde < 3; ++runde)
        for (const auto& k :
             {std::array<const char*, 3>{"1", "1", "1"}, std::array<const char*, 3>{"2", "3", "4"},
              std::array<const char*, 3>{"1", "2", "3"}}) {
            schluessel(k[0], k[1], k[2]);
            speichern();
        }
    EXPECT_EQ(datei(kPlanet1Datei), v1);
    EXPECT_EQ(datei(kPlanet2Datei), v2);
    // Nine saves give nine success messages, one each.
    EXPECT_EQ(umgebung.dialoge.meldungen.size(), 9u);
}

TEST_F(PlanetTest, KeysSelectTheRecordOfBothFiles) {
    schluessel("1", "1", "1");
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("Terra 1"));
    EXPECT_EQ(feld("Ortungssystem")->text(), QString::number(p2[0].Ortungssystem.get()));
    schluessel("1", "2", "3"); // (1 - 1) * 12 + (2 - 1) * 4 + 2 = record 6
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("Terra 7"));
    EXPECT_EQ(feld("Ortungssystem")->text(), QString::number(p2[6].Ortungssystem.get()));
    schluessel("2", "3", "4");
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("Terra 24"));
}

TEST_F(PlanetTest, KeysOutOfRangeShowNothingAndSaveNothing) {
    const Bytes v1 = datei(kPlanet1Datei), v2 = datei(kPlanet2Datei);
    // Each set breaks one bound: galaxy 3 of 2, sun 4 of 3, planet 5 of 4, a zero key, and an
    // empty key.
    for (const auto& k :
         {std::array<const char*, 3>{"3", "1", "1"}, std::array<const char*, 3>{"1", "4", "1"},
          std::array<const char*, 3>{"1", "1", "5"}, std::array<const char*, 3>{"0", "1", "1"},
          std::array<const char*, 3>{"1", "", "1"}}) {
        // A valid record is loaded first, so the checks below prove that the form clears what it
        // showed.
        schluessel("1", "1", "1");
        schluessel(k[0], k[1], k[2]);
        EXPECT_TRUE(feld("Name")->text().isEmpty()) << k[0] << k[1] << k[2];
        EXPECT_TRUE(feld("Volksmenge")->text().isEmpty());
        EXPECT_TRUE(form->menge(1)->text().isEmpty());
        EXPECT_EQ(form->rohstoffwert(1)->currentIndex(), -1);
        EXPECT_EQ(form->truppenart(1)->currentIndex(), -1);
        EXPECT_EQ(form->truppenart(2)->currentIndex(), -1);
        EXPECT_EQ(liste("Spieler")->currentIndex(), -1);
        EXPECT_FALSE(kasten("FK")->isChecked());
        EXPECT_EQ(form->tarnschirmBeschriftung()->text(), QStringLiteral("Tarnschirm"));
        // A value is typed before saving, so the unchanged files and the absence of any message
        // show that the save with bad keys wrote nothing.
        feld("Volksmenge")->setText(QStringLiteral("5"));
        speichern();
    }
    EXPECT_EQ(datei(kPlanet1Datei), v1);
    EXPECT_EQ(datei(kPlanet2Datei), v2);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

struct MengenFall {
    const char* menge; // typed amount
    int klasse;        // class it selects, -1 none
    int gespeichert;   // stored amount
};

TEST_F(PlanetTest, TypingAnAmountSelectsItsClassAndIsStoredAsTyped) {
    // The typed text stays as typed, while the stored value keeps only 16 bits: 70000 is stored as
    // 70000 − 65536 = 4464, and -1 as 65535. Empty text selects class 0 and stores 0.
    const MengenFall faelle[] = {{"0", 0, 0},         {"50", 1, 50},      {"51", 2, 51},
                                 {"2650", 10, 2650},  {"3000", 13, 3000}, {"65535", 14, 65535},
                                 {"70000", -1, 4464}, {"-1", -1, 65535},  {"", 0, 0}};
    schluessel("1", "1", "1");
    for (const MengenFall& f : faelle) {
        // The first and last amount controls map to RohstoffeIntern[0] and RohstoffeIntern[14].
        for (int m : {1, 15}) {
            form->menge(m)->setText(QString::fromLatin1(f.menge));
            EXPECT_EQ(form->rohstoffwert(m)->currentIndex(), f.klasse) << f.menge;
            EXPECT_EQ(form->menge(m)->text(), QString::fromLatin1(f.menge));
        }
        speichern();
        // Keys 1/1/1 select record 0.
        const TPlanet1Satz s = SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0);
        EXPECT_EQ(s.RohstoffeIntern[0].get(), f.gespeichert) << f.menge;
        EXPECT_EQ(s.RohstoffeIntern[14].get(), f.gespeichert) << f.menge;
    }
}

TEST_F(PlanetTest, ChoosingAClassWritesItsLowerBound) {
    const char* erwartet[15] = {"0",    "1",    "51",   "101",  "251",  "501",  "1001", "1501",
                                "2001", "2501", "2601", "2701", "2801", "2901", "3001"};
    schluessel("1", "1", "1");
    for (int k = 0; k < 15; ++k) {
        form->rohstoffwert(5)->setCurrentIndex(k);
        EXPECT_EQ(form->menge(5)->text(), QString::fromLatin1(erwartet[k])) << k;
        EXPECT_EQ(form->rohstoffwert(5)->currentIndex(), k);
    }
    // Class 10 has the lower bound 2601, which is what the save must store.
    form->rohstoffwert(5)->setCurrentIndex(10);
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).RohstoffeIntern[4].get(), 2601);
    // The other amounts keep their values.
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).RohstoffeIntern[3].get(),
              p1[0].RohstoffeIntern[3].get());
}

// As a user: keys typed key by key into the shown window, an amount typed, a class
// chosen with the keyboard.
TEST_F(PlanetTest, TypedKeysLoadAndTypedAmountsSelectTheirClass) {
    QWidget* fenster = form->window();
    // The window is shown and activated so that the typed key events reach its widgets.
    fenster->show();
    fenster->activateWindow();
    for (int k = 0; k < 3; ++k)
        Tippen(form->schluesselfeld(k), QStringLiteral("1"));
    EXPECT_EQ(feld("Name")->text(), QStringLiteral("Terra 1"));
    QLineEdit* menge = form->menge(3);
    menge->selectAll();
    // Clearing the amount selects class "0", the class of an empty amount.
    QTest::keyClick(menge, Qt::Key_Delete);
    EXPECT_EQ(form->rohstoffwert(3)->currentText(), QStringLiteral("0"));
    Tippen(menge, QStringLiteral("2650"));
    // 2650 falls in class 10, which is shown as "A". Key Down then moves to class 11, "B", whose
    // lower bound is 2701.
    EXPECT_EQ(form->rohstoffwert(3)->currentText(), QStringLiteral("A"));
    QComboBox* klasse = form->rohstoffwert(3);
    klasse->setFocus();
    QTest::keyClick(klasse, Qt::Key_Down);
    EXPECT_EQ(klasse->currentText(), QStringLiteral("B"));
    EXPECT_EQ(menge->text(), QStringLiteral("2701"));
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).RohstoffeIntern[2].get(), 2701);
}

TEST_F(PlanetTest, FirstTroopKindFollowsAusbildungAndCyborgsStore126) {
    schluessel("1", "1", "1");
    QLineEdit* ausbildung = feld("Ausbildung");
    struct Fall {
        const char* text;
        const char* art;
    };
    // 126 and above shows Cyborgs, including 300. Anything below, as well as -5 or empty text,
    // shows Soldaten.
    const Fall faelle[] = {{"125", "Soldaten"}, {"126", "Cyborgs"}, {"127", "Cyborgs"},
                           {"-5", "Soldaten"},  {"300", "Cyborgs"}, {"", "Soldaten"}};
    for (const Fall& f : faelle) {
        ausbildung->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(form->truppenart(1)->currentText(), QString::fromLatin1(f.art)) << f.text;
    }
    // "Cyborgs" stores 126 whatever the text says.
    ausbildung->setText(QStringLiteral("300"));
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).Ausbildung, 126);
    ausbildung->setText(QStringLiteral("127"));
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).Ausbildung, 126);
    // Choosing: "Cyborgs" writes 126; "Soldaten" writes 0 only over a cyborg value.
    ausbildung->setText(QStringLiteral("40"));
    form->truppenart(1)->setCurrentIndex(1);
    EXPECT_EQ(ausbildung->text(), QStringLiteral("126"));
    form->truppenart(1)->setCurrentIndex(0);
    EXPECT_EQ(ausbildung->text(), QStringLiteral("0"));
    ausbildung->setText(QStringLiteral("100"));
    form->truppenart(1)->setCurrentIndex(1);
    form->truppenart(1)->setCurrentIndex(0);
    EXPECT_EQ(ausbildung->text(), QStringLiteral("0"));
    // A value typed while Soldaten is chosen is stored as typed, and a negative one is stored
    // signed, as -3 shows.
    ausbildung->setText(QStringLiteral("100"));
    ASSERT_EQ(form->truppenart(1)->currentIndex(), 0);
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).Ausbildung, 100);
    ausbildung->setText(QStringLiteral("-3"));
    speichern();
    EXPECT_EQ(SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0).Ausbildung, -3);
}

TEST_F(PlanetTest, StoredAusbildungOf127ShowsCyborgs) {
    // A stored 127 is at or above the cyborg threshold but is shown unchanged; -100 is shown
    // signed.
    p1[0].Ausbildung = 127;
    schreiben();
    schluessel("1", "1", "1");
    EXPECT_EQ(feld("Ausbildung")->text(), QStringLiteral("127"));
    EXPECT_EQ(form->truppenart(1)->currentText(), QStringLiteral("Cyborgs"));
    p1[1].Ausbildung = -100;
    schreiben();
    schluessel("1", "1", "2");
    EXPECT_EQ(feld("Ausbildung")->text(), QStringLiteral("-100"));
    EXPECT_EQ(form->truppenart(1)->currentText(), QStringLiteral("Soldaten"));
}

TEST_F(PlanetTest, TarnschirmCaptionFollowsItsValue) {
    struct Fall {
        const char* text;
        const char* beschriftung;
    };
    // 1 to 100 gives A and 101 to 200 gives B. 201 gives C and 202 gives D. 0, 203 and empty text
    // give the bare caption.
    const Fall faelle[] = {{"1", "Tarnschirm A"},   {"100", "Tarnschirm A"}, {"101", "Tarnschirm B"},
                           {"200", "Tarnschirm B"}, {"201", "Tarnschirm C"}, {"202", "Tarnschirm D"},
                           {"203", "Tarnschirm"},   {"0", "Tarnschirm"},     {"", "Tarnschirm"}};
    schluessel("1", "1", "1");
    for (const Fall& f : faelle) {
        feld("Tarnschirm")->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(form->tarnschirmBeschriftung()->text(), QString::fromUtf8(f.beschriftung)) << f.text;
        // Whatever its text, the caption stays the label attached to the field.
        EXPECT_EQ(LabelFuer(form, feld("Tarnschirm")), form->tarnschirmBeschriftung());
    }
    const std::uint8_t gespeichert[] = {0, 55, 150, 201, 202, 203};
    for (std::uint8_t v : gespeichert) {
        p1[0].Tarnschirm = v;
        schreiben();
        // Switching to record 2 and back changes the key texts, so record 1 is read again from the
        // rewritten file.
        schluessel("1", "1", "2");
        schluessel("1", "1", "1");
        EXPECT_EQ(form->tarnschirmBeschriftung()->text(), QString::fromUtf8(v == 0 || v == 203 ? "Tarnschirm"
                                                                            : v <= 100 ? "Tarnschirm A"
                                                                            : v <= 200 ? "Tarnschirm B"
                                                                            : v == 201 ? "Tarnschirm C"
                                                                                       : "Tarnschirm D"))
            << int(v);
    }
}

TEST_F(PlanetTest, ListCodesAndTheirNormalisations) {
    // Record 0: code 0 for Volksproduktion, 200 for Kuppelatmo, and player 0.
    p1[0].Volksproduktion = 0;
    p1[0].Kuppelatmo = 200;
    p1[0].Spieler = 0;
    // Record 1: a code missing from the production table. Record 2: a player and an atmosphere
    // beyond their lists.
    p1[1].Spieler = 4; // players + 1
    p1[1].Volksproduktion = 15;
    p1[2].Spieler = 9;
    p1[2].Atmosphaere = 16;
    schreiben();

    schluessel("1", "1", "1");
    EXPECT_EQ(liste("Volksproduktion")->currentText(), QStringLiteral("normale Produktion"));
    EXPECT_EQ(liste("Kuppelatmo.")->currentIndex(), -1);
    EXPECT_EQ(liste("Spieler")->currentText(), QStringLiteral("NEUTRAL"));
    speichern();
    TPlanet1Satz s = SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 0);
    // The code 0 comes back as 1, and Kuppelatmo with no choice is stored as kKuppelatmoOhneWahl.
    EXPECT_EQ(s.Volksproduktion.get(), 1);
    EXPECT_EQ(s.Kuppelatmo, kKuppelatmoOhneWahl);
    EXPECT_EQ(s.Spieler, 0);

    schluessel("1", "1", "2");
    EXPECT_EQ(liste("Spieler")->currentText(), QStringLiteral("ZERSTÖRT"));
    EXPECT_EQ(liste("Volksproduktion")->currentIndex(), -1);
    speichern();
    s = SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 1);
    EXPECT_EQ(s.Spieler, 4);
    // An unknown production code shows no item but survives the save unchanged.
    EXPECT_EQ(s.Volksproduktion.get(), 15);

    schluessel("1", "1", "3");
    EXPECT_EQ(liste("Spieler")->currentIndex(), -1);
    EXPECT_EQ(liste("Atmosphäre")->currentIndex(), -1);
    speichern();
    s = SatzAus<TPlanet1Satz>(datei(kPlanet1Datei), 2);
    // Out-of-range player and atmosphere codes show no item and are stored back as they were.
    EXPECT_EQ(s.Spieler, 9);
    EXPECT_EQ(s.Atmosphaere, 16);
}

TEST_F(PlanetTest, SecondTroopKindShowsOnlyWithTroopsAndNoChoiceKeepsItsBit) {
    // With no second troops, no kind is shown and the save leaves Flags0 unchanged. With 5 troops
    // and bit 8 clear, Kampfmechs is shown.
    p1[0].Truppen2 = 0;
    p1[1].Truppen2 = 5;
    p2[1].Flags0 = static_cast<std::uint8_t>(p2[1].Flags0 & 0x7F);
    schreiben();
    schluessel("1", "1", "1");
    EXPECT_EQ(form->truppenart(2)->currentIndex(), -1);
    speichern();
    EXPECT_EQ(SatzAus<TPlanet2Satz>(datei(kPlanet2Datei), 0).Flags0, p2[0].Flags0);
    schluessel("1", "1", "2");
    EXPECT_EQ(form->truppenart(2)->currentText(), QStringLiteral("Kampfmechs"));
    form->truppenart(2)->setCurrentIndex(1);
    speichern();
    // Choosing item 1 sets bit 8, mask 0x80, and leaves the other bits of Flags0 alone.
    EXPECT_EQ(SatzAus<TPlanet2Satz>(datei(kPlanet2Datei), 1).Flags0, p2[1].Flags0 | 0x80);
}

TEST_F(PlanetTest, PAStatusShowsTheLastSetBitAndNoChoiceClearsBitsTwoToFour) {
    // When several of bits 2 to 4 are set, the highest one decides. Here that is bit 4, which is
    // item 2, "OR - Kampf".
    p2[0].PAStatus = 0x0B; // bits 1, 2 and 4
    p2[1].PAStatus = 0xF3; // bits 1, 2, 5 to 8
    p2[2].PAStatus = 0xF1; // none of bits 2 to 4
    schreiben();
    schluessel("1", "1", "1");
    EXPECT_EQ(liste("PA - Status")->currentText(), QStringLiteral("OR - Kampf"));
    schluessel("1", "1", "2");
    EXPECT_EQ(liste("PA - Status")->currentText(), QStringLiteral("Bodenkampf"));
    liste("PA - Status")->setCurrentIndex(-1);
    speichern();
    // 0xF3 with bits 2 to 4 (0x0E) cleared gives 0xF1.
    EXPECT_EQ(SatzAus<TPlanet2Satz>(datei(kPlanet2Datei), 1).PAStatus, 0xF1);
    schluessel("1", "1", "3");
    EXPECT_EQ(liste("PA - Status")->currentIndex(), -1);
}

TEST_F(PlanetTest, TickingEF1ChangesOnlyBit3OfFlagByte0) {
    // Keys 1/2/1 select record (2 − 1) × 4 = 4. Only mask 0x04 of byte 0 in that PLANET2.REC
    // record may differ.
    schluessel("1", "2", "1");
    const Bytes v1 = datei(kPlanet1Datei), v2 = datei(kPlanet2Datei);
    kasten("EF1")->setChecked(!kasten("EF1")->isChecked());
    speichern();
    EXPECT_EQ(datei(kPlanet1Datei), v1);
    NurBereicheGeaendert(v2, datei(kPlanet2Datei), sizeof(TPlanet2Satz), 4, {{0, 1, 0x04}});
    // Also checks that the toggle was actually written, not just tolerated.
    EXPECT_NE(datei(kPlanet2Datei), v2);
}

TEST_F(PlanetTest, SpielerdatenOpensTheContactsOfTheOwner) {
    schluessel("1", "1", "1");
    struct Fall {
        int position;
        const char* spieler; // nullptr: nothing opens
    };
    // NEUTRAL at 0, ZERSTÖRT at 4 and no choice at -1 open nothing. Positions 1 and 3 open the
    // contacts keyed to that player number.
    const Fall faelle[] = {{0, nullptr}, {1, "1"}, {3, "3"}, {4, nullptr}, {-1, nullptr}};
    for (const Fall& f : faelle) {
        liste("Spieler")->setCurrentIndex(f.position);
        const auto vorher = umgebung.fenster<ui::TdatKontakteForm>().size();
        QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
        const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
        ASSERT_EQ(kontakte.size(), vorher + (f.spieler ? 1 : 0)) << f.position;
        if (f.spieler) {
            EXPECT_EQ(kontakte.last()->schluesselfeld(0)->text(), QString::fromLatin1(f.spieler));
        }
    }
}

// PLANET2.REC cannot be read: the load says so, and the save stops before it writes
// PLANET1.REC.
TEST_F(PlanetTest, AFailingPlanet2IsReportedAndPlanet1StaysAsItWas) {
    std::filesystem::remove(verzeichnis + "PLANET2.REC");
    // A directory of the same name keeps the path present but makes reading it as a file fail.
    std::filesystem::create_directory(verzeichnis + "PLANET2.REC");
    const Bytes v1 = datei(kPlanet1Datei);
    schluessel("1", "1", "1");
    // The failed read during load gives one message that names the file.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("PLANET2.REC")));
    feld("Monde")->setText(QStringLiteral("9"));
    speichern();
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[1].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[1].text.contains(QStringLiteral("PLANET2.REC")));
    EXPECT_EQ(datei(kPlanet1Datei), v1);
}

// PLANET2.REC read-only between load and save: the save opens every file before it
// writes the first, so PLANET1.REC stays as it was.
TEST_F(PlanetTest, APlanet2ThatCannotBeWrittenLeavesPlanet1AsItWas) {
    namespace fs = std::filesystem;
    schluessel("1", "1", "1");
    const Bytes v1 = datei(kPlanet1Datei), v2 = datei(kPlanet2Datei);
    feld("Monde")->setText(QStringLiteral("9"));
    feld("Bunker")->setText(QStringLiteral("8"));
    // The directory and PLANET1.REC stay writable, so only PLANET2.REC can block the save.
    fs::permissions(verzeichnis, fs::perms::all);
    fs::permissions(verzeichnis + "PLANET1.REC", fs::perms::all);
    fs::permissions(verzeichnis + "PLANET2.REC", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root writes any file: the save runs as another user then.
    const int kind = ImKindprozess(AlsAndererNutzer(), [&] {
        // Only the exit code leaves the child process. 1 means the save reported success, 2 means
        // the wrong number of messages, and 3 means the message does not name PLANET2.REC.
        if (form->speichern()) return 1;
        if (umgebung.dialoge.meldungen.size() != 1) return 2;
        return umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("PLANET2.REC")) ? 0 : 3;
    });
    EXPECT_EQ(kind, 0);
    // The parent reads both files after the child process has finished, so it sees what that save
    // did.
    EXPECT_EQ(datei(kPlanet1Datei), v1);
    EXPECT_EQ(datei(kPlanet2Datei), v2);
}

// The registration runs during static initialisation. kRegistriert only holds its result.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatPLDatAeForm";
    f.menue = {"Daten", "Planeten", "Planetendaten"};
    f.titel = QStringLiteral("Planetendaten ändern");
    f.masse = Spielmasse{3, 2, 3, 4, 1, 1, 1};
    f.spielerNr = 2;
    f.dateien = {
        {"PLANET1.REC", sizeof(TPlanet1Satz)}, {"PLANET2.REC", sizeof(TPlanet2Satz)}, {"SONST.REC", 788}};
    // The shared suite gets the same files in its own directory. The vectors are discarded there.
    f.fixture = [](const std::string& v) {
        std::vector<TPlanet1Satz> p1;
        std::vector<TPlanet2Satz> p2;
        PlanetDateienSchreiben(v, p1, p2);
    };
    f.imBereich = {{"1", "1", "1"}, {"2", "3", "4"}, {"1", "2", "3"}};
    // Includes a set with all three keys empty, besides one out-of-range key per position.
    f.ausserBereich = {{"0", "1", "1"}, {"3", "1", "1"}, {"1", "4", "1"}, {"1", "1", "5"}, {"", "", ""}};
    f.meldungTitel = QStringLiteral("Planetendaten ...");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "PLANET2.REC";
    f.feldSchluessel = {"1", "2", "3"}; // record (2 - 1) * 4 + (3 - 1) = 6
    // The field table is pointed at record 6, the record that feldSchluessel selects.
    f.felder = PlanetFeldzeilen(6);
    return f;
});

} // namespace
} // namespace quasaron::test
