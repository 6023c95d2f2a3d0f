/*
 * Checks the main frame TsysMainForm: its icon, caption and status bar, the menu tree and which
 * entries are enabled, and the MDI child windows it opens. Fensterumgebung supplies a frame with
 * its program state, registered forms and recording dialog stubs; the helpers below flatten menus
 * into caption paths so that whole trees can be compared as lists. The fixture KindfensterTest
 * shows and activates the frame, so that keys sent to its window reach the focus widget as real
 * input would, and then checks centring, fitting, Escape, Enter and mnemonics in the child
 * windows. Menuebaum is checked separately for the forms it names.
 */
#include "app/TsysMainForm.h"
#include "app/Menuebaum.h"
#include "app/TdatSpieldatenForm.h"
#include "support/Fensterumgebung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace quasaron {
namespace {

using test::Fensterumgebung;

// Separators become "-" so that a menu's layout can be compared as a plain list of captions.
QStringList Titel(const QList<QAction*>& aktionen) {
    QStringList t;
    for (QAction* a : aktionen)
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

TEST(TsysMainForm, ProgramIconOnTheFrameAndItsChildren) {
    Fensterumgebung u;
    const QIcon symbol = u.haupt().windowIcon();
    ASSERT_FALSE(symbol.isNull());
    // Drawn from the built-in SVG, not the toolkit's logo.
    const QImage bild = symbol.pixmap(QSize(32, 32)).toImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(32, 32));
    // The centre pixel has some opacity, so the image is not empty.
    EXPECT_GT(qAlpha(bild.pixel(16, 16)), 0);
    EXPECT_EQ(bild, QIcon(QStringLiteral(":/quasaron/quasaron.svg")).pixmap(QSize(32, 32)).toImage());
    u.haupt().show();
    // Opening any child window lets the test check that the icon is passed on to both the
    // subwindow and its form.
    u.haupt().aktion({QStringLiteral("Aktionen"), QString::fromUtf8("Zugdatei prüfen")})->trigger();
    const auto kinder = u.haupt().mdiBereich()->subWindowList();
    ASSERT_FALSE(kinder.isEmpty());
    for (QMdiSubWindow* kind : kinder) {
        // The same cacheKey shows that the child uses the frame's icon, not one loaded again.
        EXPECT_EQ(kind->windowIcon().cacheKey(), symbol.cacheKey());
        EXPECT_EQ(kind->widget()->windowIcon().cacheKey(), symbol.cacheKey());
    }
}

TEST(TsysMainForm, UserFolderIsTheDesktopsDataFolder) {
    // The command-line check finds the same folder without Qt.
    const QString alt = QCoreApplication::applicationName();
    // The application name is set only for this lookup and restored at once, so later tests see
    // the old name.
    QCoreApplication::setApplicationName(QString::fromLatin1(Programmzustand::kProgrammName));
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(alt);
    // standardBenutzerDaten must give Qt's AppDataLocation with a trailing '/'.
    EXPECT_EQ(QString::fromStdString(Programmzustand::standardBenutzerDaten()), qt + QLatin1Char('/'));
}

TEST(TsysMainForm, CaptionStatusBarAndProgramVersion) {
    Fensterumgebung u;
    EXPECT_EQ(u.haupt().windowTitle(), "KRV - Quasaron - Durazaruvuprogramm");
    const QStringList texte{"Spiel", "Spieler", "Volk", "Version: 1.00.12", ""};
    // Four panels of 100 pixels and a last one of 50 pixels.
    const int breiten[] = {100, 100, 100, 100, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(u.haupt().statusText(i), texte[i]) << i;
        auto* panel = u.haupt().statusBar()->findChild<QWidget*>(QStringLiteral("panel%1").arg(i));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->width(), breiten[i]);
    }
    // The version string "1.00.12" is split into main "1", minor "00" and level "12", keeping the
    // leading zero.
    EXPECT_EQ(u.zustand().ProgVersionHaupt, "1");
    EXPECT_EQ(u.zustand().ProgVersionNeben, "00");
    EXPECT_EQ(u.zustand().ProgVersionStand, "12");
}

