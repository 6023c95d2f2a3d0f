// Small editors that exist only here, one framework extension each: ordered steps on
// one record with an optional key, mirrored check boxes, coupled controls, a second
// "Spielerdaten" button and a save message chosen at the save; a drop-down key with the
// mine search source; a file opened directly; keys refused by the bounds of a record.

#include "editors/Satzeditor.h"

#include "editors/player/TdatKontakteForm.h"
#include "records/Raumbeschreibungen.h"
#include "EditorTestHilfe.h"
#include "store/Formatkonstanten.h"
#include "store/TMinenSatz.h"
#include "store/TSonstSatz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Record size of HST.REC in this probe file. The tests build files of 120 * kHst bytes, one record
// per player.
constexpr std::size_t kHst = 200;

// Returns the player count from the game data, which the tests set to 120.
std::int32_t Spieler(const TSpieldaten& z) {
    return z.Spieleranzahl.get();
}

// HST.REC: permission of player p in record 0 (byte 99 + p), station of p at q in
// record p - 1, and two numbers of that record at 150 and 151.
class ProbeHST : public Dateibeschreibung {
public:
    ProbeHST() : Dateibeschreibung(Datei::HST, kHst) {
        // Key 0 is the player p.
        schluesselHinzu({"Spielernr.", Spieler});
        // Key 1 is a second player number, the station index q.
        schluesselHinzu({"Spielernr.", Spieler});
        // The first step's index ignores the key values, so every permission lands in record 0.
        satzHinzu({[](const Schluesselwerte&) { return Index{1, 0, 0}; }});
        // The second step has no index function of its own. In the tests, player 3 with station 7
        // reaches record 2, byte 6.
        satzHinzu({nullptr, Schluesselmenge::Von(1)});
        // Gives one byte per value 1 to 100 of key 0, starting at byte 100. Player 1 writes byte
        // 100 and player 3 writes byte 102, while player 101 has no slot.
        erlaubt = schalter("erlaubt", FeldortVon<UInt8>(100)).je(0, 1, 100);
        // In the second step, gives one byte per value 1 to 100 of key 1, starting at byte 0.
        // Station 3 is byte 2, station 7 is byte 6, and station 121 has no slot.
        vorhanden = schalter("vorhanden", FeldortVon<UInt8>(0)).imSatz(1).je(1, 1, 100);
        // x and y are single unsigned bytes at fixed places of the second step's record.
        x = feld("x", FeldortVon<UInt8>(150)).imSatz(1);
        y = feld("y", FeldortVon<UInt8>(151)).imSatz(1);
    }
    Feld<Schalter> erlaubt, vorhanden;
    Feld<Ganzzahl> x, y;
};

class ProbeStufen : public ui::Satzeditor {
public:
    QLineEdit* y = nullptr; // labelled by the separator
    explicit ProbeStufen(ui::TsysMainForm& haupt) : Satzeditor(haupt, nullptr, QStringLiteral("Probe")) {
        // Function-local static, so one description serves every ProbeStufen and lives as long as
        // the program.
        static const ProbeHST d;
        puffer(d, 0);
        // A buffer for each of the two steps, so both records are read and written in step order.
        puffer(d, 1);
        schluessel(d.schluessel()[0]);
        // Key 1 is optional and belongs to group 1. When it is out of range, only step 0 is saved.
        schluessel(d.schluessel()[1], {.pflicht = false, .gruppe = 1});
        // Group 0 has no title, and group 1 is titled "Station".
        gruppen({{nullptr, nullptr}, {nullptr, "Station"}});
        feld(d.erlaubt);
        QCheckBox* vorhanden = feld(d.vorhanden, {.gruppe = 1});
        // Always shows the opposite of "vorhanden", both on a user click and on a programmatic
        // setChecked (see the mirrored-pair test).
        gegenkasten("nicht vorhanden", vorhanden, {.gruppe = 1});
        QLineEdit* x = feld(d.x, {.gruppe = 1});
        // nebenVorigem puts y on the row of x, and the separator "-" becomes y's label.
        y = feld(d.y, {.gruppe = 1, .nebenVorigem = true, .trenner = "-"});
        static constexpr const char* kGerade[] = {"gerade", "ungerade"};
        // Display-only list whose index is set solely by the coupling below.
        QComboBox* gerade = anzeigeliste("gerade x", kGerade, {.gruppe = 1});
        aufbauEnde();
        // The "Spielerdaten" button opens the player data for key 1. The extra "(Hauptspieler)"
        // button uses key 0, as the test shows with 9 and 4.
        spielerdatenAus([this] { return schluesselWert(1); });
        // The parity of x picks the entry: 21 % 2 = 1 gives "ungerade". Text that is not a number
        // converts to 0 and gives "gerade".
        koppeln(x, gerade, [x, gerade] { gerade->setCurrentIndex(x->text().toInt() % 2); });
        knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch", "Spielerdaten (Hauptspieler)");
        // The message text is chosen again at save time by speicherText.
        speicherMeldung("Probe...", "alles");
    }

protected:
    void schluesselGeaendert(int k) override {
        if (k == 0) {
            // Blocks signals so that clearing key 1 does not start its own key change and an extra
            // load before the single load below.
            const QSignalBlocker sperre(schluesselfeld(1));
            schluesselfeld(1)->clear();
        }
        laden();
    }
    const char* speicherText(const Schluesselstand& s) const override {
        // "alles" when key 1 is in range, otherwise "nur Grunddaten". Station 121 gives the second
        // text.
        return s.inBereich(1) ? "alles" : "nur Grunddaten";
    }
};

