// Window tests of version creation, selection with its version check, and deletion,
// driven from the main window's menu.

#include "store/Datei.h"
#include "support/Fensterumgebung.h"
#include "support/Kindprozess.h"
#include "support/Versionsdateien.h"
#include "versions/TaktVersionAuswaehlenForm.h"
#include "versions/TaktVersionErstellenForm.h"
#include "versions/TaktVersionLoeschenForm.h"
#include "versions/Versionsbestand.h"
#include "versions/Versionserstellung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>
#include <unistd.h>

using namespace quasaron;
using namespace quasaron::ui;
using quasaron::test::DateiBytes;
using quasaron::test::DateiSchreiben;
using quasaron::test::Fensterumgebung;
using Antwort = DialogDienst::Antwort;

namespace {

// The five top-level menus that need a current version. menuesAktiv requires them to be all
// enabled or all disabled.
const char* const kDatenMenues[] = {"Daten", "Berichte", "Karte", "Kalkulation", "Berechnungen"};

// Each test gets a fresh Fensterumgebung, so register, version directories and dialog records
// start empty. The fixture's helpers drive the main window the way the user does: through menu
// actions, mouse clicks on list lines, and key clicks.
class VersionFensterTest : public ::testing::Test {
protected:
    // Holds the main window, the program state (zustand), the program directory, and the recording
    // dialog service. Its queues (antworten, fragenAntworten, verzeichnisse) answer dialogs in
    // advance. Its lists (meldungen, fragen, verzeichnisStarts) record what was shown.
    Fensterumgebung env;

    // Shown and activated, as the user has it: a new child window takes the focus.
    void SetUp() override {
        env.haupt().show();
        env.haupt().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&env.haupt()));
    }

    // Closed child windows are removed through deferred deletion. Delivering those events here
    // makes env.fenster stop counting them before the next check.
    void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Triggers the entry under "Aktionen" and returns the newest window of type F, that is, the
    // last one listed. It uses EXPECT rather than ASSERT because ASSERT cannot return a value
    // here. When no window opened it returns nullptr, which callers check with ASSERT_NE.
    template <typename F> F* ausMenue(const char* eintrag) {
        QAction* a = env.haupt().aktion({QStringLiteral("Aktionen"), QString::fromUtf8(eintrag)});
        EXPECT_NE(a, nullptr) << eintrag;
        a->trigger();
        const auto liste = env.fenster<F>();
        EXPECT_FALSE(liste.isEmpty());
        return liste.isEmpty() ? nullptr : liste.last();
    }

    // Returns true only when every data menu is enabled. A mix of enabled and disabled menus fails
    // the current test and yields false.
    bool menuesAktiv() {
        bool alle = true, keins = true;
        for (const char* m : kDatenMenues) {
            const bool aktiv = env.haupt().hauptmenue(QString::fromUtf8(m))->menuAction()->isEnabled();
            alle = alle && aktiv;
            keins = keins && !aktiv;
        }
        EXPECT_TRUE(alle || keins) << "Datenmenüs uneinheitlich";
        return alle;
    }

    std::string settings() { return env.zustand().EinstellungsVerzeichnis; }

    // Counts for registrieren: 2 players and 1 of each other count. Tests also use it as the base
    // when writing damaged counts.
    const TSpieldaten zaehler = test::Spieldaten(2, 1, 1, 1, 1, 1, 1);

    // A registry record of a complete version directory (2 players, 1 galaxy, every other count 1).
    TVersionSatz registrieren(const std::string& name, const char* stand, int spiel = 17,
                              const std::string& volk = "Tarnaker") {
        // Each registered version gets its own subdirectory of the program directory. The path
        // ends in the separator, as the creation window stores it.
        const std::string verzeichnis = env.programm.mitTrenner() + name + kTrenner;
        test::VersionsdateienSchreiben(verzeichnis, zaehler);
        // The record reads as version 1.00.<stand> with player 5. Stand "12" is the one the
        // program accepts unchanged; the tests use "02" as older and "9" as newer data.
        TVersionSatz v{};
        v.VersionHaupt.setzen("1");
        v.VersionNeben.setzen("00");
        v.VersionStand.setzen(stand);
        v.SpielNr = spiel;
        v.SpielerNr = 5;
        v.Volk.setzen(volk);
        v.Verzeichnis.setzen(verzeichnis);
        // Appends to the register file, which is created if needed. The returned record lets tests
        // find the directory again.
        EXPECT_TRUE(env.zustand().versionsregister().anhaengen(v));
        return v;
    }

    // Picks a line with the mouse, as the user does.
    static void zeileAnklicken(QListWidget* liste, int zeile) {
        // Clicks the centre of the line's rectangle on the viewport. This goes through real mouse
        // selection, unlike setCurrentRow, and several tests depend on that difference.
        const QRect r = liste->visualItemRect(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    void ausfuellen(TaktVersionErstellenForm* f, const QStringList& texte) { ausfuellenAb(f, 0, texte); }
    // Clears each field and types the text key by key, so validators and text signals see user
    // input. The field order is: directory, game number, player number, people, then the seven
    // counts in the order of Spieldaten.
    void ausfuellenAb(TaktVersionErstellenForm* f, int ab, const QStringList& texte) {
        for (int i = 0; i < texte.size(); ++i) {
            f->feld(ab + i)->clear();
            QTest::keyClicks(f->feld(ab + i), texte[i]);
        }
    }
};

// With no register file at all, start() opens the creation window instead of the selection.
TEST_F(VersionFensterTest, StartOhneRegisterOeffnetDieErstellung) {
    env.haupt().start();
    EXPECT_EQ(env.fenster<TaktVersionErstellenForm>().size(), 1);
    EXPECT_TRUE(env.fenster<TaktVersionAuswaehlenForm>().isEmpty());
    EXPECT_FALSE(menuesAktiv());
}

// Only the existence of the register file decides this. LoeschenEntferntDenEintrag shows an
// existing but empty register also opens the selection.
TEST_F(VersionFensterTest, StartMitRegisterOeffnetDieAuswahl) {
    registrieren("V1", "12");
    env.haupt().start();
    const auto auswahl = env.fenster<TaktVersionAuswaehlenForm>();
    ASSERT_EQ(auswahl.size(), 1);
    EXPECT_TRUE(env.fenster<TaktVersionErstellenForm>().isEmpty());
    ASSERT_EQ(auswahl[0]->liste()->count(), 1);
    // A list line is built from game number, player number and people as "Quasaron <game> -
    // Spieler <player> - <people>".
    EXPECT_EQ(auswahl[0]->liste()->item(0)->text(), QStringLiteral("Quasaron 17 - Spieler 5 - Tarnaker"));
    EXPECT_FALSE(menuesAktiv());
}

// The game number "12x" is stored as 12. The people text is cut to its first 20 characters, "Ein
// Volk mit mehr al". Seven counts follow: 2 players, 1 galaxy, 1 sun, 1 planet, 0 fleets, 1
// satellite, 1 construction.
TEST_F(VersionFensterTest, ErstellenLegtAllesAnUndDieStatusleisteNenntDieNeueVersion) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Version erstellen"));
    for (int i = 0; i < TaktVersionErstellenForm::kFelder; ++i) {
        EXPECT_TRUE(f->feld(i)->text().isEmpty());
        bool hatLabel = false;
        for (QLabel* l : f->findChildren<QLabel*>())
            hatLabel = hatLabel || l->buddy() == f->feld(i);
        EXPECT_TRUE(hatLabel) << i;
    }
    const QString verzeichnis = QString::fromStdString(env.programm.mitTrenner() + "NEU");
    ausfuellen(f, {verzeichnis, "12x", "5", "Ein Volk mit mehr als zwanzig Zeichen", "2", "1", "1", "1", "0",
                   "1", "1"});
    f->startKnopf()->click();

    ASSERT_FALSE(env.dialoge.meldungen.empty());
    EXPECT_EQ(env.dialoge.meldungen.back().titel, QStringLiteral("Version erstellen"));
    EXPECT_EQ(env.dialoge.meldungen.back().text, QStringLiteral("Daten wurden erfolgreich angelegt"));
    EXPECT_EQ(env.dialoge.meldungen.back().symbol, DialogDienst::Symbol::Information);
    EXPECT_EQ(env.dialoge.meldungen.size(), 1u);
    // The stored directory gets the separator appended, and the field shows that normalized form
    // after success.
    EXPECT_EQ(f->feld(0)->text(), verzeichnis + QDir::separator());
    EXPECT_EQ(f->fortschritt()->value(), 100);

    const std::string dir = env.programm.mitTrenner() + "NEU" + kTrenner;
    const auto liste = env.zustand().versionsregister().liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Verzeichnis.text(), dir);
    EXPECT_EQ(liste[0].SpielNr.get(), 12);
    EXPECT_EQ(liste[0].Volk.text(), "Ein Volk mit mehr al");
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.text(), dir);
    EXPECT_EQ(env.zustand().AktSpieldaten.Spieleranzahl.get(), 2);
    // File sizes follow the counts. With 2 players KONTAKTE.REC has 2 × 1111 bytes, while
    // RAUMER.REC is created empty and MUELL1.REC has a fixed 500000 bytes.
    EXPECT_EQ(DateiBytes(dir + "RAUMER.REC").size(), 0u);
    EXPECT_EQ(DateiBytes(dir + "KONTAKTE.REC").size(), 2u * 1111);
    EXPECT_EQ(DateiBytes(dir + "MUELL1.REC").size(), 500000u);

    // Record access goes to the new version, and the status bar names it; the menus stay.
    EXPECT_FALSE(menuesAktiv());
    // Creation makes the new version current at once and names it in the status bar. The data
    // menus stay disabled, because only a selection enables them.
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 12"));
    EXPECT_EQ(env.haupt().statusText(1), QStringLiteral("Spieler: 5"));
    EXPECT_EQ(env.haupt().statusText(2), QStringLiteral("Volk: Ein Volk mit mehr al"));
    EXPECT_EQ(env.fenster<TaktVersionErstellenForm>().size(), 1); // the window stays open
}

