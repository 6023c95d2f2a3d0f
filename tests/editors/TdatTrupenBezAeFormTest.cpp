/*
 * Tests the troop-type name editor against five files, TRUPTYP1.REC to TRUPTYP5.REC, one per troop
 * kind. Each file holds one 256-byte record per player: a length byte followed by the name. The
 * fixture writes all five files for four players and opens the window from the menu. Helpers then
 * key a player number, reach the five name fields and compare the files byte for byte before and
 * after a save. Parametrised cases damage the third file to check how loading and saving stop, and
 * a registration hands the same layout to the shared editor cases.
 */
#include "editors/player/TdatTrupenBezAeForm.h"

#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "Modelltest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Four player records of 256 bytes give each file 1024 bytes; player p's record starts at (p - 1)
// * 256, so player 4's starts at 768.
constexpr int kSpieler = 4;
constexpr std::size_t kSatz = 256;
// Captions of the five kinds, used only to name a failing field in the test output.
const char* const kLabels[] = {"Soldaten", "Kampfmechs", "Cyborgs", "Terminatoren", "Spionageabwehr"};

std::string Dateiname(int k) {
    return "TRUPTYP" + std::to_string(k) + ".REC";
}

// A troop-type file whose record r holds the name "Typ k Spieler r+1", distinct bytes
// behind it, or zeros as a save writes them.
Bytes Truppendatei(int k, bool nullen = false) {
    // With nullen the bytes behind each name stay zero. Example: k = 3, r = 1 puts 15, the length
    // of "Typ 3 Spieler 2", at byte 256 and the name in bytes 257 to 271.
    Bytes d = nullen ? Bytes(kSatz * kSpieler, 0) : MusterDatei(kSatz, kSpieler, k);
    for (std::size_t r = 0; r < kSpieler; ++r) {
        const std::string name = "Typ " + std::to_string(k) + " Spieler " + std::to_string(r + 1);
        // The length byte holds the name's size; the names written here stay far below 255.
        d[r * kSatz] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), d.begin() + static_cast<std::ptrdiff_t>(r * kSatz + 1));
    }
    return d;
}

class TruppentypenTest : public ::testing::Test {
protected:
    // The files are written before the window opens, so the first load already finds all five.
    TruppentypenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1}, 17, 4);
        for (int k = 1; k <= 5; ++k)
            DateiSchreiben(pfad(k), Truppendatei(k));
        form = qobject_cast<ui::TdatTrupenBezAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Truppentypen"}));
    }
    std::string pfad(int k) const { return verzeichnis + Dateiname(k); }
    // The entry of kind k in the model of player 1 only locates the control; the same control is
    // read whatever player is keyed.
    QLineEdit* feld(int k) {
        return qobject_cast<QLineEdit*>(
            ModellSteuerelement(form, TruppentypenModell(1)[static_cast<std::size_t>(k - 1)]));
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // Clearing first makes the key pass through empty, so keying the number already shown still
    // changes the text.
    void spieler(int sp) {
        form->schluesselfeld(0)->clear();
        form->schluesselfeld(0)->setText(QString::number(sp));
    }
    // A missing path, or one that is not a regular file such as a directory put in its place,
    // gives empty bytes. Comparisons therefore also catch a file that was created or removed.
    std::vector<Bytes> alle() {
        std::vector<Bytes> b;
        for (int k = 1; k <= 5; ++k)
            b.push_back(std::filesystem::is_regular_file(pfad(k)) ? DateiBytes(pfad(k)) : Bytes{});
        return b;
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatTrupenBezAeForm* form = nullptr;
};

TEST_F(TruppentypenTest, OpensWithTheNamesOfTheCurrentPlayer) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Truppentypenbezeichnung"));
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("4"));
    for (int k = 1; k <= 5; ++k) {
        ASSERT_NE(feld(k), nullptr) << kLabels[k - 1];
        EXPECT_EQ(feld(k)->text(), QStringLiteral("Typ %1 Spieler 4").arg(k));
        EXPECT_EQ(feld(k)->cursorPosition(), 0); // the beginning of the name is in view
    }
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(TruppentypenTest, EveryFieldShowsAndSavesItsOwnFile) {
    // Players 1 and 4 are the first and the last record, at bytes 0 and 768 of each file.
    for (int sp : {1, 4}) {
        const auto modell = TruppentypenModell(sp);
        const Dateibytes vorher = ModellFixtur(verzeichnis, modell,
                                               {{Dateiname(1), kSpieler},
                                                {Dateiname(2), kSpieler},
                                                {Dateiname(3), kSpieler},
                                                {Dateiname(4), kSpieler},
                                                {Dateiname(5), kSpieler}});
        spieler(sp);
        ModellAnzeigePruefen(form, modell, verzeichnis);
        const Dateibytes erwartet = ModellWerteEingeben(form, modell, vorher);
        // Messages left over from entering values are dropped, so that exactly the one from the
        // save is counted.
        umgebung.dialoge.meldungen.clear();
        speichern();
        DateienPruefen(verzeichnis, erwartet);
        ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Truppentypenbezeichnung"));
        EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
        EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
    }
}