TEST(TsysMainForm, TopLevelMenusAndTheirStates) {
    Fensterumgebung u;
    const auto oben = u.haupt().menuBar()->actions();
    EXPECT_EQ(Titel(oben), (QStringList{"Aktionen", "Daten", "Berichte", "Karte", "Kalkulation",
                                        "Berechnungen", "Einstellungen"}));
    const QStringList datenMenues{"Daten", "Berichte", "Karte", "Kalkulation", "Berechnungen"};
    // At start only Aktionen and Einstellungen are enabled; the five data menus wait for
    // datenMenuesAktivieren.
    for (QAction* a : oben)
        EXPECT_EQ(a->isEnabled(), !datenMenues.contains(a->text())) << a->text().toStdString();

    u.haupt().datenMenuesAktivieren(true);
    for (QAction* a : oben)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Disabling again brings back exactly the start state.
    u.haupt().datenMenuesAktivieren(false);
    for (QAction* a : oben)
        EXPECT_EQ(a->isEnabled(), !datenMenues.contains(a->text()));
}

TEST(TsysMainForm, ActionsMenu) {
    Fensterumgebung u;
    const auto eintraege = u.haupt().hauptmenue("Aktionen")->actions();
    EXPECT_EQ(
        Titel(eintraege),
        (QStringList{"Version erstellen", "Version auswählen", "Version löschen", "-", "Auswertung anzeigen",
                     "Auswertung einlesen", "-", "Daten importieren", "Daten exportieren",
                     "Worddokument erstellen", "-", "Zugdatei prüfen", "-", "Programmende"}));
    // These three entries are disabled from the start, even though the Aktionen menu itself is
    // enabled.
    for (const char* aus : {"Daten importieren", "Daten exportieren", "Worddokument erstellen"})
        EXPECT_FALSE(u.haupt().aktion({"Aktionen", aus})->isEnabled()) << aus;
    for (const char* an : {"Version erstellen", "Zugdatei prüfen", "Programmende"})
        EXPECT_TRUE(u.haupt().aktion({"Aktionen", QString::fromUtf8(an)})->isEnabled()) << an;
}

// Every leaf of a menu with its caption path and its enabled state.
void Blaetter(QMenu* m, const QString& pfad, QStringList& aus) {
    // Recurses into submenus and builds paths such as "/Spielerdaten/Punkte", marking disabled
    // leaves with " [aus]".
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) {
            aus << pfad + "/-";
        } else if (a->menu()) {
            Blaetter(a->menu(), pfad + "/" + a->text(), aus);
        } else {
            aus << pfad + "/" + a->text() + (a->isEnabled() ? "" : " [aus]");
        }
    }
}

// Every leaf with its caption path; "[aus]" for entries created disabled (no window).
void BlaetterOhneFormen(QMenu* m, const QString& pfad, QStringList& aus) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) {
            aus << pfad + "/-";
        } else if (a->menu()) {
            BlaetterOhneFormen(a->menu(), pfad + "/" + a->text(), aus);
        } else {
            // An entry that names a form is never marked " [aus]", so the tree looks the same
            // whether or not its window is registered.
            const bool form = a->property("quasaronForm").isValid();
            aus << pfad + "/" + a->text() + (form || a->isEnabled() ? "" : " [aus]");
        }
    }
}