// A field holding only spaces counts as missing. The check runs before any directory is made, so
// neither the register nor X appears.
TEST_F(VersionFensterTest, FehlendeAngabeWirdGemeldetUndNichtsGeschrieben) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    // Blank directory, then a blank count.
    for (const QStringList& texte : {QStringList{"   ", "1", "1", "V", "1", "1", "1", "1", "1", "1", "1"},
                                     QStringList{QString::fromStdString(env.programm.mitTrenner() + "X"), "1",
                                                 "1", "V", "1", "1", "1", " ", "1", "1", "1"}}) {
        // Clearing the record per case makes the size check prove each attempt shows exactly one
        // message.
        env.dialoge.meldungen.clear();
        ausfuellen(f, texte);
        f->startKnopf()->click();
        ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Fehlerhafte Eingabe"));
        EXPECT_EQ(env.dialoge.meldungen[0].text,
                  QString::fromUtf8("Bitte tragen Sie alle nötigen Daten ein."));
        EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
    }
    EXPECT_FALSE(env.zustand().versionsregister().existiert());
    EXPECT_FALSE(std::filesystem::exists(env.programm.mitTrenner() + "X"));
}

// Program directory plus 240 characters is refused by length before anything is written, and no
// version becomes current.
TEST_F(VersionFensterTest, ZuLangesVerzeichnisWirdAbgelehnt) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    const QString lang = QString::fromStdString(env.programm.mitTrenner() + std::string(240, 'v'));
    ausfuellen(f, {lang, "1", "1", "V", "1", "1", "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(env.dialoge.meldungen[0].text.startsWith(QStringLiteral("Der Verzeichnisname ist zu lang.")));
    EXPECT_FALSE(env.zustand().versionsregister().existiert());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
}

// A regular file named DATEI sits where a parent directory is needed, so creating the version
// directory must fail.
TEST_F(VersionFensterTest, SchreibfehlerWirdStattDesErfolgsGemeldet) {
    // The version directory would lie below a file: nothing can be created there.
    DateiSchreiben(env.programm.datei("DATEI"), std::string("x"));
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    ausfuellen(f, {QString::fromStdString(env.programm.datei("DATEI") + kTrenner + "V"), "1", "1", "V", "1",
                   "1", "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
    const QString verzeichnis =
        QString::fromStdString(env.programm.datei("DATEI") + kTrenner + "V" + kTrenner);
    // The message quotes the directory with the separator appended and continues after "\r", which
    // the messages use as a line break. Only the beginning is compared, because the rest may
    // depend on the operating system's error text.
    EXPECT_TRUE(
        env.dialoge.meldungen[0].text.startsWith(QString::fromUtf8("Das Verzeichnis „") + verzeichnis +
                                                 QString::fromUtf8("“ konnte nicht angelegt werden.\r")))
        << env.dialoge.meldungen[0].text.toStdString();
    // After the failure the window is idle again, with Start enabled, so the user can correct the
    // entry and retry.
    EXPECT_FALSE(f->laeuft());
    EXPECT_TRUE(f->startKnopf()->isEnabled());
    // No version was made: none is registered, none is current.
    EXPECT_FALSE(env.zustand().versionsregister().existiert());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
}

// The parent FEHLT does not exist. Creation fails instead of making the missing parents, and the
// register bytes must stay as before.
TEST_F(VersionFensterTest, OhneElternverzeichnisBleibtKeineVersionInDerAuswahl) {
    registrieren("V1", "12", 1);
    const auto vorher = DateiBytes(env.zustand().versionsregister().pfad());
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    ausfuellen(f, {QString::fromStdString(env.programm.mitTrenner() + "FEHLT" + kTrenner + "V"), "2", "1",
                   "V", "1", "1", "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    // A failed creation leaves neither a new nor a removed register entry, so the selection still
    // lists only V1.
    EXPECT_EQ(DateiBytes(env.zustand().versionsregister().pfad()), vorher);
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->liste()->count(), 1);
}

// "..." chooses a folder, also one made in the chooser; it starts where the field points.
TEST_F(VersionFensterTest, DreiPunkteWaehltEinVerzeichnis) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    const QString neu = QString::fromStdString(env.programm.datei("NEU"));
    std::filesystem::create_directory(neu.toStdString()); // made in the chooser, empty
    // verzeichnisse answers the folder dialogs in order, and std::nullopt stands for a cancelled
    // dialog. verzeichnisStarts records the folder each dialog opened in.
    env.dialoge.verzeichnisse.push_back(neu);
    QTest::mouseClick(f->dateiKnopf(), Qt::LeftButton);
    EXPECT_EQ(f->feld(0)->text(), neu + QDir::separator());
    // The field was empty, so the chooser opened with an empty start folder.
    EXPECT_EQ(env.dialoge.verzeichnisStarts, QStringList{QString()});

    // A cancelled chooser keeps the field's text.
    env.dialoge.verzeichnisse.push_back(std::nullopt); // cancelled: unchanged
    QTest::mouseClick(f->dateiKnopf(), Qt::LeftButton);
    EXPECT_EQ(f->feld(0)->text(), neu + QDir::separator());
    // A folder typed that does not exist yet: the chooser starts in the nearest one above.
    f->feld(0)->setText(neu + QStringLiteral("/A/B"));
    QTest::mouseClick(f->dateiKnopf(), Qt::LeftButton);
    // Starts of the three choosers so far: empty, the field's text as set by the first choice, and
    // finally neu. neu is the nearest existing folder above the typed neu/A/B.
    EXPECT_EQ(env.dialoge.verzeichnisStarts, (QStringList{QString(), neu + QDir::separator(), neu}));
    // Only the folder chooser is used, never a file dialog.
    EXPECT_EQ(env.dialoge.dateiDialoge, 0);

    // Made in an empty folder, the version is created there without a question.
    env.dialoge.verzeichnisse.push_back(neu);
    QTest::mouseClick(f->dateiKnopf(), Qt::LeftButton);
    ausfuellenAb(f, 1, {"17", "5", "Tarnaker", "2", "1", "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    EXPECT_TRUE(env.dialoge.fragen.empty());
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich angelegt"));
    EXPECT_EQ(DateiBytes(neu.toStdString() + "/KONTAKTE.REC").size(), 2u * 1111);
}

// After the creation window closes, the current version and counts are reset to empty. A passing
// test therefore shows the selection itself loads both from the registered directory.
TEST_F(VersionFensterTest, ErstellenDannAuswaehlenSetztStatusleisteUndMenues) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    ausfuellen(f, {QString::fromStdString(env.programm.mitTrenner() + "V"), "17", "5", "Tarnaker", "2", "1",
                   "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    f->abbruchKnopf()->click();
    aufraeumen();
    EXPECT_TRUE(env.fenster<TaktVersionErstellenForm>().isEmpty());
    env.zustand().AktVersion = TVersionSatz{};
    env.zustand().AktSpieldaten = TSpieldaten{};

    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->liste()->count(), 1);
    zeileAnklicken(a->liste(), 0);
    // A successful selection closes the window; its deferred deletion is delivered by the
    // following aufraeumen.
    a->auswaehlenKnopf()->click();
    aufraeumen();

    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 17"));
    EXPECT_EQ(env.haupt().statusText(1), QStringLiteral("Spieler: 5"));
    EXPECT_EQ(env.haupt().statusText(2), QStringLiteral("Volk: Tarnaker"));
    // The fourth panel joins main version, minor version and stand with dots: "1", "00" and "12"
    // give 1.00.12.
    EXPECT_EQ(env.haupt().statusText(3), QStringLiteral("Version: 1.00.12"));
    EXPECT_TRUE(menuesAktiv());
    EXPECT_TRUE(env.fenster<TaktVersionAuswaehlenForm>().isEmpty());
    EXPECT_EQ(env.zustand().AktSpieldaten.Spieleranzahl.get(), 2);
    EXPECT_EQ(env.zustand().AktVersion.SpielNr.get(), 17);
    EXPECT_TRUE(env.dialoge.meldungen.size() == 1u); // only the creation's success
}

// Three versions make sure a middle line, not just the first or last, maps to its own register
// record.
TEST_F(VersionFensterTest, AuswahlDerZweitenZeileMitUmlautImVolk) {
    registrieren("V1", "12", 1);
    registrieren("V2", "12", 2, "M\xe4rkerin mit zwanzig"); // 20 characters, Windows-1252
    registrieren("V3", "12", 3);
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->liste()->count(), 3);
    EXPECT_EQ(a->liste()->item(1)->text(),
              QString::fromUtf8("Quasaron 2 - Spieler 5 - Märkerin mit zwanzig"));
    zeileAnklicken(a->liste(), 1);
    a->auswaehlenKnopf()->click();
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 2"));
    EXPECT_EQ(env.haupt().statusText(2), QString::fromUtf8("Volk: Märkerin mit zwanzig"));
    // "Volk: " has 6 characters and the people name 20, so the panel text has 26. It must not be
    // cut at the stored 20.
    EXPECT_EQ(env.haupt().statusText(2).size(), 26);
    auto* panel = env.haupt().findChild<QLabel*>(QStringLiteral("panel2"));
    ASSERT_NE(panel, nullptr);
    // The panel keeps a fixed width of 100 whatever its text. The full text remains readable in
    // the tooltip.
    EXPECT_EQ(panel->width(), 100);
    EXPECT_EQ(panel->toolTip(), QString::fromUtf8("Volk: Märkerin mit zwanzig"));
}

// V1 is selected first, so a selection that is later cancelled has something to leave in place.
TEST_F(VersionFensterTest, AbbruchLaesstDieGewaehlteVersionWieSie) {
    registrieren("V1", "12", 1);
    registrieren("V2", "12", 2);
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    zeileAnklicken(a->liste(), 0);
    a->auswaehlenKnopf()->click();
    aufraeumen();
    ASSERT_TRUE(menuesAktiv());

    auto* b = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    zeileAnklicken(b->liste(), 1);
    b->abbruchKnopf()->click();
    aufraeumen();
    EXPECT_TRUE(env.fenster<TaktVersionAuswaehlenForm>().isEmpty());
    EXPECT_TRUE(menuesAktiv());
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 1"));
    EXPECT_EQ(env.zustand().AktVersion.SpielNr.get(), 1);
}

// The list takes the focus and makes its first line current without selecting it:
// that line was not picked.
TEST_F(VersionFensterTest, OhneGewaehlteZeileScheitertDieAuswahl) {
    registrieren("V1", "12");
    // The menus are enabled first, so the failed selection below has to be the thing that disables
    // them.
    env.haupt().datenMenuesAktivieren(true); // as after an earlier selection
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), a->liste());
    ASSERT_EQ(a->liste()->currentRow(), 0);
    ASSERT_TRUE(a->liste()->selectedItems().isEmpty());
    // Clicking with the mouse moves the focus to the button, as the user's click would. The line
    // that was only current stays unselected.
    QTest::mouseClick(a->auswaehlenKnopf(), Qt::LeftButton);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QString::fromUtf8("Die Datei „") +
                  QString::fromStdString(env.zustand().versionsregister().pfad()) +
                  QString::fromUtf8("“ konnte nicht gelesen werden.\rKeine Version ausgewählt."));
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
    // A failed selection leaves no version current and disables the data menus. The window stays
    // open for another try.
    EXPECT_FALSE(menuesAktiv());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
    EXPECT_EQ(env.fenster<TaktVersionAuswaehlenForm>().size(), 1);
}

TEST_F(VersionFensterTest, UmstellungAbbrechenUndDannBestaetigen) {
    const TVersionSatz alt = registrieren("ALT", "02");
    const std::string dir = alt.Verzeichnis.text();
    // The files the program of 1.00.02 did not know yet.
    for (const char* neu :
         {"KONTAKTE.REC", "PUNKTE.REC",   "SONST.REC",    "SONST2.REC",   "HST.REC",      "HEIMATG.REC",
          "HEIMATS.REC",  "HEIMATP.REC",  "TRUPTYP1.REC", "TRUPTYP2.REC", "TRUPTYP3.REC", "TRUPTYP4.REC",
          "TRUPTYP5.REC", "SPIOWERT.REC", "GROSFELD.REC", "TRANS1.REC",   "TRANS2.REC",   "TRANS3.REC",
          "TRANS4.REC",   "TRANS5.REC",   "KOMET.REC",    "ARTEFAKT.REC", "TERROR.REC",   "MUELL1.REC"})
        std::filesystem::remove(dir + neu);
    // The directory lacks the 24 files removed above. Its register record has stand 02, older than
    // the program's 12, so selecting it asks whether to convert.
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    zeileAnklicken(a->liste(), 0);

    // antworten answers the next OK/Cancel message. Cancel must leave the files missing and the
    // stand at "02".
    env.dialoge.antworten.push_back(Antwort::Abbrechen);
    a->auswaehlenKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QString::fromUtf8("Versionsprüfung"));
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QString::fromUtf8("Die Programmversion ist neuer als die ausgewählten Spieldaten\r"
                                "Sollen die Spieldaten aktualisiert werden?"));
    EXPECT_EQ(env.dialoge.meldungen[0].knoepfe, DialogDienst::Knoepfe::OkAbbrechen);
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Frage);
    EXPECT_FALSE(menuesAktiv());
    EXPECT_FALSE(DateiExistiert(dir + "KONTAKTE.REC"));
    // The conversion writes the new stand into the register record as well as into the current
    // version.
    EXPECT_EQ(env.zustand().versionsregister().liste()[0].VersionStand.text(), "02");
    EXPECT_EQ(env.fenster<TaktVersionAuswaehlenForm>().size(), 1);

    env.dialoge.antworten.push_back(Antwort::Ok);
    a->auswaehlenKnopf()->click();
    aufraeumen();
    // The second count is the second conversion question itself. Confirming shows no further
    // message.
    EXPECT_EQ(env.dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(menuesAktiv());
    EXPECT_EQ(DateiBytes(dir + "KONTAKTE.REC").size(), 2u * 1111);
    EXPECT_EQ(DateiBytes(dir + "MUELL1.REC").size(), 500000u);
    EXPECT_EQ(env.zustand().versionsregister().liste()[0].VersionStand.text(), "12");
    EXPECT_EQ(env.zustand().AktVersion.VersionStand.text(), "12");
    EXPECT_TRUE(env.zustand().versionBereit());

    // Selecting it again asks nothing.
    auto* b = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    zeileAnklicken(b->liste(), 0);
    b->auswaehlenKnopf()->click();
    EXPECT_EQ(env.dialoge.meldungen.size(), 2u);
    EXPECT_TRUE(menuesAktiv());
}

