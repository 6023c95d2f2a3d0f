/*
 * Drives the home-world editor through its menu entry and checks how it fills the galaxy, sun and
 * planet lists of the keyed player, narrows them to owned planets, and writes that player's byte
 * in HEIMATG.REC, HEIMATS.REC and HEIMATP.REC. The fixture builds PLANET1.REC and the three home
 * files before opening the form, so every test starts from the same data with player 2 keyed.
 * Tests act only through the key field, the lists, the check box and the buttons, then compare
 * file bytes and the recorded dialogs. At the end the form is also registered for the shared
 * editor checks, with a hook that fills empty lists before those checks save.
 */
#include "editors/player/TdatHWDatenAeForm.h"

#include "Editorfaelle.h"
#include "editors/player/TdatKontakteForm.h"
#include "EditorTestHilfe.h"
#include "store/TPlanetSatz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// Collects the item texts of a combo box in order, so a whole list can be compared in one
// assertion.
QStringList Eintraege(const QComboBox* liste) {
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->itemText(i);
    return l;
}

// Three players, two galaxies of three suns of four planets. Player 2 owns planets 2
// and 4 of sun 1 and planet 1 of sun 3 in galaxy 1, none of sun 2, and planet 3 of
// sun 2 in galaxy 2; player 3 owns nothing in galaxy 2. Home worlds: player 1 none,
// player 2 galaxy 1 sun 3 planet 1, player 3 galaxy 2 sun 3 planet 4.
class HWDatenTest : public ::testing::Test {
protected:
    HWDatenTest() {
        verzeichnis = umgebung.versionEinrichten(Spielmasse{3, 2, 3, 4, 1, 1, 1}, 17, 2);
        // Owner byte of each planet, indexed galaxy, sun, planet. The loops below write the
        // records in this same order, so a record's position follows the table read row by row.
        // For example, galaxy 1 sun 3 is {2, 0, 0, 1}, which gives player 2 planet 1 there.
        const std::uint8_t besitzer[2][3][4] = {{{1, 2, 3, 2}, {1, 3, 0, 4}, {2, 0, 0, 1}},
                                                {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 4, 0, 1}}};
        Bytes planeten;
        for (const auto& galaxie : besitzer)
            for (const auto& sonne : galaxie)
                for (std::uint8_t b : sonne) {
                    // A patterned record seeded with the owner plus 3, with only its Spieler byte
                    // then set to the owner.
                    TPlanet1Satz s = Muster<TPlanet1Satz>(b + 3);
                    s.Spieler = b;
                    // Appends the raw bytes of the record, so PLANET1.REC holds the records back
                    // to back with nothing between them.
                    const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
                    planeten.insert(planeten.end(), p, p + sizeof s);
                }
        DateiSchreiben(verzeichnis + "PLANET1.REC", planeten);
        // One byte per player, player 1 first; the 0 of player 1 is how a missing home world is
        // stored, as the player 1 test relies on.
        DateiSchreiben(verzeichnis + "HEIMATG.REC", Bytes{0, 1, 2});
        DateiSchreiben(verzeichnis + "HEIMATS.REC", Bytes{0, 3, 3});
        DateiSchreiben(verzeichnis + "HEIMATP.REC", Bytes{0, 1, 4});
        // Opens the form by the same menu path a user takes; the cast gives null if any other
        // window opened, which the first test asserts against.
        form = qobject_cast<ui::TdatHWDatenAeForm*>(
            MenueOeffnen(umgebung, {"Daten", "Spielerdaten", "Heimatwelten"}));
    }
    void speichern() { QTest::mouseClick(Knopf(form, QStringLiteral("Speichern")), Qt::LeftButton); }
    // A save that leaves every file as it was and shows nothing.
    void SpeichernOhneWirkung() {
        const Bytes vorher = dateien();
        speichern();
        EXPECT_EQ(dateien(), vorher);
        EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
    }
    // Concatenates the four files in a fixed order; two results are equal only if no file changed,
    // though a difference does not say which file.
    Bytes dateien() {
        Bytes b;
        for (const char* n : {"HEIMATG.REC", "HEIMATS.REC", "HEIMATP.REC", "PLANET1.REC"}) {
            const Bytes d = DateiBytes(verzeichnis + n);
            b.insert(b.end(), d.begin(), d.end());
        }
        return b;
    }

    Fensterumgebung umgebung;
    std::string verzeichnis;
    ui::TdatHWDatenAeForm* form = nullptr;
};