TEST(TsysMainForm, DataMenuTree) {
    Fensterumgebung u;
    QStringList b;
    BlaetterOhneFormen(u.haupt().hauptmenue("Daten"), "", b);
    const QStringList erwartet{
        "/Spieldaten",
        "/Spielerdaten/Kontakte",
        "/Spielerdaten/-",
        "/Spielerdaten/Punkte",
        "/Spielerdaten/Sonstige Daten",
        "/Spielerdaten/Rohstofflager",
        "/Spielerdaten/Statiwerte",
        "/Spielerdaten/Handelsstationen",
        "/Spielerdaten/Heimatwelten",
        "/Spielerdaten/Truppentypen",
        "/Spielerdaten/Status Spionageabwehr",
        "/Großraumsektoren/Galaxiedaten",
        "/Großraumsektoren/Energiefelder",
        "/Sonnen/Sonnendaten",
        "/Sonnen/Transmitterdaten",
        "/Sonnen/erweiterte Sprungtore",
        "/Planeten/Planetendaten",
        "/Sonstige Objekte/Objektdaten",
        "/Sonstige Objekte/Artefakte",
        "/Sonstige Objekte/Terrorzellen",
        "/Sonstige Objekte/Weltraumschrott",
        "/Sonstige Objekte/Weltraumminen",
        "/Konstruktionen/Konstruktionsdaten",
        "/Flotten/Flottendaten [aus]",
        "/Satelliten/Satellitendaten [aus]",
        "/Forschung/Projekttexte [aus]",
        "/Forschung/Forschungsdaten [aus]",
        "/Forschung/eigene Forschungspunkte [aus]",
        "/Aktien/Aktien [aus]",
        "/Aktien/Aktienbesitz [aus]",
        "/Bündnis/Bündnisdaten [aus]",
        "/I.G.B./Rohstofflager && Preise [aus]",
        "/I.G.B./Kreditdaten [aus]",
        "/I.G.B./I.G.B. Transporter [aus]",
        "/Freies Handelssystem/Rohstofflager && Preise [aus]",
    };
    // Only entries without a window are marked " [aus]"; the first 22 leaves name a form.
    EXPECT_EQ(b, erwartet);
}

// An entry whose window is not registered looks and is inactive; registering enables it.
TEST(TsysMainForm, DataEntriesAreEnabledExactlyWhenTheirWindowIsRegistered) {
    Fensterumgebung u;
    int mitForm = 0;
    std::function<void(QMenu*)> pruefen = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                pruefen(a->menu());
            } else if (a->property("quasaronForm").isValid()) {
                ++mitForm;
                // A form entry is enabled exactly when formRegistriert knows its form name.
                EXPECT_EQ(a->isEnabled(), u.haupt().formRegistriert(a->property("quasaronForm").toString()))
                    << a->text().toStdString();
            }
        }
    };
    pruefen(u.haupt().hauptmenue("Daten"));
    // The 22 counts the Daten leaves that carry a quasaronForm property, which are the leaves
    // without " [aus]" in DataMenuTree.
    EXPECT_EQ(mitForm, 22);

    test::TestDialoge dialoge;
    // A second frame built outside Fensterumgebung has no registered forms, so its Punkte entry
    // starts disabled.
    ui::TsysMainForm ohne(QString::fromStdString((u.programm.pfad() / "quasaron").string()), dialoge);
    QAction* punkte = ohne.aktion({"Daten", "Spielerdaten", "Punkte"});
    ASSERT_NE(punkte, nullptr);
    EXPECT_FALSE(punkte->isEnabled());
    bool geoeffnet = false;
    // Registering a factory enables the entry at once; the factory runs when the entry is
    // triggered, even though it returns nullptr.
    ohne.formRegistrieren(QStringLiteral("TdatPunkteAeForm"), [&](ui::Formkontext&) -> QWidget* {
        geoeffnet = true;
        return nullptr;
    });
    EXPECT_TRUE(punkte->isEnabled());
    punkte->trigger();
    EXPECT_TRUE(geoeffnet);
}

TEST(TsysMainForm, ReportsRepeatTheDataTreeDisabledPlusStatistics) {
    Fensterumgebung u;
    QStringList daten, berichte;
    BlaetterOhneFormen(u.haupt().hauptmenue("Daten"), "", daten);
    Blaetter(u.haupt().hauptmenue("Berichte"), "", berichte);
    QStringList erwartet;
    for (QString d : daten)
        erwartet << (d.endsWith("/-") || d.endsWith(" [aus]") ? d : d + " [aus]");
    erwartet << "/Statistik/Spielerbewertung [aus]"
             << "/Statistik/Bündnisbewertung [aus]"
             << "/Statistik/Punktevergleich [aus]";
    EXPECT_EQ(berichte, erwartet);
}