// A creation killed halfway: the selection names the missing files and completes them
// only when the user says so; stopping, the default, writes nothing.
TEST_F(VersionFensterTest, AbgebrocheneErstellungWirdNurAufWunschErgaenzt) {
    const std::string dir = env.programm.mitTrenner() + "HALB" + kTrenner;
    // Runs a real creation in a child process so it can be killed in the middle. The parent gets
    // the child's exit status.
    const int kind = test::ImKindprozess({}, [&] {
        Programmzustand z(env.programm.datei("quasaron"));
        Versionserstellung e(z, {dir, "17", "5", "Tarnaker", {"2", "3", "2", "2", "1", "1", "1"}});
        e.ausfuehren([](int, const std::string& datei) {
            // When the progress callback reports KONST2.REC, the child ends at once with 42. _exit
            // skips destructors and exit handlers, so the directory is left half written and is
            // not registered.
            if (datei == "KONST2.REC") _exit(42);
        });
        return 0;
    });
    // Exit status 42 proves the child stopped at that file and did not finish or fail earlier.
    ASSERT_EQ(kind, 42);
    // File names before the selection, so the test can show the first answer adds nothing.
    const std::vector<std::string> vorher = test::Dateinamen(dir);

    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->liste()->count(), 1);
    zeileAnklicken(a->liste(), 0);
    a->auswaehlenKnopf()->click();
    // A half-written directory produces a question with its own buttons (fragen), not an OK/Cancel
    // message.
    ASSERT_EQ(env.dialoge.fragen.size(), 1u);
    const auto& frage = env.dialoge.fragen[0];
    EXPECT_EQ(frage.titel, QString::fromUtf8("Versionsprüfung"));
    EXPECT_EQ(frage.knoepfe, (QStringList{QString::fromUtf8("&Ergänzen"), QStringLiteral("&Abbrechen")}));
    // Button 1, "&Abbrechen", is both the default and the answer for Escape. Nothing is queued in
    // fragenAntworten, and the test expects the outcome of that default.
    EXPECT_EQ(frage.standard, 1);
    EXPECT_EQ(frage.abbruch, 1);
    EXPECT_TRUE(frage.text.startsWith(QString::fromUtf8("Die Version ist unvollständig")));
    // The question names 8 of the 26 missing files and sums up the rest: 26 − 8 = 18 gives "und 18
    // weitere".
    EXPECT_TRUE(frage.text.contains(QString::fromUtf8("\rEs fehlen 26 Dateien: KONTAKTE.REC, PUNKTE.REC, ")))
        << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains(QStringLiteral(" und 18 weitere.")));
    EXPECT_TRUE(frage.text.endsWith(QString::fromUtf8("Was die Dateien schon enthalten, bleibt erhalten.")));
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    EXPECT_FALSE(menuesAktiv());
    // Declining writes nothing and makes no version current.
    EXPECT_EQ(test::Dateinamen(dir), vorher);
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
    EXPECT_EQ(env.fenster<TaktVersionAuswaehlenForm>().size(), 1);

    // Index 0 is "&Ergänzen". Completing makes the version current without any further message.
    env.dialoge.fragenAntworten.push_back(0);
    a->auswaehlenKnopf()->click();
    aufraeumen();
    EXPECT_EQ(env.dialoge.fragen.size(), 2u);
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    EXPECT_TRUE(menuesAktiv());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.text(), dir);
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 17"));
    // The completed directory must pass the inventory check for the same seven counts the child
    // used.
    EXPECT_TRUE(Versionsbestand(test::Spieldaten(2, 3, 2, 2, 1, 1, 1)).pruefen(dir).inOrdnung());
    EXPECT_EQ(DateiBytes(dir + "MUELL3.REC").size(), 500000u);
    const auto truppen = DateiBytes(dir + "TRUPTYP5.REC");
    ASSERT_EQ(truppen.size(), 512u);
    // Completion writes real content, not only zeros. Byte 256 of TRUPTYP5.REC holds a length, and
    // that many bytes from 257 must spell "Spionageabwehr".
    EXPECT_EQ(std::string(truppen.begin() + 257, truppen.begin() + 257 + truppen[256]), "Spionageabwehr");
}

