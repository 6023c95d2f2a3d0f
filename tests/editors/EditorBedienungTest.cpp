// The editors as a user has them, in a shown and active frame: what a save stored
// differently from what was typed shows in the window, Enter saves, the first key is
// selected, Ctrl+PgDown turns the pages, Escape and "Programmende" ask before typed
// input is thrown away, a record cut by the end of its file is shown and completed.

#include "EditorTestHilfe.h"
#include "Feldzeile.h"

#include "app/Hinweiszeile.h"
#include "editors/Satzeditor.h"
#include "store/TPlanetSatz.h"
#include "store/TSonnenSatz.h"
#include "store/TSonstSatz.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {
namespace {

// Sets the keys as typed, the first one first.
void SchluesselSetzen(ui::Satzeditor& form, const QStringList& werte) {
    for (int i = 0; i < werte.size(); ++i)
        form.schluesselfeld(i)->setText(werte[i]);
}

class EditorBedienung : public ::testing::Test {
protected:
    void SetUp() override {
        verzeichnis = u.versionEinrichten(Spielmasse{4, 2, 3, 2, 1, 1, 1}, 17, 2);
        u.haupt().show();
        u.haupt().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&u.haupt()));
    }
    ui::Satzeditor* oeffnen(const QStringList& menue) {
        auto* form = qobject_cast<ui::Satzeditor*>(MenueOeffnen(u, menue));
        EXPECT_NE(form, nullptr);
        return form;
    }
    // A key as the user types it: to the frame's window, which hands it to the focus.
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(u.haupt().windowHandle(), k, m);
    }
    void tippen(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QString hinweis(ui::Satzeditor* form) { return form->hinweiszeile()->ganzerText(); }
    QList<QMdiSubWindow*> fenster() { return u.haupt().mdiBereich()->subWindowList(); }
    void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Fensterumgebung u;
    std::string verzeichnis;
};

const QStringList kSonstige{"Daten", "Spielerdaten", "Sonstige Daten"};
const QStringList kPunkte{"Daten", "Spielerdaten", "Punkte"};
const QStringList kPlaneten{"Daten", "Planeten", "Planetendaten"};
const QStringList kSonnen{"Daten", "Sonnen", "Sonnendaten"};