TEST(TsysMainForm, MapCalculationComputationsAndSettingsMenus) {
    Fensterumgebung u;
    QStringList karte, kalk, rechnen, einst;
    Blaetter(u.haupt().hauptmenue("Karte"), "", karte);
    Blaetter(u.haupt().hauptmenue("Kalkulation"), "", kalk);
    Blaetter(u.haupt().hauptmenue("Berechnungen"), "", rechnen);
    Blaetter(u.haupt().hauptmenue("Einstellungen"), "", einst);
    EXPECT_EQ(karte, (QStringList{"/Grossraumsektoren [aus]", "/-", "/Galaxie auswählen [aus]",
                                  "/Galaxie anzeigen [aus]"}));
    EXPECT_TRUE(kalk.isEmpty());
    // Of the 19 entries 16 are disabled, so three are enabled entries or separators.
    EXPECT_EQ(rechnen.size(), 19);
    EXPECT_EQ(rechnen.front(), "/Berechnungsgrundlage [aus]");
    EXPECT_EQ(rechnen[4], "/Kampf: Flotte gegen Flotte [aus]");
    EXPECT_EQ(rechnen.back(), "/Entfernung: Galaxie [aus]");
    EXPECT_EQ(rechnen.filter("[aus]").size(), 16);
    EXPECT_EQ(einst, (QStringList{"/Optionen [aus]", "/-", "/Spielleitung [aus]", "/-", "/Info [aus]"}));
}

TEST(TsysMainForm, AmpersandsShowAsOne) {
    Fensterumgebung u;
    // "&&" in a caption stands for a literal ampersand; iconText shows it as a single "&".
    QAction* a = u.haupt().aktion({"Daten", "I.G.B.", "Rohstofflager && Preise"});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->iconText(), "Rohstofflager & Preise");
}

TEST(TsysMainForm, EachCommandOpensANewCentredChildAndClosingRemovesIt) {
    Fensterumgebung u;
    u.haupt().resize(1000, 700);
    u.haupt().show();
    u.versionEinrichten({2, 1, 1, 1, 1, 1, 1});
    u.haupt().datenMenuesAktivieren(true);
    QAction* spieldaten = u.haupt().aktion({"Daten", "Spieldaten"});
    // Triggering twice opens two separate children, each with its own form.
    spieldaten->trigger();
    spieldaten->trigger();
    auto fenster = u.haupt().mdiBereich()->subWindowList();
    ASSERT_EQ(fenster.size(), 2);
    EXPECT_NE(fenster[0]->widget(), fenster[1]->widget());
    const QRect bereich = u.haupt().mdiBereich()->viewport()->rect();
    const QRect f = fenster[0]->geometry();
    // A tolerance of one pixel allows for rounding when the free space is odd.
    EXPECT_LE(std::abs(f.center().x() - bereich.center().x()), 1);
    EXPECT_LE(std::abs(f.center().y() - bereich.center().y()), 1);

    fenster[0]->close();
    // Closing only schedules the deletion, so pending deferred deletes are run before the list is
    // read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto uebrig = u.haupt().mdiBereich()->subWindowList();
    ASSERT_EQ(uebrig.size(), 1);
    EXPECT_EQ(uebrig[0], fenster[1]);
}