// Damaged counts in GAMEDATA.REC are refused with a message naming the count; the
// program neither dies nor writes anything.
TEST_F(VersionFensterTest, BeschaedigteAnzahlenWerdenMitIhremNamenAbgelehnt) {
    const TVersionSatz v = registrieren("V1", "12");
    const std::string dir = v.Verzeichnis.text();
    // Each case writes these two counts into the registered directory's GAMEDATA.REC. The other
    // files keep the sizes for 2 players and 1 galaxy.
    const struct {
        std::int32_t spieler, galaxien;
        const char* text;
    } faelle[] = {
        {1000000000, 1,
         "Nach der Spieleranzahl 1.000.000.000 müsste GSCHIRM.REC 4.000.000.000 Bytes haben, es "
         "sind 8"},
        {10000000, 1, "Nach der Spieleranzahl 10.000.000 müsste"},
        {2147483647, 1, "Nach der Spieleranzahl 2.147.483.647 müsste GSCHIRM.REC 8.589.934.588 Bytes haben"},
        {2, 1000000000,
         "Nach der Galaxieanzahl 1.000.000.000 müsste GGXAN.REC 1.000.000.000 Bytes haben, es sind 1."},
        {3000, 1000000, "Mit der Spieleranzahl 3.000 und der Galaxieanzahl 1.000.000 hätte GSCHIRM.REC"},
    };
    // Each case starts with the shown messages cleared and a new selection window.
    for (const auto& f : faelle) {
        TSpieldaten z = zaehler;
        z.Spieleranzahl = f.spieler;
        z.Galaxieanzahl = f.galaxien;
        test::SpieldatenSchreiben(dir, z);
        const auto vorher = test::Dateinamen(dir);
        env.dialoge.meldungen.clear();
        auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
        ASSERT_NE(a, nullptr);
        zeileAnklicken(a->liste(), 0);
        a->auswaehlenKnopf()->click();
        ASSERT_EQ(env.dialoge.meldungen.size(), 1u) << f.text;
        EXPECT_EQ(env.dialoge.meldungen[0].titel, QString::fromUtf8("Versionsprüfung"));
        EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
        EXPECT_TRUE(env.dialoge.meldungen[0].text.contains(QString::fromUtf8(f.text)))
            << env.dialoge.meldungen[0].text.toStdString();
        // Damaged counts offer no completion, and the selection writes no file.
        EXPECT_TRUE(env.dialoge.fragen.empty());
        EXPECT_FALSE(menuesAktiv());
        EXPECT_EQ(test::Dateinamen(dir), vorher);
        // Closing the window and delivering its deletion keeps the windows from piling up across
        // the cases.
        a->close();
        aufraeumen();
    }
}