// Player 4 uses bytes 768 to 1023 of each file; the record is exactly the name.
TEST_F(TruppentypenTest, Player4WritesBytes768To1023OfEachFile) {
    // The spaces typed around each name are not stored: "  Name 1  " becomes length 6 at byte 768,
    // the name at 769 to 774, and zeros up to 1023.
    const std::vector<Bytes> vorher = alle();
    for (int k = 1; k <= 5; ++k)
        feld(k)->setText(QStringLiteral("  Name %1  ").arg(k));
    speichern();
    for (int k = 1; k <= 5; ++k) {
        Bytes erwartet = vorher[static_cast<std::size_t>(k - 1)];
        // The whole record is zeroed first, so old bytes behind the shorter name are expected to
        // be gone.
        std::fill(erwartet.begin() + 768, erwartet.begin() + 1024, std::uint8_t{0});
        const std::string name = "Name " + std::to_string(k);
        erwartet[768] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), erwartet.begin() + 769);
        EXPECT_EQ(DateiBytes(pfad(k)), erwartet) << k;
    }
}

TEST_F(TruppentypenTest, ANameOf300CharactersIsStoredAsItsFirst255) {
    const std::string lang(300, 'x');
    feld(2)->setText(QString::fromStdString(lang));
    speichern();
    const Bytes d = DateiBytes(pfad(2));
    // One length byte cannot exceed 255, and 1 + 255 bytes fill the record from 768 to 1023
    // exactly.
    EXPECT_EQ(d[768], 255);
    EXPECT_EQ(std::string(d.begin() + 769, d.begin() + 1024), std::string(255, 'x'));
}

TEST_F(TruppentypenTest, KeyOutOfRangeEmptiesTheFieldsAndSavesNothing) {
    const std::vector<Bytes> vorher = alle();
    // Player 5 lies beyond the four records, so the fields empty; a text typed afterwards is not
    // written and no message appears.
    spieler(5);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(feld(k)->text().isEmpty());
    feld(1)->setText(QStringLiteral("X"));
    speichern();
    EXPECT_EQ(alle(), vorher);
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

// TRUPTYP3.REC missing, or not readable (a directory in its place).
class TruppentypenFehlerTest : public TruppentypenTest, public ::testing::WithParamInterface<bool> {
protected:
    // With parameter false the third file is only removed; with true a directory of the same name
    // takes its place.
    void drittenVerderben() {
        std::filesystem::remove(pfad(3));
        if (GetParam()) std::filesystem::create_directory(pfad(3));
    }
    void meldungPruefen() {
        ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
        EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("TRUPTYP3.REC")))
            << umgebung.dialoge.meldungen[0].text.toStdString();
        // Together the two checks say that the failure neither created a file nor removed the
        // directory.
        EXPECT_EQ(std::filesystem::is_directory(pfad(3)), GetParam());
        EXPECT_EQ(std::filesystem::exists(pfad(3)), GetParam()); // nothing created
    }
};