TEST(TsysMainForm, EntriesWithoutAWindowYetOpenNothing) {
    Fensterumgebung u;
    u.haupt().datenMenuesAktivieren(true);
    // Kalkulation has no entries, and these two entries name no registered window; triggering them
    // must not open anything.
    for (const QStringList& pfad : {QStringList{"Kalkulation"}, QStringList{"Karte", "Galaxie anzeigen"},
                                    QStringList{"Einstellungen", "Info"}}) {
        QAction* a = u.haupt().aktion(pfad);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    EXPECT_TRUE(u.haupt().mdiBereich()->subWindowList().isEmpty());
    // An unknown form name gives nullptr.
    EXPECT_EQ(u.haupt().formOeffnen("GibtEsNicht"), nullptr);
}

TEST(TsysMainForm, ProgramEndClosesTheWindowAtOnce) {
    Fensterumgebung u;
    u.haupt().show();
    u.haupt().formOeffnen("TdatSpieldatenForm");
    // The spy counts programmendeGewaehlt emissions.
    QSignalSpy ende(&u.haupt(), &ui::TsysMainForm::programmendeGewaehlt);
    u.haupt().aktion({"Aktionen", "Programmende"})->trigger();
    EXPECT_EQ(ende.count(), 1);
    EXPECT_FALSE(u.haupt().isVisible());
    // The open Spieldaten child does not lead to a question; the frame hides at once.
    EXPECT_TRUE(u.dialoge.meldungen.empty()) << "nothing is asked";
}

TEST(TsysMainForm, QtsOwnTextsAreGerman) {
    // Qt's own dialog texts come from a German translation, while "OK" stays as it is.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
}

// Every form the menu tree names, in menu order.
void FormenSammeln(const std::vector<ui::Menueeintrag>& eintraege, QStringList& formen) {
    for (const auto& e : eintraege) {
        // Entries without a form have a null form and are skipped, but their submenus are still
        // searched.
        if (e.form) formen << e.form;
        FormenSammeln(e.unter, formen);
    }
}

QStringList FormenDesMenues() {
    QStringList formen;
    for (const auto& h : ui::Menuebaum())
        FormenSammeln(h.eintraege, formen);
    return formen;
}

TEST(Menuebaum, EveryFormNamedOnce) {
    QStringList formen = FormenDesMenues();
    // removeDuplicates returns how many it removed, so 0 means each of the 28 form names is
    // unique.
    EXPECT_EQ(formen.size(), 28);
    EXPECT_EQ(formen.removeDuplicates(), 0);
}

// Keyboard users and screen readers reach every input field of every window by its label.
TEST(Formulare, EveryInputFieldHasItsLabelAsBuddy) {
    test::Fensterumgebung u;
    // A version with non-zero counts lets forms that need data open.
    u.versionEinrichten({3, 2, 2, 2, 2, 2, 2});
    QStringList formen = FormenDesMenues();
    int geprueft = 0;
    for (const QString& name : formen) {
        QWidget* form = u.haupt().formOeffnen(name);
        // Forms that are not registered give nullptr and are skipped.
        if (!form) continue;
        ++geprueft;
        QList<QWidget*> felder;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parentWidget())) felder << e;
        for (QComboBox* c : form->findChildren<QComboBox*>())
            felder << c;
        for (QWidget* f : felder)
            EXPECT_NE(test::LabelFuer(form, f), nullptr)
                << name.toStdString() << ": " << f->objectName().toStdString();
    }
    // At least 11 forms must have opened, so the test cannot pass by skipping them all.
    EXPECT_GE(geprueft, 11);
}

// ---- Child windows as the user has them: an activated frame, focus where Qt puts it.

class KindfensterTest : public ::testing::Test {
protected:
    Fensterumgebung u;

    void SetUp() override {
        // Every child test runs with a prepared version, the data menus enabled and the frame
        // active, so that key clicks reach the focus widget.
        u.versionEinrichten({3, 2, 2, 2, 2, 2, 2});
        u.haupt().datenMenuesAktivieren(true);
        u.haupt().show();
        u.haupt().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&u.haupt()));
    }

    QMdiArea* mdi() { return u.haupt().mdiBereich(); }
    QRect bereich() { return mdi()->viewport()->rect(); }
    void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Gives the frame a client area of the given size.
    void bereichSetzen(QSize groesse) {
        // The frame is resized by the difference between the wanted and the current viewport size,
        // so its decorations are kept; the assert catches a frame that would not take that size.
        u.haupt().resize(u.haupt().size() + groesse - mdi()->viewport()->size());
        ASSERT_EQ(mdi()->viewport()->size(), groesse);
    }

    QMdiSubWindow* oeffnen(const char* form) {
        QWidget* f = u.haupt().formOeffnen(QString::fromLatin1(form));
        EXPECT_NE(f, nullptr) << form;
        // formOeffnen returns the form itself, whose parent is the QMdiSubWindow that holds it.
        return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
    }

    // A key as the user types it: to the frame's window, which hands it to the focus.
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(u.haupt().windowHandle(), k, m);
    }

    void mittig(QMdiSubWindow* f) {
        EXPECT_LE(std::abs(f->geometry().center().x() - bereich().center().x()), 1) << f->geometry().x();
        EXPECT_LE(std::abs(f->geometry().center().y() - bereich().center().y()), 1) << f->geometry().y();
    }
};