// Stand "9" is refused as data newer than the program. The only button is OK, and no version
// becomes current.
TEST_F(VersionFensterTest, NeuereDatenWerdenAbgelehnt) {
    registrieren("NEU", "9");
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    zeileAnklicken(a->liste(), 0);
    a->auswaehlenKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QString::fromUtf8("Versionsprüfung"));
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QString::fromUtf8("Die Programmversion ist älter als die ausgewählten Spieldaten\r"
                                "Mit dieser Version können sie die Spieldaten nicht auswählen."));
    EXPECT_EQ(env.dialoge.meldungen[0].knoepfe, DialogDienst::Knoepfe::Ok);
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
    EXPECT_FALSE(menuesAktiv());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
}

// Deleting removes only register records. The version directories and their files stay.
TEST_F(VersionFensterTest, LoeschenEntferntDenEintragUndLaesstDasVerzeichnis) {
    const TVersionSatz v1 = registrieren("V1", "12", 1);
    registrieren("V2", "12", 2);
    registrieren("V3", "12", 3);
    auto* l = ausMenue<TaktVersionLoeschenForm>("Version löschen");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), QString::fromUtf8("Version löschen"));
    ASSERT_EQ(l->liste()->count(), 3);

    zeileAnklicken(l->liste(), 0);
    l->loeschenKnopf()->click();
    ASSERT_EQ(l->liste()->count(), 2);
    EXPECT_EQ(l->liste()->item(0)->text(), QStringLiteral("Quasaron 2 - Spieler 5 - Tarnaker"));
    EXPECT_EQ(l->liste()->item(1)->text(), QStringLiteral("Quasaron 3 - Spieler 5 - Tarnaker"));
    // The directory of the deleted V1 still has its GAMEDATA.REC.
    EXPECT_TRUE(DateiExistiert(v1.Verzeichnis.text() + "GAMEDATA.REC"));

    // After the rebuild no line is selected: the registry stays as it is.
    l->loeschenKnopf()->click();
    // The list was rebuilt after the deletion with no line selected, so the second click changes
    // nothing.
    EXPECT_EQ(l->liste()->count(), 2);

    for (int i = 0; i < 2; ++i) {
        zeileAnklicken(l->liste(), 0);
        l->loeschenKnopf()->click();
    }
    EXPECT_EQ(l->liste()->count(), 0);
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    EXPECT_TRUE(env.zustand().versionsregister().existiert());
    // After the last deletion the register file still exists but is empty.
    EXPECT_EQ(DateiBytes(env.zustand().versionsregister().pfad()).size(), 0u);
    // No QuasaronDB.TMP may remain in the settings directory after the deletions.
    EXPECT_FALSE(DateiExistiert(settings() + "QuasaronDB.TMP"));
    EXPECT_EQ(env.fenster<TaktVersionLoeschenForm>().size(), 1);

    // The next start opens the selection with an empty list.
    env.haupt().start();
    const auto auswahl = env.fenster<TaktVersionAuswaehlenForm>();
    ASSERT_EQ(auswahl.size(), 1);
    EXPECT_EQ(auswahl[0]->liste()->count(), 0);
}

// Galaxies are set to 2 here; the timer below must fire while the creation is still writing.
TEST_F(VersionFensterTest, WaehrendDesSchreibensBleibtDasFensterUndStartetNichtNeu) {
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    ausfuellen(f, {QString::fromStdString(env.programm.mitTrenner() + "V"), "1", "1", "V", "1", "2", "1", "1",
                   "1", "1", "1"});
    // The child window sits in an MDI frame. Closing that frame is the user's close box.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(rahmen, nullptr);
    // Runs inside the progress callback's event processing.
    bool liefSchon = false;
    int fortschritt = -1;
    // The timer fires inside the creation's progress handling. It records the running state and
    // progress, then tries to close the window, start again and cancel. All of these must be
    // ignored while writing runs.
    QTimer::singleShot(0, f, [&] {
        liefSchon = f->laeuft();
        fortschritt = f->fortschritt()->value();
        rahmen->close();
        f->startKnopf()->click();
        f->abbruchKnopf()->click();
    });
    f->startKnopf()->click();
    aufraeumen();
    EXPECT_TRUE(liefSchon);
    // The timer fired strictly between start and end, with progress above 0 and below 100.
    EXPECT_GT(fortschritt, 0);
    EXPECT_LT(fortschritt, 100);
    // The window survived the close and the cancel during the write. The second Start added no
    // second register record or message.
    ASSERT_EQ(env.fenster<TaktVersionErstellenForm>().size(), 1);
    EXPECT_EQ(env.zustand().versionsregister().liste().size(), 1u);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich angelegt"));
    // Once the write has ended, Start is enabled again.
    EXPECT_TRUE(f->startKnopf()->isEnabled());
}