// Mines: galaxy, x, y and a player chosen from a drop-down list.
class ProbeMinen : public ui::Satzeditor {
public:
    explicit ProbeMinen(ui::TsysMainForm& haupt) : Satzeditor(haupt, nullptr, QStringLiteral("Minen")) {
        const MinenBeschreibung& d = MinenDatei();
        puffer(d, 0, Vorlesen::Nichts);
        schluessel(d.schluessel()[0]);
        schluessel(d.schluessel()[1]);
        schluessel(d.schluessel()[2]);
        // The fourth key, the player, is a drop-down instead of a text field; the test finds it
        // with schluesselliste(3).
        QComboBox* spieler = schluesselListe(d.schluessel()[3]);
        listeFuellen(spieler, spielerliste(Namensersatz::UnlesbarFragezeichen));
        gruppen({{nullptr, nullptr}});
        feld(d.menge);
        aufbauEnde();
        // nullptr leaves out the player-data button.
        knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
    }
};

// A four-byte number per player in a file opened directly, never created.
class ProbeDirektDatei : public Dateibeschreibung {
public:
    // Direct access with 4-byte records. The tests show that a missing file is reported and never
    // created.
    ProbeDirektDatei() : Dateibeschreibung("PROBE.REC", Zugang::Direkt, 4) {
        schluesselHinzu({"Spielernr.", Spieler});
        // Signed little-endian: -2 is stored as FE FF FF FF.
        wert = feld("Wert", FeldortVon<Int32LE>(0));
    }
    Feld<Ganzzahl> wert;
};

class ProbeDirekt : public ui::Satzeditor {
public:
    explicit ProbeDirekt(ui::TsysMainForm& haupt) : Satzeditor(haupt, nullptr, QStringLiteral("Direkt")) {
        static const ProbeDirektDatei d;
        puffer(d, 0, Vorlesen::Nichts);
        schluessel(d.schluessel()[0]);
        gruppen({{nullptr, nullptr}});
        feld(d.wert);
        aufbauEnde();
        knoepfeAufbauen(nullptr, "Speichern", "Abbruch");
        speicherMeldung("Direkt", "gespeichert");
    }
};

class ProbeeditorTest : public ::testing::Test {
protected:
    // Sets up a game directory with 120 players; the tests depend on that count for file sizes and
    // list lengths.
    ProbeeditorTest() { verzeichnis = umgebung.versionEinrichten(Spielmasse{120, 2, 1, 1, 1, 1, 1}, 17, 1); }
    template <typename F> F* oeffnen() {
        // Opens the editor as a child of the main window, as a user would, so its dialogs go
        // through the test environment.
        auto* f = new F(umgebung.haupt());
        umgebung.haupt().kindOeffnen(f);
        return f;
    }
    Fensterumgebung umgebung;
    std::string verzeichnis;
};

// Player 1, station 3: the permission lands in record 0 at byte 100 and the station at byte 2.
// Both keys are in range, so the single message is "alles".
TEST_F(ProbeeditorTest, OrderedStepsOnOneRecordKeepBothFlags) {
    DateiSchreiben(verzeichnis + "HST.REC", Bytes(120 * kHst, 0));
    auto* f = oeffnen<ProbeStufen>();
    f->schluesselfeld(0)->setText(QStringLiteral("1"));
    f->schluesselfeld(1)->setText(QStringLiteral("3"));
    Kasten(f, QStringLiteral("erlaubt"))->setChecked(true);
    Kasten(f, QStringLiteral("vorhanden"))->setChecked(true);
    ASSERT_TRUE(f->speichern());
    const Bytes b = DateiBytes(verzeichnis + "HST.REC");
    EXPECT_EQ(b[100], 1);
    EXPECT_EQ(b[2], 1);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("alles"));
}