// The start-up window opens while the frame has its first size; when the frame is
// then maximised it is centred in the new size, until the user moves it.
TEST_F(KindfensterTest, KindBleibtMittigBisDerBenutzerEsVerschiebt) {
    bereichSetzen({780, 470});
    // start opens one child window while the area is still 780 x 470.
    u.haupt().start();
    const auto fenster = mdi()->subWindowList();
    ASSERT_EQ(fenster.size(), 1);
    QMdiSubWindow* f = fenster[0];
    mittig(f);
    bereichSetzen({1200, 900});
    // Each resize of the area centres the child again.
    mittig(f);
    bereichSetzen({1000, 800});
    mittig(f);

    f->move(10, 20); // as the user drags it
    bereichSetzen({1200, 900});
    // Once the child has been moved, resizing leaves its position alone.
    EXPECT_EQ(f->pos(), QPoint(10, 20));
}

// A child larger than the client area is made smaller, so that it lies whole in the
// area with its close box and all its buttons.
TEST_F(KindfensterTest, GrossesKindWirdInDenRahmenEingepasst) {
    bereichSetzen({1800, 1200});
    // The window is first opened in a large area to learn its own size and its minimum size.
    QMdiSubWindow* gross = oeffnen("TdatKonstDatAeForm");
    ASSERT_NE(gross, nullptr);
    const QSize eigen = gross->size();
    const QSize mindest = gross->minimumSizeHint();
    ASSERT_GT(eigen.width(), mindest.width());
    gross->close();
    aufraeumen();

    // The width lies halfway between the two, e.g. 700 for an own width of 900 and a minimum of
    // 500, and the height leaves 40 pixels to spare.
    const QSize enger((eigen.width() + mindest.width()) / 2, std::max(eigen.height(), mindest.height()) + 40);
    bereichSetzen(enger);
    QMdiSubWindow* f = oeffnen("TdatKonstDatAeForm");
    ASSERT_NE(f, nullptr);
    // The child is narrowed to exactly the area width.
    EXPECT_EQ(f->width(), enger.width());
    EXPECT_TRUE(bereich().contains(f->geometry())) << f->geometry().width() << "x" << f->geometry().height();
    const auto knoepfe = f->widget()->findChildren<QPushButton*>();
    ASSERT_FALSE(knoepfe.isEmpty());
    for (QPushButton* k : knoepfe) {
        const QRect r(k->mapTo(mdi()->viewport(), QPoint(0, 0)), k->size());
        EXPECT_TRUE(bereich().contains(r)) << k->text().toStdString();
        // Every push button lies inside the area and stays visible after the shrink.
        EXPECT_TRUE(k->isVisible()) << k->text().toStdString();
    }

    // Growing the frame gives it back its own size.
    bereichSetzen({1800, 1200});
    // Growing the area back restores the child's own size, centred.
    EXPECT_EQ(f->size(), eigen);
    mittig(f);

    // Below the smallest size its layout allows, the area scrolls to it.
    bereichSetzen({mindest.width() - 100, enger.height()});
    EXPECT_EQ(f->width(), mindest.width());
    EXPECT_GE(mdi()->horizontalScrollBar()->maximum(), 100);
}