// A second trigger opens a second window of the same kind instead of raising the first.
TEST_F(VersionFensterTest, JederMenuebefehlOeffnetEinNeuesFenster) {
    ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ausMenue<TaktVersionErstellenForm>("Version erstellen");
    EXPECT_EQ(env.fenster<TaktVersionErstellenForm>().size(), 2);
}

TEST_F(VersionFensterTest, LoeschenOhneGewaehlteZeileLaesstDasRegisterUnveraendert) {
    registrieren("V1", "12", 1);
    registrieren("V2", "12", 2);
    const auto vorher = DateiBytes(env.zustand().versionsregister().pfad());
    auto* l = ausMenue<TaktVersionLoeschenForm>("Version löschen");
    ASSERT_NE(l, nullptr);
    // On opening, the list has the focus and its first line is current but not selected. A delete
    // now must remove nothing.
    ASSERT_EQ(QApplication::focusWidget(), l->liste());
    ASSERT_EQ(l->liste()->currentRow(), 0);
    ASSERT_TRUE(l->liste()->selectedItems().isEmpty());

    QTest::mouseClick(l->loeschenKnopf(), Qt::LeftButton);
    EXPECT_EQ(DateiBytes(env.zustand().versionsregister().pfad()), vorher);
    EXPECT_EQ(l->liste()->count(), 2);
    EXPECT_TRUE(env.dialoge.meldungen.empty());

    // The line picked with the mouse is the one removed, not the current one before.
    zeileAnklicken(l->liste(), 1);
    QTest::mouseClick(l->loeschenKnopf(), Qt::LeftButton);
    const auto liste = env.zustand().versionsregister().liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].SpielNr.get(), 1);
}

// A key as the user types it: to the frame's window, which hands it to the focus.
void Taste(Fensterumgebung& env, Qt::Key k) {
    // Sends the key to the main window's QWindow. Qt then delivers it to the focus widget, and
    // shortcuts and default buttons act as for real typing.
    QTest::keyClick(env.haupt().windowHandle(), k);
}

// Enter on the list acts as the window's button, on the line picked with the keys.
TEST_F(VersionFensterTest, EnterAufDerListeLoeschtDieGewaehlteZeile) {
    registrieren("V1", "12", 1);
    registrieren("V2", "12", 2);
    registrieren("V3", "12", 3);
    const auto vorher = DateiBytes(env.zustand().versionsregister().pfad());
    auto* l = ausMenue<TaktVersionLoeschenForm>("Version löschen");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), l->liste());

    Taste(env, Qt::Key_Return); // the current line was not picked
    EXPECT_EQ(DateiBytes(env.zustand().versionsregister().pfad()), vorher);
    ASSERT_EQ(l->liste()->count(), 3);

    for (int i = 0; i < 3 && l->gewaehlteZeile() != 1; ++i)
        Taste(env, Qt::Key_Down); // picks line 1
    ASSERT_EQ(l->gewaehlteZeile(), 1);
    Taste(env, Qt::Key_Return);
    auto liste = env.zustand().versionsregister().liste();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].SpielNr.get(), 1);
    EXPECT_EQ(liste[1].SpielNr.get(), 3);
    EXPECT_EQ(l->liste()->count(), 2);
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

TEST_F(VersionFensterTest, EnterAufDerListeWaehltDieGewaehlteZeileAus) {
    registrieren("V1", "12", 1);
    registrieren("V2", "12", 2);
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), a->liste());
    Taste(env, Qt::Key_Down);
    ASSERT_EQ(a->gewaehlteZeile(), 1);
    Taste(env, Qt::Key_Return);
    aufraeumen();
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    EXPECT_TRUE(menuesAktiv());
    EXPECT_EQ(env.zustand().AktVersion.SpielNr.get(), 2);
    EXPECT_TRUE(env.fenster<TaktVersionAuswaehlenForm>().isEmpty());
}

// Escape closes the creation window like its close box; Enter on "&Start" starts, once.
TEST_F(VersionFensterTest, ErstellenMitDerTastatur) {
    // The creation window opens with the focus in the directory field.
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), f->feld(0));
    ausfuellen(f, {QString::fromStdString(env.programm.mitTrenner() + "K"), "4", "5", "Volk", "1", "1", "1",
                   "1", "1", "1", "1"});
    // Tab focus on Start makes Return act on that button, as when the user tabs to it.
    f->startKnopf()->setFocus(Qt::TabFocusReason);
    Taste(env, Qt::Key_Return);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich angelegt"));
    EXPECT_EQ(env.zustand().versionsregister().liste().size(), 1u);
    // The focus leaves "&Start": one more Enter starts nothing.
    EXPECT_EQ(QApplication::focusWidget(), f->feld(0));
    // After success the focus returns to the directory field with all its text selected. A further
    // Return is then typed into the field and does not start again.
    EXPECT_EQ(f->feld(0)->selectedText(), f->feld(0)->text());
    Taste(env, Qt::Key_Return);
    EXPECT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.zustand().versionsregister().liste().size(), 1u);
    // Escape closes the creation window through its deferred deletion, which aufraeumen delivers.
    Taste(env, Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(env.fenster<TaktVersionErstellenForm>().isEmpty());
}

// Every file of a directory with its bytes.
std::map<std::string, std::vector<std::uint8_t>> Inhalt(const std::string& verzeichnis) {
    // Keyed by file name, so comparing two snapshots catches changed bytes as well as added or
    // removed files.
    std::map<std::string, std::vector<std::uint8_t>> inhalt;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
        inhalt[e.path().filename().string()] = DateiBytes(e.path().string());
    return inhalt;
}

// A version made with the window and then removed from the registry, as "Version
// löschen" does: its directory with every file stays, with data in its contacts.
class VorhandeneVersionTest : public VersionFensterTest {
protected:
    // Path of the existing version directory, with the separator at the end.
    std::string dir;
    QString dirText;
    // KONTAKTE.REC as rewritten in SetUp, with every byte 0x5a. It tells kept data from recreated,
    // zero-filled data.
    std::vector<std::uint8_t> kontakte;

    // The counts are 2 players, 1 galaxy, then 3 to 7, all different. The question text and the
    // counts loaded later can then show which set was used.
    void SetUp() override {
        VersionFensterTest::SetUp();
        dir = env.programm.mitTrenner() + "Q17" + kTrenner;
        dirText = QString::fromStdString(dir);
        auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
        ASSERT_NE(f, nullptr);
        ausfuellen(f, {dirText, "17", "5", "Tarnaker", "2", "1", "3", "4", "5", "6", "7"});
        f->startKnopf()->click();
        ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
        f->abbruchKnopf()->click();
        aufraeumen();
        // Removing record 0 leaves the directory unregistered, as deleting it in the window would.
        // The following creation is then not refused as already registered.
        ASSERT_TRUE(env.zustand().versionsregister().entfernen(0));
        // No version is current, so the tests can see whether the next creation makes one current.
        env.zustand().keineVersion();
        kontakte = DateiBytes(dir + "KONTAKTE.REC");
        ASSERT_EQ(kontakte.size(), 2u * 1111);
        // Non-zero content that a fresh creation, which writes zeros, would replace.
        std::fill(kontakte.begin(), kontakte.end(), std::uint8_t{0x5a});
        DateiSchreiben(dir + "KONTAKTE.REC", kontakte);
        env.dialoge.meldungen.clear();
    }