TEST_F(HWDatenTest, OpensWithTheHomeWorldOfTheCurrentPlayer) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Heimatweltdaten"));
    // Player 2 is keyed on opening, so its home bytes 1, 3, 1 preselect galaxy 1, sun 3 and planet
    // 1.
    EXPECT_EQ(form->schluesselfeld(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(Eintraege(form->galaxieliste()), (QStringList{"1. Galaxie", "2. Galaxie"}));
    EXPECT_EQ(form->galaxieliste()->currentText(), QStringLiteral("1. Galaxie"));
    EXPECT_EQ(Eintraege(form->sonnenliste()),
              (QStringList{"1. Sonnensystem", "2. Sonnensystem", "3. Sonnensystem"}));
    EXPECT_EQ(form->sonnenliste()->currentText(), QStringLiteral("3. Sonnensystem"));
    EXPECT_EQ(Eintraege(form->planetenliste()),
              (QStringList{"1. Planet", "2. Planet", "3. Planet", "4. Planet"}));
    EXPECT_EQ(form->planetenliste()->currentText(), QStringLiteral("1. Planet"));
    EXPECT_FALSE(form->nurEigene()->isChecked());
    EXPECT_EQ(LabelFuer(form, form->sonnenliste())->text(), QStringLiteral("Sonne"));
}

TEST_F(HWDatenTest, NurEigeneWeltenListsTheSunsAndPlanetsThePlayerOwns) {
    // The click lands 5 pixels from the left edge, on the box itself; the default centre point of
    // a wide check box can lie past its text, where a click does not toggle it.
    QTest::mouseClick(form->nurEigene(), Qt::LeftButton, {}, QPoint(5, form->nurEigene()->height() / 2));
    ASSERT_TRUE(form->nurEigene()->isChecked());
    // Only suns where player 2 owns a planet remain: sun 1 with planets 2 and 4, and sun 3 with
    // planet 1; sun 2 has none. The home sun stays selected.
    EXPECT_EQ(Eintraege(form->sonnenliste()), (QStringList{"1. Sonnensystem", "3. Sonnensystem"}));
    EXPECT_EQ(form->sonnenliste()->currentText(), QStringLiteral("3. Sonnensystem"));
    EXPECT_EQ(Eintraege(form->planetenliste()), QStringList{"1. Planet"});
    EXPECT_EQ(form->planetenliste()->currentText(), QStringLiteral("1. Planet"));

    form->sonnenliste()->setCurrentIndex(0); // sun 1: planets 2 and 4, not the home world
    EXPECT_EQ(Eintraege(form->planetenliste()), (QStringList{"2. Planet", "4. Planet"}));
    // The home planet is not in sun 1, so the filtered list keeps no selection rather than picking
    // the first owned planet.
    EXPECT_EQ(form->planetenliste()->currentIndex(), -1);

    form->galaxieliste()->setCurrentIndex(1); // galaxy 2: sun 2 only, nothing selected
    EXPECT_EQ(Eintraege(form->sonnenliste()), QStringList{"2. Sonnensystem"});
    EXPECT_EQ(form->sonnenliste()->currentIndex(), -1);
    // With no sun chosen the planet list shows no text.
    EXPECT_TRUE(form->planetenliste()->currentText().isEmpty());
    form->sonnenliste()->setCurrentIndex(0);
    EXPECT_EQ(Eintraege(form->planetenliste()), QStringList{"3. Planet"});

    form->galaxieliste()->setCurrentIndex(0); // back in the home galaxy: the home sun again
    EXPECT_EQ(form->sonnenliste()->currentText(), QStringLiteral("3. Sonnensystem"));
    EXPECT_EQ(form->planetenliste()->currentText(), QStringLiteral("1. Planet"));

    // Unticking restores the full lists of 3 suns and 4 planets.
    form->nurEigene()->setChecked(false);
    EXPECT_EQ(form->sonnenliste()->count(), 3);
    EXPECT_EQ(form->planetenliste()->count(), 4);
}

TEST_F(HWDatenTest, NoOwnedPlanetInTheGalaxyGivesEmptyListsAndSavesNothing) {
    // Player 3's home bytes are 2, 3, 4, so galaxy 2, sun 3 and planet 4 show. Ticking the box
    // then empties both lists because no galaxy 2 planet belongs to player 3, and a save with
    // empty lists writes nothing and shows nothing.
    form->schluesselfeld(0)->setText(QStringLiteral("3"));
    EXPECT_EQ(form->galaxieliste()->currentText(), QStringLiteral("2. Galaxie"));
    EXPECT_EQ(form->sonnenliste()->currentText(), QStringLiteral("3. Sonnensystem"));
    EXPECT_EQ(form->planetenliste()->currentText(), QStringLiteral("4. Planet"));
    form->nurEigene()->setChecked(true);
    EXPECT_EQ(form->sonnenliste()->count(), 0);
    EXPECT_EQ(form->planetenliste()->count(), 0);
    SpeichernOhneWirkung();
}

TEST_F(HWDatenTest, PlayerWithoutHomeWorldShowsNoChoiceUntilAGalaxyIsChosen) {
    // Player 1's bytes are 0, so no galaxy is selected and the sun and planet lists stay empty; a
    // save then has no effect.
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    EXPECT_EQ(form->galaxieliste()->count(), 2);
    EXPECT_EQ(form->galaxieliste()->currentIndex(), -1);
    EXPECT_EQ(form->sonnenliste()->count(), 0);
    EXPECT_EQ(form->planetenliste()->count(), 0);
    SpeichernOhneWirkung();

    // Choosing galaxy 2 fills its three suns without selecting one, and the planet list stays
    // empty until a sun is chosen.
    form->galaxieliste()->setCurrentIndex(1);
    EXPECT_EQ(form->sonnenliste()->count(), 3);
    EXPECT_EQ(form->sonnenliste()->currentIndex(), -1);
    EXPECT_EQ(form->planetenliste()->count(), 0);
}

TEST_F(HWDatenTest, SaveWritesGalaxySunAndPlanetOfThePlayer) {
    // Indices 1, 1 and 2 are galaxy 2, sun 2 and planet 3. They are written as 2, 2 and 3 into
    // byte 1, the byte of player 2, while the bytes of players 1 and 3 keep their values.
    form->galaxieliste()->setCurrentIndex(1);
    form->sonnenliste()->setCurrentIndex(1);
    form->planetenliste()->setCurrentIndex(2);
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATG.REC"), (Bytes{0, 2, 2}));
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATS.REC"), (Bytes{0, 2, 3}));
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATP.REC"), (Bytes{0, 3, 4}));
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Heimatweltdaten"));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich geändert."));
    EXPECT_EQ(umgebung.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);

    // A new load shows what was saved.
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    form->schluesselfeld(0)->setText(QStringLiteral("2"));
    EXPECT_EQ(form->galaxieliste()->currentText(), QStringLiteral("2. Galaxie"));
    EXPECT_EQ(form->sonnenliste()->currentText(), QStringLiteral("2. Sonnensystem"));
    EXPECT_EQ(form->planetenliste()->currentText(), QStringLiteral("3. Planet"));
}