// Escape closes the active child, as its close box does; the one below becomes active.
TEST_F(KindfensterTest, EscapeSchliesstDasAktiveKind) {
    QMdiSubWindow* erstes = oeffnen("TaktZugDateiPruefenForm");
    QMdiSubWindow* zweites = oeffnen("TaktVersionErstellenForm");
    ASSERT_TRUE(erstes && zweites);
    // The window opened last is active and has the focus in its first line edit.
    EXPECT_EQ(mdi()->activeSubWindow(), zweites);
    ASSERT_TRUE(zweites->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())); // the first field

    taste(Qt::Key_Escape);
    aufraeumen();
    // Escape closed only the active child; the earlier one became active again.
    ASSERT_EQ(mdi()->subWindowList(), QList<QMdiSubWindow*>{erstes});
    EXPECT_EQ(mdi()->activeSubWindow(), erstes);
    taste(Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(u.haupt().isVisible()) << "Escape without a child leaves the frame alone";
    // A third Escape, with no child left, leaves the frame visible.
    taste(Qt::Key_Escape);
    EXPECT_TRUE(u.haupt().isVisible());
}

// Enter presses the push button that has the focus; Tab brings the focus there.
TEST_F(KindfensterTest, EnterDrueckendenKnopfMitDemFokus) {
    QMdiSubWindow* f = oeffnen("TaktZugDateiPruefenForm");
    ASSERT_NE(f, nullptr);
    QPushButton* knopf = nullptr;
    for (QPushButton* k : f->widget()->findChildren<QPushButton*>())
        if (k->text() == "...") knopf = k;
    ASSERT_NE(knopf, nullptr);
    // At most ten Tab presses are allowed to reach the "..." button.
    for (int i = 0; i < 10 && QApplication::focusWidget() != knopf; ++i)
        taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), knopf);
    // Return, keypad Enter and Space each press the focused button; each press opens one file
    // dialog on the stub.
    taste(Qt::Key_Return);
    EXPECT_EQ(u.dialoge.dateiDialoge, 1);
    taste(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(u.dialoge.dateiDialoge, 2);
    taste(Qt::Key_Space);
    EXPECT_EQ(u.dialoge.dateiDialoge, 3);

    // "Abbruch" by Enter closes the window.
    QPushButton* abbruch = nullptr;
    // Tabbing on to the next push button other than "..." finds the cancel button.
    for (int i = 0; i < 10 && !abbruch; ++i) {
        taste(Qt::Key_Tab);
        auto* k = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (k != knopf) abbruch = k;
    }
    ASSERT_NE(abbruch, nullptr);
    // "&Abbruch" carries its mnemonic marker in the text.
    EXPECT_EQ(abbruch->text(), "&Abbruch");
    taste(Qt::Key_Return);
    aufraeumen();
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
}

// Every window of the menu tree, also one whose fields are all disabled, takes the
// focus when it opens and closes with Escape.
TEST_F(KindfensterTest, JedesFensterSchliesstMitEscape) {
    int geprueft = 0;
    for (const QString& name : FormenDesMenues()) {
        // Forms that are not registered are skipped.
        if (!u.haupt().formRegistriert(name)) continue;
        QMdiSubWindow* f = oeffnen(name.toLatin1().constData());
        ASSERT_NE(f, nullptr);
        ++geprueft;
        QWidget* fokus = QApplication::focusWidget();
        // The focus lies in the new child or on the child itself when it has no enabled fields.
        EXPECT_TRUE(fokus == f || f->isAncestorOf(fokus)) << name.toStdString();
        taste(Qt::Key_Escape);
        aufraeumen();
        EXPECT_TRUE(mdi()->subWindowList().isEmpty()) << name.toStdString();
    }
    EXPECT_GE(geprueft, 11);
}