    // The creation again in the same directory, with other counts, started by the keyboard.
    TaktVersionErstellenForm* nochmal() {
        // The typed counts, 3 players and 1,1,1,0,0,0, differ from those in the directory. This
        // makes "Übernehmen" and "Überschreiben" distinguishable through the loaded counts.
        auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
        ausfuellen(f, {dirText, "17", "5", "Tarnaker", "3", "1", "1", "1", "0", "0", "0"});
        f->startKnopf()->setFocus(Qt::TabFocusReason);
        Taste(env, Qt::Key_Return);
        return f;
    }

    // The question names the directory and the counts found in its GAMEDATA.REC, not the typed
    // ones. Its three buttons have "Abbrechen", index 2, as both default and Escape answer.
    void frageGestellt() {
        ASSERT_EQ(env.dialoge.fragen.size(), 1u);
        const auto& frage = env.dialoge.fragen[0];
        EXPECT_EQ(frage.titel, QStringLiteral("Version erstellen"));
        EXPECT_TRUE(frage.text.contains(dirText)) << frage.text.toStdString();
        EXPECT_TRUE(frage.text.contains(QStringLiteral(
            "Spieleranzahl 2, Galaxieanzahl 1, Sonnenanzahl 3, Planetenanzahl 4, Flottenanzahl 5, "
            "Satellitenanzahl 6, Konstruktionsanzahl 7")))
            << frage.text.toStdString();
        EXPECT_EQ(frage.knoepfe, (QStringList{QString::fromUtf8("Überschreiben"),
                                              QString::fromUtf8("Übernehmen"), QStringLiteral("Abbrechen")}));
        EXPECT_EQ(frage.standard, 2);
        EXPECT_EQ(frage.abbruch, 2);
    }
};

// "Abbrechen" is the default: Enter in the question changes nothing.
TEST_F(VorhandeneVersionTest, AbbrechenAendertNichts) {
    // No answer is queued, so the question ends with its default.
    const auto vorher = Inhalt(dir);
    auto* f = nochmal();
    frageGestellt();
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    EXPECT_EQ(Inhalt(dir), vorher);
    EXPECT_TRUE(env.zustand().versionsregister().liste().empty());
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
    // A status panel without a current version shows only its label.
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel"));
    // Progress stays 0: declining writes nothing.
    EXPECT_EQ(f->fortschritt()->value(), 0);
}

TEST_F(VorhandeneVersionTest, UebernehmenTraegtDieVersionUnveraendertEin) {
    const auto vorher = Inhalt(dir);
    // Index 1 is "Übernehmen": the directory is registered as it stands.
    env.dialoge.fragenAntworten.push_back(1);
    auto* f = nochmal();
    frageGestellt();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Version erstellen"));
    EXPECT_EQ(env.dialoge.meldungen[0].text, QString::fromUtf8("Die vorhandene Version wurde eingetragen."));
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Information);
    EXPECT_EQ(Inhalt(dir), vorher);
    EXPECT_EQ(DateiBytes(dir + "KONTAKTE.REC"), kontakte);
    const auto liste = env.zustand().versionsregister().liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Verzeichnis.text(), dir);
    EXPECT_EQ(liste[0].SpielNr.get(), 17);
    EXPECT_EQ(liste[0].SpielerNr.get(), 5);
    EXPECT_EQ(liste[0].Volk.text(), "Tarnaker");
    EXPECT_EQ(liste[0].VersionStand.text(), "12");
    // Current with the counts found there, not the typed ones.
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.text(), dir);
    // Two players and seven constructions come from the directory, not from the 3 players typed.
    EXPECT_EQ(env.zustand().AktSpieldaten.Spieleranzahl.get(), 2);
    EXPECT_EQ(env.zustand().AktSpieldaten.Konstruktionsanzahl.get(), 7);
    EXPECT_EQ(env.haupt().statusText(0), QStringLiteral("Spiel: 17"));
    // The focus returns to the directory field after the message, as after a successful creation.
    EXPECT_EQ(QApplication::focusWidget(), f->feld(0));

    // Selectable like any version.
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    ASSERT_EQ(a->liste()->count(), 1);
    zeileAnklicken(a->liste(), 0);
    a->auswaehlenKnopf()->click();
    aufraeumen();
    EXPECT_TRUE(menuesAktiv());
    EXPECT_EQ(env.dialoge.meldungen.size(), 1u);
    // The selection loads the directory's own counts; three suns were written in SetUp.
    EXPECT_EQ(env.zustand().AktSpieldaten.Sonnenanzahl.get(), 3);
}