// Typed numbers the field stores as something else: the field shows what was stored,
// and the line names each one; numbers stored as typed are not named.
TEST_F(EditorBedienung, NumbersStoredOtherwiseAreShownAndNamed) {
    struct Fall {
        QStringList menue;
        QStringList schluessel;
        const char* feld;
        int n;
        const char* getippt;
        const char* gezeigt; // after the save: as typed unless stored otherwise
        const char* datei;
        std::size_t offset; // of the record the keys select
        int breite;         // bytes; 8 for a real
        double gespeichert;
        bool genannt;
    };
    const Fall faelle[] = {
        // one byte (Armeewert: unsigned byte 41 of SONST.REC)
        {kSonstige, {"2"}, "Armeewert", 0, "200", "200", "SONST.REC", 788 + 41, 1, 200, false},
        {kSonstige, {"2"}, "Armeewert", 0, "300", "44", "SONST.REC", 788 + 41, 1, 44, true},
        {kSonstige, {"2"}, "Armeewert", 0, "-1", "255", "SONST.REC", 788 + 41, 1, 255, true},
        // four bytes (Credits: signed, byte 24)
        {kSonstige, {"2"}, "Credits", 0, "-1", "-1", "SONST.REC", 788 + 24, 4, -1, false},
        {kSonstige, {"2"}, "Credits", 0, "1.500", "1", "SONST.REC", 788 + 24, 4, 1, true},
        {kSonstige,
         {"2"},
         "Credits",
         0,
         "3000000000",
         "300000000",
         "SONST.REC",
         788 + 24,
         4,
         300000000,
         true},
        // two bytes (Durchmesser: unsigned, byte 36 of planet 1 1 2)
        {kPlaneten,
         {"1", "1", "2"},
         "Durchmesser",
         0,
         "70000",
         "4464",
         "PLANET1.REC",
         224 + 36,
         2,
         4464,
         true},
        {kPlaneten, {"1", "1", "2"}, "Durchmesser", 0, "$ff", "$ff", "PLANET1.REC", 224 + 36, 2, 255, false},
        // a real (Handelspkt. of player 2: element 1 of the first array)
        {kPunkte, {"2"}, "Handelspkt.", 0, "7,5", "7,5", "PUNKTE.REC", 8, 8, 7.5, false},
        {kPunkte, {"2"}, "Handelspkt.", 0, "1.500,5", "1.5000", "PUNKTE.REC", 8, 8, 1.5, true},
    };
    for (const Fall& f : faelle) {
        ui::Satzeditor* form = oeffnen(f.menue);
        ASSERT_NE(form, nullptr);
        SchluesselSetzen(*form, f.schluessel);
        QLineEdit* feld = Textfeld(form, QString::fromUtf8(f.feld), f.n);
        ASSERT_NE(feld, nullptr) << f.feld;
        feld->setText(QString::fromUtf8(f.getippt));
        ASSERT_TRUE(form->speichern()) << f.getippt;
        EXPECT_EQ(feld->text(), QString::fromUtf8(f.gezeigt)) << f.getippt;
        const QString genannt =
            QStringLiteral("%1 %2 → %3")
                .arg(QString::fromUtf8(f.feld), QString::fromUtf8(f.getippt), QString::fromUtf8(f.gezeigt));
        if (f.genannt)
            EXPECT_EQ(hinweis(form), QStringLiteral("Gespeichert als: ") + genannt) << f.getippt;
        else
            EXPECT_TRUE(hinweis(form).isEmpty()) << hinweis(form).toStdString();
        const Bytes b = DateiBytes(verzeichnis + f.datei);
        ASSERT_GE(b.size(), f.offset + static_cast<std::size_t>(f.breite));
        if (f.breite == 8)
            EXPECT_DOUBLE_EQ(TestReal(b.data() + f.offset), f.gespeichert) << f.getippt;
        else
            EXPECT_EQ(TestZahl(b.data() + f.offset, f.breite, f.gespeichert < 0),
                      static_cast<std::int64_t>(f.gespeichert))
                << f.getippt;
        form->schliessen();
        aufraeumen();
    }
}

TEST_F(EditorBedienung, SeveralFieldsInOneLine) {
    ui::Satzeditor* form = oeffnen(kSonstige);
    SchluesselSetzen(*form, {"1"});
    Textfeld(form, "Armeewert")->setText("300");
    Textfeld(form, "Credits")->setText("1.500");
    ASSERT_TRUE(form->speichern());
    EXPECT_EQ(hinweis(form), QStringLiteral("Gespeichert als: Credits 1.500 → 1; Armeewert 300 → 44"));
}

// Keys out of range: the line says that nothing was saved and which range holds.
TEST_F(EditorBedienung, KeysOutOfRangeSayWhyNothingWasSaved) {
    const Bytes vorher = DateiBytes(verzeichnis + "SONST.REC");
    ui::Satzeditor* form = oeffnen(kSonstige);
    struct Fall {
        const char* spieler;
        const char* gesagt;
    };
    for (const Fall& f : {Fall{"0", "Nichts gespeichert: „Spielernr.“ reicht von 1 bis 4."},
                          Fall{"5", "Nichts gespeichert: „Spielernr.“ reicht von 1 bis 4."},
                          Fall{"", "Nichts gespeichert: „Spielernr.“ reicht von 1 bis 4."}}) {
        SchluesselSetzen(*form, {QString::fromLatin1(f.spieler)});
        EXPECT_FALSE(form->speichern());
        EXPECT_EQ(hinweis(form), QString::fromUtf8(f.gesagt)) << f.spieler;
    }
    EXPECT_EQ(DateiBytes(verzeichnis + "SONST.REC"), vorher);
    // The planet editor names the key that is out of range.
    ui::Satzeditor* planet = oeffnen(kPlaneten);
    SchluesselSetzen(*planet, {"1", "4", "1"});
    EXPECT_FALSE(planet->speichern());
    EXPECT_EQ(hinweis(planet), QStringLiteral("Nichts gespeichert: „Sonne“ reicht von 1 bis 3."));
}

