#include "app/TsysMainForm.h"
#include "app/Menuebaum.h"
#include "app/TdatSpieldatenForm.h"
#include "support/Fensterumgebung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace quasaron {
namespace {

using test::Fensterumgebung;

QStringList Titel(const QList<QAction*>& aktionen) {
    QStringList t;
    for (QAction* a : aktionen)
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

TEST(TsysMainForm, CaptionStatusBarAndProgramVersion) {
    Fensterumgebung u;
    EXPECT_EQ(u.haupt().windowTitle(), "KRV - Quasaron - Durazaruvuprogramm");
    const QStringList texte{"Spiel", "Spieler", "Volk", "Version: 1.00.12", ""};
    const int breiten[] = {100, 100, 100, 100, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(u.haupt().statusText(i), texte[i]) << i;
        auto* panel = u.haupt().statusBar()->findChild<QWidget*>(QStringLiteral("panel%1").arg(i));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->width(), breiten[i]);
    }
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
    for (QAction* a : oben)
        EXPECT_EQ(a->isEnabled(), !datenMenues.contains(a->text())) << a->text().toStdString();

    u.haupt().datenMenuesAktivieren(true);
    for (QAction* a : oben)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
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
    for (const char* aus : {"Daten importieren", "Daten exportieren", "Worddokument erstellen"})
        EXPECT_FALSE(u.haupt().aktion({"Aktionen", aus})->isEnabled()) << aus;
    for (const char* an : {"Version erstellen", "Zugdatei prüfen", "Programmende"})
        EXPECT_TRUE(u.haupt().aktion({"Aktionen", QString::fromUtf8(an)})->isEnabled()) << an;
}

// Every leaf of a menu with its caption path and its enabled state.
void Blaetter(QMenu* m, const QString& pfad, QStringList& aus) {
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
                EXPECT_EQ(a->isEnabled(), u.haupt().formRegistriert(a->property("quasaronForm").toString()))
                    << a->text().toStdString();
            }
        }
    };
    pruefen(u.haupt().hauptmenue("Daten"));
    EXPECT_EQ(mitForm, 22);

    test::TestDialoge dialoge;
    ui::TsysMainForm ohne(QString::fromStdString((u.programm.pfad() / "quasaron").string()), dialoge);
    QAction* punkte = ohne.aktion({"Daten", "Spielerdaten", "Punkte"});
    ASSERT_NE(punkte, nullptr);
    EXPECT_FALSE(punkte->isEnabled());
    bool geoeffnet = false;
    ohne.formRegistrieren(QStringLiteral("TdatPunkteAeForm"), [&](ui::TsysMainForm&) -> QWidget* {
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
    EXPECT_EQ(rechnen.size(), 19);
    EXPECT_EQ(rechnen.front(), "/Berechnungsgrundlage [aus]");
    EXPECT_EQ(rechnen[4], "/Kampf: Flotte gegen Flotte [aus]");
    EXPECT_EQ(rechnen.back(), "/Entfernung: Galaxie [aus]");
    EXPECT_EQ(rechnen.filter("[aus]").size(), 16);
    EXPECT_EQ(einst, (QStringList{"/Optionen [aus]", "/-", "/Spielleitung [aus]", "/-", "/Info [aus]"}));
}

TEST(TsysMainForm, AmpersandsShowAsOne) {
    Fensterumgebung u;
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
    spieldaten->trigger();
    spieldaten->trigger();
    auto fenster = u.haupt().mdiBereich()->subWindowList();
    ASSERT_EQ(fenster.size(), 2);
    EXPECT_NE(fenster[0]->widget(), fenster[1]->widget());
    const QRect bereich = u.haupt().mdiBereich()->viewport()->rect();
    const QRect f = fenster[0]->geometry();
    EXPECT_LE(std::abs(f.center().x() - bereich.center().x()), 1);
    EXPECT_LE(std::abs(f.center().y() - bereich.center().y()), 1);

    fenster[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto uebrig = u.haupt().mdiBereich()->subWindowList();
    ASSERT_EQ(uebrig.size(), 1);
    EXPECT_EQ(uebrig[0], fenster[1]);
}

TEST(TsysMainForm, EntriesWithoutAWindowYetOpenNothing) {
    Fensterumgebung u;
    u.haupt().datenMenuesAktivieren(true);
    for (const QStringList& pfad : {QStringList{"Kalkulation"}, QStringList{"Karte", "Galaxie anzeigen"},
                                    QStringList{"Einstellungen", "Info"}}) {
        QAction* a = u.haupt().aktion(pfad);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    EXPECT_TRUE(u.haupt().mdiBereich()->subWindowList().isEmpty());
    EXPECT_EQ(u.haupt().formOeffnen("GibtEsNicht"), nullptr);
}

TEST(TsysMainForm, ProgramEndClosesTheWindowAtOnce) {
    Fensterumgebung u;
    u.haupt().show();
    u.haupt().formOeffnen("TdatSpieldatenForm");
    QSignalSpy ende(&u.haupt(), &ui::TsysMainForm::programmendeGewaehlt);
    u.haupt().aktion({"Aktionen", "Programmende"})->trigger();
    EXPECT_EQ(ende.count(), 1);
    EXPECT_FALSE(u.haupt().isVisible());
    EXPECT_TRUE(u.dialoge.meldungen.empty()) << "nothing is asked";
}

TEST(TsysMainForm, QtsOwnTextsAreGerman) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
}

// Every form the menu tree names, in menu order.
void FormenSammeln(const std::vector<ui::Menueeintrag>& eintraege, QStringList& formen) {
    for (const auto& e : eintraege) {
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
    EXPECT_EQ(formen.size(), 28);
    EXPECT_EQ(formen.removeDuplicates(), 0);
}

// Keyboard users and screen readers reach every input field of every window by its label.
TEST(Formulare, EveryInputFieldHasItsLabelAsBuddy) {
    test::Fensterumgebung u;
    u.versionEinrichten({3, 2, 2, 2, 2, 2, 2});
    QStringList formen = FormenDesMenues();
    int geprueft = 0;
    for (const QString& name : formen) {
        QWidget* form = u.haupt().formOeffnen(name);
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
    EXPECT_GE(geprueft, 11);
}

} // namespace
} // namespace quasaron