TEST_F(VorhandeneVersionTest, UeberschreibenLegtDieDateienNeuAn) {
    env.dialoge.fragenAntworten.push_back(0);
    nochmal();
    frageGestellt();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich angelegt"));
    // GAMEDATA.REC holds the seven counts as 32-bit little-endian values in Spieldaten order:
    // 3,1,1,1,0,0,0, 28 bytes in all.
    EXPECT_EQ(DateiBytes(dir + "GAMEDATA.REC"),
              (std::vector<std::uint8_t>{3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Overwriting recreates KONTAKTE.REC for 3 players as 3 × 1111 zero bytes, so the 0x5a data is
    // gone.
    EXPECT_EQ(DateiBytes(dir + "KONTAKTE.REC"), std::vector<std::uint8_t>(3u * 1111, 0));
    EXPECT_EQ(env.zustand().versionsregister().liste().size(), 1u);
    EXPECT_EQ(env.zustand().AktSpieldaten.Spieleranzahl.get(), 3);
}

// A directory that is registered already is refused, naming its line of the list.
TEST_F(VersionFensterTest, EingetragenesVerzeichnisWirdAbgelehnt) {
    registrieren("V1", "12", 1);
    const TVersionSatz v2 = registrieren("V2", "12", 2, "Zweite");
    const std::string dir = v2.Verzeichnis.text();
    const auto vorher = Inhalt(dir);
    const auto registerVorher = DateiBytes(env.zustand().versionsregister().pfad());
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    // Without the separator at the end, and through a detour: the same directory.
    const std::string umweg = env.programm.mitTrenner() + "V1" + kTrenner + ".." + kTrenner + "V2";
    // One input lacks the final separator, the other reaches V2 through "V1/../V2". Both must be
    // recognized as the registered V2.
    for (const std::string& eingabe : {dir.substr(0, dir.size() - 1), umweg}) {
        env.dialoge.meldungen.clear();
        ausfuellen(f, {QString::fromStdString(eingabe), "3", "5", "Neu", "2", "1", "1", "1", "1", "1", "1"});
        f->startKnopf()->click();
        ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
        EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Version erstellen"));
        EXPECT_EQ(env.dialoge.meldungen[0].text,
                  QString::fromUtf8("Das Verzeichnis „") + QString::fromStdString(eingabe + kTrenner) +
                      QString::fromUtf8("“ ist schon als Version eingetragen:\rZeile 2 der Liste, "
                                        "„Quasaron 2 - Spieler 5 - Zweite“."));
        EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
    }
    // A registered directory is refused outright, with no overwrite question, and neither files
    // nor register change.
    EXPECT_TRUE(env.dialoge.fragen.empty());
    EXPECT_EQ(Inhalt(dir), vorher);
    EXPECT_EQ(DateiBytes(env.zustand().versionsregister().pfad()), registerVorher);
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
}

// Counts that are no whole number, or too small, are refused naming the field, before
// anything is written; the field gets the focus.
TEST_F(VersionFensterTest, AnzahlenMuessenGanzeZahlenSein) {
    // One case sets one field, by index, to a text. meldung is the expected refusal, or nullptr
    // where the creation must succeed.
    struct Fall {
        int feld;
        const char* text;
        const char* meldung; // nullptr: accepted
    };
    // Indexes 4 to 10 are the seven counts. Fleets may be 0 while players, galaxies and planets
    // must be at least 1. 99999999999 does not fit in 32 bits and is refused like non-numeric
    // text.
    const Fall faelle[] = {
        {4, "acht", "„Spieleranzahl“ muss eine ganze Zahl sein."},
        {4, "0", "„Spieleranzahl“ muss mindestens 1 sein."},
        {5, "0", "„Galaxieanzahl“ muss mindestens 1 sein."},
        {6, "12x", "„Sonnenanzahl“ muss eine ganze Zahl sein."},
        {7, "-3", "„Planetenanzahl“ muss mindestens 1 sein."},
        {8, "-1", "„Flottenanzahl“ muss mindestens 0 sein."},
        {9, "1,5", "„Satellitenanzahl“ muss eine ganze Zahl sein."},
        {10, "99999999999", "„Konstruktionsanzahl“ muss eine ganze Zahl sein."},
        {8, "0", nullptr},
        {4, " $2 ", nullptr},
    };
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ASSERT_NE(f, nullptr);
    int nummer = 0;
    for (const Fall& fall : faelle) {
        env.dialoge.meldungen.clear();
        // Each case gets its own directory, V1 to V10. An accepted creation therefore never turns
        // the next case into a refusal of an already registered directory.
        const std::string dir = env.programm.mitTrenner() + "V" + std::to_string(++nummer);
        ausfuellen(f, {QString::fromStdString(dir), "1", "1", "V", "2", "1", "1", "1", "1", "1", "1"});
        // setText, not typing, so the whole text reaches the field as it stands.
        f->feld(fall.feld)->setText(QString::fromUtf8(fall.text));
        f->startKnopf()->setFocus(Qt::TabFocusReason);
        Taste(env, Qt::Key_Return);
        // Exactly one message per case, the refusal or the success.
        ASSERT_EQ(env.dialoge.meldungen.size(), 1u) << fall.text;
        if (!fall.meldung) {
            EXPECT_EQ(env.dialoge.meldungen[0].text, QStringLiteral("Daten wurden erfolgreich angelegt"));
            continue;
        }
        EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Fehlerhafte Eingabe"));
        EXPECT_EQ(env.dialoge.meldungen[0].text, QString::fromUtf8(fall.meldung));
        EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
        // A refusal moves the focus to the field it names, and the case's directory is never
        // created.
        EXPECT_EQ(QApplication::focusWidget(), f->feld(fall.feld)) << fall.text;
        EXPECT_FALSE(std::filesystem::exists(dir)) << fall.text;
    }
    // The two cases with nullptr were accepted and registered; all others were refused.
    EXPECT_EQ(env.zustand().versionsregister().liste().size(), 2u);
}

// The status bar names the version that record access uses, whoever changed it.
TEST_F(VersionFensterTest, StatusleisteFolgtDerAktuellenVersion) {
    registrieren("V1", "12", 1);
    // The three panels as one list, so each step is checked in one comparison.
    const auto status = [&] {
        return QStringList{env.haupt().statusText(0), env.haupt().statusText(1), env.haupt().statusText(2)};
    };
    // The panel labels as shown when no version is current.
    const QStringList leer{QStringLiteral("Spiel"), QStringLiteral("Spieler"), QStringLiteral("Volk")};
    auto* a = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
    zeileAnklicken(a->liste(), 0);
    a->auswaehlenKnopf()->click();
    aufraeumen();
    ASSERT_EQ(status(), (QStringList{"Spiel: 1", "Spieler: 5", "Volk: Tarnaker"}));

    // Created while version 1 was current: the new one is used and named.
    auto* f = ausMenue<TaktVersionErstellenForm>("Version erstellen");
    ausfuellen(f, {QString::fromStdString(env.programm.mitTrenner() + "V18"), "18", "3", "Neues Volk", "2",
                   "1", "1", "1", "1", "1", "1"});
    f->startKnopf()->click();
    // Creation replaces the current version 1 with the new 18.
    EXPECT_EQ(env.zustand().AktVersion.SpielNr.get(), 18);
    EXPECT_EQ(status(), (QStringList{"Spiel: 18", "Spieler: 3", "Volk: Neues Volk"}));

    // Deleting the current version leaves none current.
    auto* l = ausMenue<TaktVersionLoeschenForm>("Version löschen");
    ASSERT_EQ(l->liste()->count(), 2);
    // Deleting a version that is not current keeps the status bar as it was.
    zeileAnklicken(l->liste(), 0); // version 1, not the current one
    l->loeschenKnopf()->click();
    EXPECT_EQ(status(), (QStringList{"Spiel: 18", "Spieler: 3", "Volk: Neues Volk"}));
    zeileAnklicken(l->liste(), 0);
    l->loeschenKnopf()->click();
    EXPECT_EQ(status(), leer);
    EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u);
    EXPECT_EQ(env.zustand().AktSpieldaten.Spieleranzahl.get(), 0);
    EXPECT_FALSE(menuesAktiv());

    // A selection that fails: refused newer data, and a conversion that fails.
    registrieren("V2", "12", 2);
    // Stand "9" is refused as newer than the program.
    registrieren("NEU", "9", 3);
    // An old stand offers conversion, but without GAMEDATA.REC the conversion fails.
    const TVersionSatz kaputt = registrieren("ALT", "02", 4);
    std::filesystem::remove(kaputt.Verzeichnis.text() + "GAMEDATA.REC");
    for (int zeile : {1, 2}) {
        auto* b = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
        zeileAnklicken(b->liste(), 0);
        b->auswaehlenKnopf()->click();
        aufraeumen();
        ASSERT_EQ(status(), (QStringList{"Spiel: 2", "Spieler: 5", "Volk: Tarnaker"}));
        ASSERT_TRUE(menuesAktiv());
        auto* c = ausMenue<TaktVersionAuswaehlenForm>("Version auswählen");
        zeileAnklicken(c->liste(), zeile);
        env.dialoge.antworten.push_back(Antwort::Ok);
        c->auswaehlenKnopf()->click();
        // A failed selection leaves no version current, even though V2 was current before. The
        // status bar shows only the labels.
        EXPECT_EQ(status(), leer) << zeile;
        EXPECT_EQ(env.zustand().AktVersion.Verzeichnis.laenge(), 0u) << zeile;
        EXPECT_FALSE(menuesAktiv());
        c->abbruchKnopf()->click();
        aufraeumen();
    }
}

} // namespace