TEST_F(ProbeeditorTest, OptionalKeyOutOfRangeSavesOnlyTheFirstStepWithItsMessage) {
    Bytes b(120 * kHst, 0);
    // Pre-sets station 7 of player 3 (record 2, byte 6) so that loading shows it as present.
    b[2 * kHst + 6] = 1;
    DateiSchreiben(verzeichnis + "HST.REC", b);
    auto* f = oeffnen<ProbeStufen>();
    f->schluesselfeld(0)->setText(QStringLiteral("3"));
    f->schluesselfeld(1)->setText(QStringLiteral("7"));
    EXPECT_TRUE(Kasten(f, QStringLiteral("vorhanden"))->isChecked());
    EXPECT_FALSE(Kasten(f, QStringLiteral("nicht vorhanden"))->isChecked());
    // Station 121 is out of range, so the box shows unchecked and step 2 will not run. The pre-set
    // byte survives even though the box was unchecked.
    f->schluesselfeld(1)->setText(QStringLiteral("121"));
    EXPECT_FALSE(Kasten(f, QStringLiteral("vorhanden"))->isChecked());
    Kasten(f, QStringLiteral("erlaubt"))->setChecked(true);
    Kasten(f, QStringLiteral("vorhanden"))->setChecked(false);
    ASSERT_TRUE(f->speichern());
    const Bytes n = DateiBytes(verzeichnis + "HST.REC");
    EXPECT_EQ(n[102], 1);
    EXPECT_EQ(n[2 * kHst + 6], 1) << "the second step did not run";
    b[102] = 1;
    // Only byte 102, the permission of player 3, may differ from the original file.
    EXPECT_EQ(n, b);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("nur Grunddaten"));
}

// 120 players, but HST.REC has slots for 100: player 101 is refused as out of range.
TEST_F(ProbeeditorTest, KeysBeyondTheRecordsSlotsAreRefused) {
    DateiSchreiben(verzeichnis + "HST.REC", Bytes(120 * kHst, 0));
    const Bytes vorher = DateiBytes(verzeichnis + "HST.REC");
    auto* f = oeffnen<ProbeStufen>();
    // Player 101 has no slot among the 100 permission bytes, so the required key counts as out of
    // range even though 120 players exist.
    f->schluesselfeld(0)->setText(QStringLiteral("101"));
    EXPECT_FALSE(f->stand().pflichtImBereich);
    Kasten(f, QStringLiteral("erlaubt"))->setChecked(true);
    EXPECT_FALSE(f->speichern());
    // A refused save leaves the file byte for byte as it was.
    EXPECT_EQ(DateiBytes(verzeichnis + "HST.REC"), vorher);
    f->schluesselfeld(0)->setText(QStringLiteral("100"));
    EXPECT_TRUE(f->stand().pflichtImBereich);
}