TEST_P(TruppentypenFehlerTest, LoadShowsKinds1And2ThenTheErrorAndLeaves3To5Empty) {
    drittenVerderben();
    const std::vector<Bytes> vorher = alle();
    // Keying player 2 triggers the load. Kinds are read in order, so the error on kind 3 leaves
    // kinds 3 to 5 without text.
    spieler(2);
    meldungPruefen();
    EXPECT_EQ(feld(1)->text(), QStringLiteral("Typ 1 Spieler 2"));
    EXPECT_EQ(feld(2)->text(), QStringLiteral("Typ 2 Spieler 2"));
    for (int k = 3; k <= 5; ++k)
        EXPECT_TRUE(feld(k)->text().isEmpty()) << k;
    EXPECT_EQ(alle(), vorher);
}

// Every file is opened before the first is written: a missing or unreadable third file
// stops the save before it has changed any name.
TEST_P(TruppentypenFehlerTest, SaveWritesNothingWhenAFileCannotBeOpened) {
    // The bytes are taken before the damage, so index 2 differs by design and is left out of the
    // comparison below.
    const std::vector<Bytes> vorher = alle();
    drittenVerderben();
    for (int k = 1; k <= 5; ++k)
        feld(k)->setText(QStringLiteral("Neu %1").arg(k));
    speichern();
    meldungPruefen();
    const std::vector<Bytes> nachher = alle();
    for (std::size_t k : {0u, 1u, 3u, 4u})
        EXPECT_EQ(nachher[k], vorher[k]) << "TRUPTYP" << k + 1 << ".REC";
}

// Bool runs each case with false and with true, that is the missing and the unreadable file.
INSTANTIATE_TEST_SUITE_P(FehlendOderUnlesbar, TruppentypenFehlerTest, ::testing::Bool());

TEST_F(TruppentypenTest, ARecordBehindTheEndOfAFileIsReportedOnLoad) {
    Bytes kurz = Truppendatei(4);
    // 512 bytes end after player 2; player 3's record would start at 512.
    kurz.resize(2 * kSatz); // players 1 and 2 only
    DateiSchreiben(pfad(4), kurz);
    spieler(3);
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("TRUPTYP4.REC")));
    // Kind 3 comes from an intact file and still shows; the failure on kind 4 leaves kind 5 empty
    // as well.
    EXPECT_EQ(feld(3)->text(), QStringLiteral("Typ 3 Spieler 3"));
    EXPECT_TRUE(feld(4)->text().isEmpty());
    EXPECT_TRUE(feld(5)->text().isEmpty());
    // The load leaves the short file as it was, without padding.
    EXPECT_EQ(DateiBytes(pfad(4)), kurz);
}

TEST_F(TruppentypenTest, SpielerdatenOpensTheContactsOfThePlayer) {
    spieler(3);
    // The contacts window opens with the player keyed here as its key.
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 1);
    EXPECT_EQ(kontakte[0]->schluesselfeld(0)->text(), QStringLiteral("3"));
}

// Registers the same window with the shared editor cases. They get files of 256-byte records whose
// bytes behind each name are zero, in-range keys 1 and 4, out-of-range keys 5, 0 and empty, and
// the fields of player 4 as the edited ones.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatTrupenBezAeForm";
    f.menue = {"Daten", "Spielerdaten", "Truppentypen"};
    f.titel = QStringLiteral("Truppentypenbezeichnung");
    f.masse = Spielmasse{kSpieler, 1, 1, 1, 1, 1, 1};
    f.spielerNr = 4;
    for (int k = 1; k <= 5; ++k)
        f.dateien.push_back({Dateiname(k), kSatz});
    f.fixture = [](const std::string& v) {
        for (int k = 1; k <= 5; ++k)
            DateiSchreiben(v + Dateiname(k), Truppendatei(k, true));
    };
    f.imBereich = {{"1"}, {"4"}};
    f.ausserBereich = {{"5"}, {"0"}, {""}};
    f.meldungTitel = QStringLiteral("Truppentypenbezeichnung");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    f.kaputt = "TRUPTYP5.REC";
    f.feldSchluessel = {"4"};
    f.felder = TruppentypenModell(4);
    return f;
});

} // namespace
} // namespace quasaron::test