TEST_F(HWDatenTest, SaveWithoutChangeLeavesEveryFile) {
    const Bytes vorher = dateien();
    // Saving unchanged data still shows the success message each time, three in all. A save with
    // nothing chosen, by contrast, shows none.
    for (const char* n : {"2", "3", "2"}) {
        form->schluesselfeld(0)->setText(QString::fromLatin1(n));
        speichern();
    }
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(umgebung.dialoge.meldungen.size(), 3u);
}

TEST_F(HWDatenTest, TypedNumbersAreTakenAsTypedAndNeverBecomeItems) {
    QComboBox* sonne = form->sonnenliste();
    // Typing "2" and Return in the editable sun field selects sun 2 without adding an item. The
    // count stays 3, and the planet list is refilled for sun 2.
    sonne->lineEdit()->selectAll();
    QTest::keyClicks(sonne->lineEdit(), QStringLiteral("2"));
    QTest::keyClick(sonne->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(sonne->count(), 3);
    EXPECT_EQ(Eintraege(form->planetenliste()).size(), 4); // planets of sun 2
    QComboBox* planet = form->planetenliste();
    planet->lineEdit()->selectAll();
    QTest::keyClicks(planet->lineEdit(), QStringLiteral("4"));
    QTest::keyClick(planet->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(planet->count(), 4);
    // The typed numbers are saved as sun 2 and planet 4 in player 2's byte.
    speichern();
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATS.REC"), (Bytes{0, 2, 3}));
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATP.REC"), (Bytes{0, 4, 4}));
}

TEST_F(HWDatenTest, PlayerOutOfRangeShowsTheFirstGalaxyAndSavesNothing) {
    // Keys above 3, 0 and empty select no player. The galaxy list shows its first item, the other
    // lists stay empty, and the save neither writes nor shows a message.
    for (const char* n : {"4", "0", ""}) {
        form->schluesselfeld(0)->setText(QString::fromLatin1(n));
        EXPECT_EQ(form->galaxieliste()->currentIndex(), 0) << n;
        EXPECT_EQ(form->sonnenliste()->count(), 0) << n;
        EXPECT_EQ(form->planetenliste()->count(), 0) << n;
        const Bytes vorher = dateien();
        speichern();
        EXPECT_EQ(dateien(), vorher) << n;
    }
    EXPECT_TRUE(umgebung.dialoge.meldungen.empty());
}

TEST_F(HWDatenTest, FailedWriteShowsTheSystemErrorAndNoSuccess) {
    // A directory in place of HEIMATS.REC makes its write fail; the error dialog must name that
    // file.
    std::filesystem::remove(verzeichnis + "HEIMATS.REC");
    std::filesystem::create_directory(verzeichnis + "HEIMATS.REC");
    const Bytes p = DateiBytes(verzeichnis + "HEIMATP.REC");
    // The planet choice changes from 1 to 4, yet HEIMATP.REC must keep the bytes read before the
    // failed save.
    form->planetenliste()->setCurrentIndex(3);
    speichern();
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(umgebung.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("HEIMATS.REC")));
    EXPECT_EQ(DateiBytes(verzeichnis + "HEIMATP.REC"), p);
}

TEST_F(HWDatenTest, SpielerdatenOpensTheContactsOfThePlayer) {
    // The Spielerdaten button opens a contacts window keyed with the same player.
    QTest::mouseClick(Knopf(form, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto kontakte = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(kontakte.size(), 1);
    EXPECT_EQ(kontakte.last()->schluesselfeld(0)->text(), QStringLiteral("2"));
}

// Chooses the first item of each list without a choice, galaxy first.
void ListenWaehlen(ui::Satzeditor& form) {
    // The shared cases hand over the form as the base editor type; the cast holds because this
    // hook is registered only for this form's case.
    auto& hw = static_cast<ui::TdatHWDatenAeForm&>(form);
    // Galaxy comes first because choosing a galaxy fills the sun list and choosing a sun fills the
    // planet list. Later lists are empty until the earlier ones have a choice.
    for (QComboBox* l : {hw.galaxieliste(), hw.sonnenliste(), hw.planetenliste()})
        if (l->currentIndex() < 0 && l->count() > 0) l->setCurrentIndex(0);
}

// Calling the registration in the initializer of a namespace-scope constant adds the case when the
// test program starts, before any test runs.
const bool kRegistriert = EditorfallRegistrieren([] {
    Editorfall f;
    f.name = "TdatHWDatenAeForm";
    f.menue = {"Daten", "Spielerdaten", "Heimatwelten"};
    f.titel = QStringLiteral("Heimatweltdaten");
    f.masse = Spielmasse{3, 3, 4, 5, 1, 1, 1};
    f.spielerNr = 1;
    f.dateien = {
        {"HEIMATG.REC", 1}, {"HEIMATS.REC", 1}, {"HEIMATP.REC", 1}, {"PLANET1.REC", sizeof(TPlanet1Satz)}};
    f.fixture = [](const std::string& v) {
        // Each home file gets three different bytes, one per player, so a write to the wrong
        // player's byte shows.
        DateiSchreiben(v + "HEIMATG.REC", Bytes{1, 2, 3});
        DateiSchreiben(v + "HEIMATS.REC", Bytes{4, 3, 2});
        DateiSchreiben(v + "HEIMATP.REC", Bytes{5, 4, 1});
        std::vector<TPlanet1Satz> p;
        // One planet record per galaxy, sun and planet of the sizes above: 3 * 4 * 5 = 60.
        for (int r = 0; r < 3 * 4 * 5; ++r)
            p.push_back(Muster<TPlanet1Satz>(r));
        DateiSchreiben(v + "PLANET1.REC", AlsBytes(p));
    };
    // Keys 1 to 3 are the three players; 0, 4 and empty name none.
    f.imBereich = {{"1"}, {"2"}, {"3"}};
    f.ausserBereich = {{"0"}, {"4"}, {""}};
    f.meldungTitel = QStringLiteral("Heimatweltdaten");
    f.meldungText = QStringLiteral("Daten wurden erfolgreich geändert.");
    // kaputt names the file that the shared failure case makes unwritable.
    f.kaputt = "HEIMATS.REC";
    // Key "2" maps to record 1 of each home file, where each field is one byte at offset 0 shown
    // as a list.
    f.feldSchluessel = {"2"};
    f.felder = {
        {"Galaxie", 0, "HEIMATG.REC", 1, 0, 1, false, Feldtyp::Liste, 0, 1},
        {"Sonne", 0, "HEIMATS.REC", 1, 0, 1, false, Feldtyp::Liste, 0, 1},
        {"Planet", 0, "HEIMATP.REC", 1, 0, 1, false, Feldtyp::Liste, 0, 1},
    };
    // Runs before the shared cases save, so lists left without a choice get their first item.
    f.vorSpeichern = ListenWaehlen;
    return f;
});

} // namespace
} // namespace quasaron::test