TEST_F(ProbeeditorTest, MirroredPairCoupledFieldRowWithTwoFieldsAndTwoPlayerButtons) {
    auto* f = oeffnen<ProbeStufen>();
    f->schluesselfeld(0)->setText(QStringLiteral("4"));
    f->schluesselfeld(1)->setText(QStringLiteral("9"));
    QCheckBox* ja = Kasten(f, QStringLiteral("vorhanden"));
    QCheckBox* nein = Kasten(f, QStringLiteral("nicht vorhanden"));
    EXPECT_FALSE(ja->isChecked());
    EXPECT_TRUE(nein->isChecked());
    // A real click checks the user path. The setChecked on the partner box below checks the
    // programmatic path.
    QTest::mouseClick(ja, Qt::LeftButton, {}, QPoint(5, ja->height() / 2));
    EXPECT_TRUE(ja->isChecked());
    EXPECT_FALSE(nein->isChecked());
    nein->setChecked(true);
    EXPECT_FALSE(ja->isChecked());

    Textfeld(f, QStringLiteral("x"))->setText(QStringLiteral("21"));
    EXPECT_EQ(Liste(f, QStringLiteral("gerade x"))->currentText(), QStringLiteral("ungerade"));
    // The second field of the row has the separator as its label.
    QLabel* trenner = LabelFuer(f, f->y);
    ASSERT_NE(trenner, nullptr);
    EXPECT_EQ(trenner->text(), QStringLiteral("-"));

    QTest::mouseClick(Knopf(f, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    QTest::mouseClick(Knopf(f, QStringLiteral("Spielerdaten (Hauptspieler)")), Qt::LeftButton);
    const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    // Windows are listed in opening order: key 1 (station 9) first, then key 0 (player 4).
    ASSERT_EQ(kontakte.size(), 2);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("9"));
    EXPECT_EQ(kontakte[1]->schluesselfeld(0)->text(), QStringLiteral("4"));
}

TEST_F(ProbeeditorTest, DropDownKeyWithTheMineSearchSource) {
    // Only two SONST records exist. The first is named, the second keeps an empty name, and
    // players 3 to 120 have no record.
    std::vector<TSonstSatz> sonst(2);
    sonst[0].Volksname.setzen("Eins");
    DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(sonst));
    auto* f = oeffnen<ProbeMinen>();
    QComboBox* spieler = f->schluesselliste(3);
    ASSERT_NE(spieler, nullptr);
    ASSERT_EQ(spieler->count(), 120);
    EXPECT_EQ(spieler->itemText(0), QStringLiteral("1: Eins"));
    EXPECT_EQ(spieler->itemText(1), QStringLiteral("2: "));
    EXPECT_EQ(spieler->itemText(2), QStringLiteral("3: ???"));
    // No player is selected initially, so the amount cannot be loaded and saving fails.
    EXPECT_EQ(spieler->currentIndex(), -1);

    f->schluesselfeld(0)->setText(QStringLiteral("2"));
    f->schluesselfeld(1)->setText(QStringLiteral("10"));
    f->schluesselfeld(2)->setText(QStringLiteral("20"));
    QLineEdit* menge = Textfeld(f, QStringLiteral("Menge"));
    EXPECT_TRUE(menge->text().isEmpty()) << "no player selected";
    EXPECT_FALSE(f->speichern());
    // Index 4 is player 5, which is what the saved entry holds. Galaxy 2 writes WR_MINE2.REC.
    spieler->setCurrentIndex(4);
    EXPECT_EQ(menge->text(), QStringLiteral("0"));
    menge->setText(QStringLiteral("77"));
    ASSERT_TRUE(f->speichern());
    const Bytes b = DateiBytes(verzeichnis + "WR_MINE2.REC");
    // One 16-byte mine entry is appended.
    ASSERT_EQ(b.size(), 16u);
    TMinenSatz m;
    std::memcpy(&m, b.data(), 16);
    EXPECT_EQ(m.x.get(), 10);
    EXPECT_EQ(m.y.get(), 20);
    EXPECT_EQ(m.menge.get(), 77);
    EXPECT_EQ(m.spieler.get(), 5);
    // Switching to a player without an entry shows 0, and switching back reloads the saved 77.
    spieler->setCurrentIndex(3);
    EXPECT_EQ(menge->text(), QStringLiteral("0"));
    spieler->setCurrentIndex(4);
    EXPECT_EQ(menge->text(), QStringLiteral("77"));
    // x = 251 empties the amount, as an out-of-range key does.
    f->schluesselfeld(1)->setText(QStringLiteral("251"));
    EXPECT_TRUE(menge->text().isEmpty());
}

TEST_F(ProbeeditorTest, DirectFileFailingIsReportedAndCreatesNothing) {
    auto* f = oeffnen<ProbeDirekt>();
    f->schluesselfeld(0)->setText(QStringLiteral("2"));
    // Setting the key starts a load of the missing file, which reports an I/O error naming
    // PROBE.REC.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("PROBE.REC")));
    Textfeld(f, QStringLiteral("Wert"))->setText(QStringLiteral("5"));
    EXPECT_FALSE(f->speichern());
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[1].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_FALSE(std::filesystem::exists(verzeichnis + "PROBE.REC"));

    // Player 1 reads record 0, which holds 9.
    DateiSchreiben(verzeichnis + "PROBE.REC", Bytes{9, 0, 0, 0});
    f->schluesselfeld(0)->setText(QStringLiteral("1"));
    EXPECT_EQ(Textfeld(f, QStringLiteral("Wert"))->text(), QStringLiteral("9"));
    Textfeld(f, QStringLiteral("Wert"))->setText(QStringLiteral("-2"));
    ASSERT_TRUE(f->speichern());
    EXPECT_EQ(DateiBytes(verzeichnis + "PROBE.REC"), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(umgebung.dialoge.meldungen.back().text, QStringLiteral("gespeichert"));
}

} // namespace
} // namespace quasaron::test