// The window opens with the focus in the first key, its text selected: typing replaces
// the current player; Enter in a data field saves.
TEST_F(EditorBedienung, TypingReplacesTheFirstKeyAndEnterSaves) {
    std::vector<TSonstSatz> sonst(4);
    DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(sonst));
    ui::Satzeditor* form = oeffnen(kSonstige);
    QLineEdit* spieler = form->schluesselfeld(0);
    ASSERT_EQ(QApplication::focusWidget(), spieler);
    EXPECT_EQ(spieler->text(), QStringLiteral("2"));
    EXPECT_EQ(spieler->selectedText(), QStringLiteral("2"));
    tippen(QStringLiteral("3"));
    EXPECT_EQ(spieler->text(), QStringLiteral("3"));
    taste(Qt::Key_Tab); // "Volksname"
    tippen(QStringLiteral("Neu"));
    taste(Qt::Key_Return);
    EXPECT_EQ(SatzAus<TSonstSatz>(DateiBytes(verzeichnis + "SONST.REC"), 2).Volksname.text(), "Neu");
    EXPECT_FALSE(form->hatUngesicherteEingaben());
    EXPECT_EQ(fenster().size(), 1);
}

TEST_F(EditorBedienung, CtrlPageDownTurnsThePages) {
    ui::Satzeditor* form = oeffnen(kPlaneten);
    auto* seiten = form->findChild<QTabWidget*>();
    ASSERT_NE(seiten, nullptr);
    ASSERT_EQ(seiten->currentIndex(), 0);
    taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(seiten->currentIndex(), 1);
    taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(seiten->currentIndex(), 2);
    taste(Qt::Key_PageUp, Qt::ControlModifier);
    taste(Qt::Key_PageUp, Qt::ControlModifier);
    taste(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(seiten->currentIndex(), seiten->count() - 1);
}

// Escape closes an editor at once when nothing typed is unsaved; with typed input it
// asks first, "Nein" being the default; the close box never asks.
TEST_F(EditorBedienung, EscapeAsksBeforeTypedInputIsLost) {
    ui::Satzeditor* form = oeffnen(kSonstige);
    taste(Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(fenster().isEmpty());
    EXPECT_TRUE(u.dialoge.fragen.empty());

    form = oeffnen(kSonstige);
    taste(Qt::Key_Tab);
    tippen(QStringLiteral("Tarnaker"));
    ASSERT_TRUE(form->hatUngesicherteEingaben());
    u.dialoge.fragenAntworten = {1}; // "Nein"
    taste(Qt::Key_Escape);
    aufraeumen();
    ASSERT_EQ(u.dialoge.fragen.size(), 1u);
    EXPECT_EQ(u.dialoge.fragen[0].knoepfe, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(u.dialoge.fragen[0].standard, 1);
    EXPECT_TRUE(u.dialoge.fragen[0].text.endsWith(QStringLiteral("Änderungen verwerfen?")));
    EXPECT_TRUE(u.dialoge.fragen[0].text.contains(QStringLiteral("„sonstige Spielerdaten ändern“")));
    EXPECT_EQ(fenster().size(), 1);
    u.dialoge.fragenAntworten = {0}; // "Ja"
    taste(Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(fenster().isEmpty());

    // Loading another record or saving leaves nothing unsaved.
    form = oeffnen(kSonstige);
    Textfeld(form, "Credits")->setText("5");
    form->schluesselfeld(0)->setText("3");
    EXPECT_FALSE(form->hatUngesicherteEingaben());
    Textfeld(form, "Credits")->setText("6");
    form->speichern();
    EXPECT_FALSE(form->hatUngesicherteEingaben());
    Textfeld(form, "Credits")->setText("7");
    fenster().first()->close(); // the close box
    aufraeumen();
    EXPECT_TRUE(fenster().isEmpty());
    EXPECT_EQ(u.dialoge.fragen.size(), 2u);
}

// "Programmende" asks once for every editor with unsaved input; "Nein" keeps the program.
TEST_F(EditorBedienung, ProgramEndAsksForUnsavedInput) {
    ui::Satzeditor* planet = oeffnen(kPlaneten);
    ui::Satzeditor* sonst = oeffnen(kSonstige);
    oeffnen(kSonnen);
    Textfeld(planet, "Name")->setText("Terra");
    Textfeld(sonst, "Credits")->setText("9");
    u.dialoge.fragenAntworten = {1};
    emit u.haupt().programmendeGewaehlt();
    ASSERT_EQ(u.dialoge.fragen.size(), 1u);
    EXPECT_EQ(u.dialoge.fragen[0].titel, QStringLiteral("Programmende"));
    EXPECT_TRUE(u.dialoge.fragen[0].text.contains(
        QStringLiteral("„Planetendaten ändern“, „sonstige Spielerdaten ändern“")))
        << u.dialoge.fragen[0].text.toStdString();
    EXPECT_FALSE(u.dialoge.fragen[0].text.contains(QStringLiteral("Sonnendaten")));
    EXPECT_TRUE(u.haupt().isVisible());
    EXPECT_EQ(fenster().size(), 3);
}

// A sun record cut by the end of SONNE.REC: the editor shows the bytes that exist and
// says so; a save keeps them, the jump-gate bytes among them, and completes the record.
TEST_F(EditorBedienung, ARecordCutByTheEndIsShownAndCompleted) {
    Bytes datei(28 + 14);
    for (std::size_t i = 0; i < datei.size(); ++i)
        datei[i] = static_cast<std::uint8_t>(i + 1);
    datei[28 + 3] = 3; // "Türkis"
    datei[28 + 4] = 2; // "Schwarzes Loch"
    DateiSchreiben(verzeichnis + "SONNE.REC", datei);
    ui::Satzeditor* form = oeffnen(kSonnen);
    SchluesselSetzen(*form, {"1", "2"});
    EXPECT_EQ(Textfeld(form, "x-Koordinate")->text(), QStringLiteral("29"));
    EXPECT_EQ(hinweis(form),
              QStringLiteral("Der Satz in „SONNE.REC“ ist unvollständig: die Datei endet nach 14 von 28 "
                             "Bytes. Gezeigt wird, was vorhanden ist; Speichern ergänzt den Satz."));
    EXPECT_TRUE(u.dialoge.meldungen.empty());
    // The narrow window shows the notice whole, its buttons still inside it.
    EXPECT_FALSE(form->hinweiszeile()->text().contains(QChar(0x2026)))
        << form->hinweiszeile()->text().toStdString();
    QWidget* speichern = Knopf(form, QStringLiteral("Speichern"));
    ASSERT_NE(speichern, nullptr);
    EXPECT_TRUE(form->rect().contains(QRect(speichern->mapTo(form, QPoint(0, 0)), speichern->size())));
    EXPECT_GE(fenster().first()->height(), fenster().first()->minimumSizeHint().height());
    Textfeld(form, "x-Koordinate")->setText("7");
    ASSERT_TRUE(form->speichern());
    Bytes erwartet = datei;
    erwartet.resize(56, 0);
    erwartet[28] = 7;
    EXPECT_EQ(DateiBytes(verzeichnis + "SONNE.REC"), erwartet);
    // A record wholly behind the end is no record cut by it.
    SchluesselSetzen(*form, {"2", "1"});
    EXPECT_TRUE(hinweis(form).isEmpty());
}

} // namespace
} // namespace quasaron::test