// Every window fits a 1366 x 768 screen with a taskbar: the frame, maximised in the
// 1366 x 680 left to it (a title bar of 30 pixels above), shows each window whole, with
// every button it shows inside the visible area. The font is a usual desktop font of
// 10 points, not whatever this machine would give.
TEST_F(KindfensterTest, JedesFensterPasstAufEinenLaptopBildschirm) {
    const QFont vorher = QApplication::font();
    // A fixed 10-point DejaVu Sans font makes the sizes independent of the machine; the old font
    // is restored at the end.
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSize(10);
    QApplication::setFont(schrift);
    // 680 pixels minus 30 for the title bar gives a frame of 1366 x 650.
    u.haupt().resize(1366, 680 - 30);
    QCoreApplication::processEvents();
    int geprueft = 0;
    for (const QString& name : FormenDesMenues()) {
        if (!u.haupt().formRegistriert(name)) continue;
        QMdiSubWindow* f = oeffnen(name.toLatin1().constData());
        ASSERT_NE(f, nullptr);
        ++geprueft;
        EXPECT_TRUE(bereich().contains(f->geometry()))
            << name.toStdString() << ": " << f->width() << "x" << f->height() << " in " << bereich().width()
            << "x" << bereich().height();
        for (QPushButton* k : f->widget()->findChildren<QPushButton*>()) {
            // Buttons hidden on another page are not checked.
            if (!k->isVisibleTo(f->widget())) continue; // on another page
            const QRect r(k->mapTo(mdi()->viewport(), QPoint(0, 0)), k->size());
            EXPECT_TRUE(bereich().contains(r)) << name.toStdString() << ": " << k->text().toStdString();
        }
        f->close();
        aufraeumen();
    }
    // Exactly 28, so every form of the menu tree is registered and was checked.
    EXPECT_EQ(geprueft, 28);
    QApplication::setFont(vorher);
}

// Escape in an open drop-down list closes the list, not the window.
TEST_F(KindfensterTest, EscapeSchliesstZuerstDieOffeneListe) {
    QMdiSubWindow* f = oeffnen("TdatKonstDatAeForm");
    ASSERT_NE(f, nullptr);
    const auto listen = f->widget()->findChildren<QComboBox*>();
    ASSERT_FALSE(listen.isEmpty());
    QComboBox* liste = listen.first();
    liste->setFocus(Qt::TabFocusReason);
    // Alt+Down opens the combo box's list as a popup.
    taste(Qt::Key_Down, Qt::AltModifier); // opens the list
    QWidget* offen = QApplication::activePopupWidget();
    ASSERT_NE(offen, nullptr);
    // Escape goes to the popup's own window, which receives the keys while it is open.
    QTest::keyClick(offen->windowHandle(), Qt::Key_Escape);
    aufraeumen();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(mdi()->subWindowList(), QList<QMdiSubWindow*>{f});
    // After the list closes, the window stays open and the focus returns to the combo box.
    EXPECT_EQ(QApplication::focusWidget(), liste);
    taste(Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
}

// Alt with a letter that is no mnemonic types nothing into a field.
TEST_F(KindfensterTest, AltMitBuchstabeTipptNichtsInEinFeld) {
    QMdiSubWindow* f = oeffnen("TdatKontakteForm");
    ASSERT_NE(f, nullptr);
    QLineEdit* feld = nullptr;
    for (QLineEdit* e : f->widget()->findChildren<QLineEdit*>())
        if (e->isEnabled() && e->isVisible() && !feld) feld = e;
    ASSERT_NE(feld, nullptr);
    feld->setFocus(Qt::TabFocusReason);
    feld->setText(QStringLiteral("Tarnaker"));
    // Alt+Q and Alt+X are no mnemonics in this window and must not be typed into the field.
    taste(Qt::Key_Q, Qt::AltModifier);
    taste(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(feld->text(), QStringLiteral("Tarnaker"));
    taste(Qt::Key_X);
    EXPECT_EQ(feld->text(), QStringLiteral("Tarnakerx")) << "plain letters are typed";
}

// The people name panel keeps its width and shows a cut text whole as its tooltip.
TEST_F(KindfensterTest, VolkPanelZeigtDenGanzenTextAlsTooltip) {
    const QString text = QString::fromUtf8("Volk: Märkerin mit zwanzig");
    // The text is longer than the 100-pixel panel can show.
    u.haupt().statusSetzen(2, text);
    auto* panel = u.haupt().statusBar()->findChild<QLabel*>(QStringLiteral("panel2"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 100);
    EXPECT_EQ(panel->text(), text);
    // The panel keeps its width, keeps the full text, and shows the same text as its tooltip.
    EXPECT_EQ(panel->toolTip(), text);
}

} // namespace
} // namespace quasaron
