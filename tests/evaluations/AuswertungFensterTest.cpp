// Window tests of the evaluation viewer and the evaluation import, opened from the menu.

#include "app/Suchleiste.h"
#include "app/Textzoom.h"
#include "evaluations/Auswertungsanzeige.h"
#include "evaluations/TaktAuswertungEinlesenForm.h"
#include "evaluations/TaktAuswertungenAnsehenForm.h"
#include "support/Fensterumgebung.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <sys/stat.h>

#include <map>
#include <string>

using namespace quasaron;
using namespace quasaron::ui;
using quasaron::test::DateiSchreiben;
using quasaron::test::Fensterumgebung;
using quasaron::test::LabelFuer;

namespace {

// Every character advances by the same width, so that the columns of an evaluation
// line up. (QFontInfo::fixedPitch() is false for some monospaced fonts.)
bool GleicheVorschuebe(const QFont& schrift) {
    // Compares the advance of each sample glyph (narrow, wide, digits, punctuation and umlauts)
    // with that of 'M'. A zero width means no usable metrics and fails.
    const QFontMetricsF m(schrift);
    const qreal breite = m.horizontalAdvance(QLatin1Char('M'));
    if (breite <= 0) return false;
    for (const QChar c : QString::fromUtf8("iIl1.,:;|' WmwMO0_-=ÄÖÜäöüß#*"))
        if (!qFuzzyCompare(m.horizontalAdvance(c), breite)) return false;
    return true;
}

class AuswertungFensterTest : public ::testing::Test {
protected:
    Fensterumgebung env;

    // The main window is shown and sized before any menu action, so that the MDI windows get real
    // geometry.
    void SetUp() override {
        env.haupt().resize(1000, 800);
        env.haupt().show();
    }

    // Triggers the entry under Aktionen and returns the newest window of type F. When none opened,
    // it records a failure and returns null, so callers check the result with ASSERT.
    template <typename F> F* ausMenue(const char* eintrag) {
        env.haupt().aktion({QStringLiteral("Aktionen"), QString::fromUtf8(eintrag)})->trigger();
        const auto liste = env.fenster<F>();
        EXPECT_FALSE(liste.isEmpty());
        return liste.isEmpty() ? nullptr : liste.last();
    }
};

TEST_F(AuswertungFensterTest, ZeigtDieGereinigteAuswertung) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auswertungen ansehen"));
    // The window starts with no file and no text.
    EXPECT_TRUE(f->dateiFeld()->text().isEmpty());
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    bool hatLabel = false;
    // The file field must have the label Auswertungsdatei as its buddy, which gives it a name for
    // keyboard and screen reader.
    for (QLabel* l : f->findChildren<QLabel*>())
        hatLabel =
            hatLabel || (l->text() == QStringLiteral("Auswertungsdatei") && l->buddy() == f->dateiFeld());
    EXPECT_TRUE(hatLabel);
    // A fixed-pitch font is asked for (which one the machine gives is its own affair).
    EXPECT_TRUE(f->memo()->font().fixedPitch());
    EXPECT_EQ(f->memo()->font().styleHint(), QFont::TypeWriter);
    EXPECT_TRUE(GleicheVorschuebe(f->memo()->font())) << QFontInfo(f->memo()->font()).family().toStdString();

    const std::string datei = env.programm.datei("ZUG17.TXT");
    // Cleaning, traced: the output starts with an empty line, and the line starting "~~" is
    // dropped. The line starting with "*" is joined to the line before, and the text up to the 'E'
    // after the escape is dropped. The two high bytes come out as "ö" and "ß", and the final line
    // break adds no line, giving three.
    DateiSchreiben(datei, std::string("Runde 17\r\n~~ Seitenvorschub\r\n*, Teil 2\r\n##001\x1b"
                                      "EGr\xf6\xdf"
                                      "e\r\n"));
    // dateien queues the answers of the file dialog; an empty queue answers as a cancel.
    env.dialoge.dateien.push_back(QString::fromStdString(datei));
    f->dateiKnopf()->click();
    EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(datei));
    EXPECT_EQ(f->memo()->toPlainText(), QString::fromUtf8("\nRunde 17, Teil 2\nGröße"));
    EXPECT_EQ(f->memo()->zeilenAnzahl(), 3);
    EXPECT_TRUE(env.dialoge.meldungen.empty());

    // Cancelling the dialog changes and loads nothing.
    f->dateiKnopf()->click();
    EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(datei));
    EXPECT_EQ(f->memo()->zeilenAnzahl(), 3);
}

TEST_F(AuswertungFensterTest, LeereUndFehlendeDateien) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    const std::string leer = env.programm.datei("LEER.TXT");
    DateiSchreiben(leer, std::string());
    env.dialoge.dateien.push_back(QString::fromStdString(leer));
    f->dateiKnopf()->click();
    // Even an empty file shows the leading empty line, so the result is "\n", two empty lines.
    EXPECT_EQ(f->memo()->zeilenAnzahl(), 2); // two empty lines
    EXPECT_EQ(f->memo()->toPlainText(), QStringLiteral("\n"));

    // A file that cannot be opened empties the memo and says nothing.
    env.dialoge.dateien.push_back(QString::fromStdString(env.programm.datei("GIBTESNICHT.TXT")));
    f->dateiKnopf()->click();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

TEST_F(AuswertungFensterTest, LesefehlerWirdGemeldet) {
    // A regular file that opens but cannot be read (memory of the process at address 0).
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "kein /proc";
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QStringLiteral("/proc/self/mem"));
    f->dateiKnopf()->click();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    // Unlike a file that cannot be opened, a read error is reported with one message.
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
}

TEST_F(AuswertungFensterTest, PipesGeraeteUndOrdnerWerdenNichtGeladen) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    const std::string datei = env.programm.datei("A.TXT");
    DateiSchreiben(datei, std::string("Runde 17\r\n"));
    const std::string rohr = env.programm.datei("ROHR");
    // mkfifo creates the named pipe; 0600 lets only the owner read and write it.
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    // A named pipe without a writer would block the window; a device would never end.
    for (const std::string& pfad : {rohr, std::string("/dev/zero"), env.programm.mitTrenner()}) {
        // A good file is loaded first, so each special path must visibly empty the memo.
        env.dialoge.dateien.push_back(QString::fromStdString(datei));
        f->dateiKnopf()->click();
        ASSERT_EQ(f->memo()->toPlainText(), QStringLiteral("\nRunde 17"));
        env.dialoge.dateien.push_back(QString::fromStdString(pfad));
        f->dateiKnopf()->click();
        // The chosen path still appears in the field even though nothing loads.
        EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(pfad));
        EXPECT_TRUE(f->memo()->toPlainText().isEmpty()) << pfad;
    }
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

// A file above 256 MB is refused before it is read, with a message naming its size and
// the limit; what was shown goes.
TEST_F(AuswertungFensterTest, ZuGrosseDateiWirdVorDemLesenAbgelehnt) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    const std::string datei = env.programm.datei("A.TXT");
    DateiSchreiben(datei, std::string("Runde 17\r\n"));
    env.dialoge.dateien.push_back(QString::fromStdString(datei));
    f->dateiKnopf()->click();
    ASSERT_EQ(f->memo()->toPlainText(), QStringLiteral("\nRunde 17"));

    const std::string riesig = env.programm.datei("RIESIG.TXT");
    DateiSchreiben(riesig, std::string("Runde 18\r\n"));
    // 2 << 30 is 2147483648 bytes, well over the 268435456-byte limit; as a sparse file it takes
    // no disk space.
    std::filesystem::resize_file(riesig, std::uintmax_t{2} << 30); // sparse
    env.dialoge.dateien.push_back(QString::fromStdString(riesig));
    f->dateiKnopf()->click();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    // The message uses \r as its line break and German digit grouping for both sizes.
    EXPECT_EQ(
        env.dialoge.meldungen[0].text,
        QString::fromStdString("Die Datei „" + riesig +
                               "“ konnte nicht gelesen werden.\rDie Auswertung ist zu groß: 2.147.483.648 "
                               "Bytes. Angezeigt werden Auswertungen bis 256 MB (268.435.456 Bytes)."));
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, DialogDienst::Symbol::Warnung);
}

TEST_F(AuswertungFensterTest, MemoFolgtDerFenstergroesse) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(rahmen, nullptr);
    // The frame later grows by 100 by 150 pixels; the memo takes all of it, while the buttons keep
    // their distances to the bottom and right edges.
    rahmen->resize(600, 400);
    QCoreApplication::processEvents();
    const QSize memoVorher = f->memo()->size();
    const int abstandUnten = f->height() - f->abbruchKnopf()->geometry().bottom();
    const int abstandRechts = f->width() - f->dateiKnopf()->geometry().right();

    rahmen->resize(700, 550);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->memo()->width() - memoVorher.width(), 100);
    EXPECT_EQ(f->memo()->height() - memoVorher.height(), 150);
    EXPECT_EQ(f->height() - f->abbruchKnopf()->geometry().bottom(), abstandUnten);
    EXPECT_EQ(f->width() - f->dateiKnopf()->geometry().right(), abstandRechts);

    f->abbruchKnopf()->click();
    // The window goes away by deferred deletion, so pending DeferredDelete events must run before
    // the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(env.fenster<TaktAuswertungenAnsehenForm>().isEmpty());
}

TEST_F(AuswertungFensterTest, EinlesenPrueftDieVoraussetzungUndSagtDassNichtsEingelesenWurde) {
    // Keys sent through the main window's handle only arrive while it is exposed and active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&env.haupt()));
    env.haupt().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&env.haupt()));
    auto* f = ausMenue<TaktAuswertungEinlesenForm>("Auswertung einlesen");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Auswertung einlesen"));
    EXPECT_EQ(f->einlesenKnopf()->text(), QStringLiteral("Einlesen"));

    // No version current.
    f->einlesenKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Auswertung einlesen"));
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QString::fromUtf8("Einlesen nicht möglich. Wählen sie eine Spielversion aus."));
    EXPECT_EQ(env.dialoge.meldungen[0].knoepfe, DialogDienst::Knoepfe::OkAbbrechen);

    // A current version of another program version.
    const std::string verzeichnis = env.versionEinrichten({1, 1, 1, 1, 1, 1, 1});
    // The second message repeats the first: a version of another program version is refused just
    // like no version at all.
    env.zustand().AktVersion.VersionStand.setzen("11");
    f->einlesenKnopf()->click();
    ASSERT_EQ(env.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(env.dialoge.meldungen[1].text, env.dialoge.meldungen[0].text);

    // A current version of this program version: the user is told that nothing was read.
    env.zustand().AktVersion.VersionStand.setzen("12");
    const std::string auswertung = env.programm.datei("A.TXT");
    DateiSchreiben(auswertung, std::string("Auswertung\r\n"));
    const auto vorher = test::DateiBytes(verzeichnis + "GAMEDATA.REC");
    env.dialoge.dateien.push_back(QString::fromStdString(auswertung));
    QTest::mouseClick(f->dateiKnopf(), Qt::LeftButton);
    EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(auswertung));
    f->einlesenKnopf()->setFocus(Qt::TabFocusReason);
    // Return is sent to the window while Einlesen has the focus; the third message shows that the
    // button acted.
    QTest::keyClick(env.haupt().windowHandle(), Qt::Key_Return);
    ASSERT_EQ(env.dialoge.meldungen.size(), 3u);
    EXPECT_EQ(env.dialoge.meldungen[2].titel, QStringLiteral("Auswertung einlesen"));
    EXPECT_EQ(env.dialoge.meldungen[2].text,
              QString::fromUtf8("Die Auswertung wurde nicht in die Version eingelesen: Das Einlesen von "
                                "Auswertungen gibt es in diesem Programm nicht.\rAn der Version wurde "
                                "nichts geändert."));
    EXPECT_EQ(env.dialoge.meldungen[2].knoepfe, DialogDienst::Knoepfe::Ok);
    EXPECT_EQ(env.dialoge.meldungen[2].symbol, DialogDienst::Symbol::Information);
    EXPECT_EQ(test::DateiBytes(verzeichnis + "GAMEDATA.REC"), vorher);
    // The version folder still holds only GAMEDATA.REC, and the evaluation file keeps its text, so
    // the attempt changed nothing on disk.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(verzeichnis), {}), 1); // GAMEDATA.REC
    EXPECT_EQ(test::DateiText(auswertung), "Auswertung\r\n");
}

// The viewer as a user has it: frame shown and active, a file loaded, focus in the text.
class AuswertungLesenTest : public AuswertungFensterTest {
protected:
    // Set in SetUp after the main window is active, so that keys reach the viewer.
    TaktAuswertungenAnsehenForm* f = nullptr;

    void SetUp() override {
        AuswertungFensterTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&env.haupt()));
        env.haupt().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&env.haupt()));
        f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
        ASSERT_NE(f, nullptr);
    }

    // Each call reuses AUSWERTUNG.TXT, loads it through the file button and puts the focus in the
    // memo; processEvents lets layout and scroll bars settle.
    void laden(const std::string& inhalt) {
        const std::string datei = env.programm.datei("AUSWERTUNG.TXT");
        DateiSchreiben(datei, inhalt);
        env.dialoge.dateien.push_back(QString::fromStdString(datei));
        f->dateiKnopf()->click();
        f->memo()->setFocus();
        QCoreApplication::processEvents();
    }

    // Sends the key to whatever widget holds the focus. An ASSERT in this helper ends only the
    // helper; the test goes on with a failure recorded.
    static void taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mod);
    }

    static void tippen(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Lines "Zeile 1" ... "Zeile n" with the given lines in between.
    static std::string Zeilen(int n, const std::map<int, std::string>& besondere) {
        std::string text;
        for (int i = 1; i <= n; ++i) {
            const auto it = besondere.find(i);
            text += (it != besondere.end() ? it->second : "Zeile " + std::to_string(i)) + "\r\n";
        }
        return text;
    }

    // The vertical scroll bar counts lines, so its value is the top visible line.
    int ersteSichtbareZeile() const { return f->memo()->verticalScrollBar()->value(); }
    bool zeileSichtbar(int zeile) const {
        const int h = f->memo()->fontMetrics().lineSpacing();
        const int erste = ersteSichtbareZeile();
        // The visible lines run from the top one for as many as fit wholly into the viewport
        // height.
        return zeile >= erste && zeile < erste + f->memo()->viewport()->height() / h;
    }
};

TEST_F(AuswertungLesenTest, TextFuerBildschirmleser) {
    laden("Runde 17\r\nFlotte 3 bei Sonne 12\r\n*, Ladung 250\r\nEnde");
    // The "*" line joins the one before, and the leading line break puts "Runde" at offsets 1 to
    // 6.
    const QString text = QString::fromUtf8("\nRunde 17\nFlotte 3 bei Sonne 12, Ladung 250\nEnde");
    ASSERT_EQ(f->memo()->toPlainText(), text);

    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(f->memo());
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::EditableText);
    EXPECT_TRUE(zugang->state().readOnly);
    EXPECT_TRUE(zugang->state().multiLine);
    EXPECT_TRUE(zugang->state().focused);
    EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Auswertung"));
    EXPECT_EQ(zugang->text(QAccessible::Value), text);
    QAccessibleTextInterface* t = zugang->textInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->characterCount(), text.size());
    EXPECT_EQ(t->text(0, t->characterCount()), text);
    EXPECT_EQ(t->text(1, 6), QStringLiteral("Runde"));

    // Lines: the one at an offset, the one before and the one after.
    const int flotte = static_cast<int>(text.indexOf(QStringLiteral("Sonne")));
    int a = -1, e = -1;
    EXPECT_EQ(t->textAtOffset(flotte, QAccessible::LineBoundary, &a, &e),
              QStringLiteral("Flotte 3 bei Sonne 12, Ladung 250\n"));
    EXPECT_EQ(a, text.indexOf(QStringLiteral("Flotte")));
    EXPECT_EQ(t->textBeforeOffset(flotte, QAccessible::LineBoundary, &a, &e), QStringLiteral("Runde 17\n"));
    EXPECT_EQ(t->textAfterOffset(flotte, QAccessible::LineBoundary, &a, &e), QStringLiteral("Ende"));
    EXPECT_EQ(t->textAtOffset(flotte + 2, QAccessible::WordBoundary, &a, &e), QStringLiteral("Sonne"));
    EXPECT_EQ(t->textAtOffset(flotte, QAccessible::CharBoundary, &a, &e), QStringLiteral("S"));

    // Caret and selection, from the keyboard and from the tool.
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(t->cursorPosition(), text.size());
    EXPECT_EQ(t->selectionCount(), 0);
    taste(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(t->selectionCount(), 1);
    t->selection(0, &a, &e);
    EXPECT_EQ(t->text(a, e), QStringLiteral("Ende"));
    // Setting the caret through the interface drops the selection made from the keyboard.
    t->setCursorPosition(flotte);
    EXPECT_EQ(f->memo()->cursorPosition(), flotte);
    EXPECT_FALSE(f->memo()->hatMarkierung());
    t->setSelection(0, flotte, flotte + 5);
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("Sonne"));
    const QRect r = t->characterRect(flotte);
    // A point inside a character's rectangle maps back to that character's offset.
    EXPECT_EQ(t->offsetAtPoint(r.center()), flotte);
}

TEST_F(AuswertungLesenTest, SuchenMitTastatur) {
    laden(Zeilen(400, {{5, "Flotte 7 bei Sonne 3"}, {300, "FLOTTE 8 im Anflug"}, {350, "eine flotte"}}));
    ASSERT_EQ(ersteSichtbareZeile(), 0);
    Suchleiste* leiste = f->suchleiste();
    EXPECT_TRUE(leiste->isHidden());

    // Ctrl+F shows the bar and moves the focus into its field.
    taste(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(leiste->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), leiste->feld());
    EXPECT_EQ(LabelFuer(leiste, leiste->feld())->text(), QStringLiteral("&Suchen:"));
    tippen(QStringLiteral("flotte"));
    taste(Qt::Key_Return);
    // Case is ignored; the match is selected and scrolled into view.
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("Flotte"));
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->markierungAnfang()), 5);
    taste(Qt::Key_Return);
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("FLOTTE"));
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 300);
    EXPECT_TRUE(zeileSichtbar(300));
    taste(Qt::Key_F3);
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 350);
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("flotte"));
    // Past the last match the search goes round to the first.
    taste(Qt::Key_F3);
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 5);
    EXPECT_TRUE(zeileSichtbar(5));
    taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 350);
    taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 300);
    EXPECT_TRUE(leiste->hinweis()->text().isEmpty());

    // No match: said so, the selection stays.
    leiste->feld()->selectAll();
    tippen(QStringLiteral("Raumschiff"));
    taste(Qt::Key_Return);
    EXPECT_EQ(leiste->hinweis()->text(), QStringLiteral("Nicht gefunden"));
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("FLOTTE"));

    // Escape closes the bar and goes back to the text; the window stays open.
    taste(Qt::Key_Escape);
    EXPECT_TRUE(leiste->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f->memo());
    EXPECT_EQ(env.fenster<TaktAuswertungenAnsehenForm>().size(), 1);
    // F3 in the text searches on with the text of the closed bar, round past the end.
    taste(Qt::Key_F, Qt::ControlModifier);
    // Reopening the bar selects the old search text, so typing replaces it.
    EXPECT_EQ(leiste->feld()->selectedText(), QStringLiteral("Raumschiff"));
    tippen(QStringLiteral("zeile 42"));
    taste(Qt::Key_Escape);
    taste(Qt::Key_F3);
    EXPECT_EQ(f->memo()->markierterText(), QStringLiteral("Zeile 42"));
    EXPECT_EQ(f->memo()->zeileVon(f->memo()->cursorPosition()), 42);
    EXPECT_TRUE(zeileSichtbar(42));
}

TEST_F(AuswertungLesenTest, AnfangEndeUndZoom) {
    // Ctrl+End and Ctrl+Home move both caret and view to the last and the first line.
    laden(Zeilen(400, {}));
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f->memo()->cursorPosition(), f->memo()->zeichenAnzahl());
    EXPECT_EQ(ersteSichtbareZeile(), f->memo()->verticalScrollBar()->maximum());
    EXPECT_GT(ersteSichtbareZeile(), 300);
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(f->memo()->cursorPosition(), 0);
    EXPECT_EQ(ersteSichtbareZeile(), 0);
    taste(Qt::Key_Down);
    taste(Qt::Key_Down);
    taste(Qt::Key_Right);
    EXPECT_EQ(f->memo()->cursorPosition(), f->memo()->zeilenAnfang(2) + 1);

    const QFont grund = f->memo()->font();
    // Uses the point size when the font has one, otherwise the pixel size; aktuell reads the same
    // kind of size.
    const qreal groesse = grund.pointSizeF() > 0 ? grund.pointSizeF() : grund.pixelSize();
    const auto aktuell = [&] {
        const QFont s = f->memo()->font();
        return grund.pointSizeF() > 0 ? s.pointSizeF() : s.pixelSize();
    };
    taste(Qt::Key_Plus, Qt::ControlModifier);
    taste(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f->zoom()->stufe(), 2);
    // Two steps up give 10/8 of the base size; 0.6 allows for rounding to whole pixels or points.
    EXPECT_NEAR(aktuell(), groesse * 10 / 8, 0.6);
    EXPECT_EQ(f->memo()->font().family(), grund.family());
    taste(Qt::Key_Minus, Qt::ControlModifier);
    taste(Qt::Key_Minus, Qt::ControlModifier);
    taste(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(f->zoom()->stufe(), -1);
    EXPECT_LT(aktuell(), groesse);
    taste(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(f->zoom()->stufe(), 0);
    // Ctrl+0 goes back to step 0 and to a font equal to the original.
    EXPECT_EQ(f->memo()->font(), grund);
    // The text keeps its place and the scroll bars fit the new size.
    for (int i = 0; i < 40; ++i)
        taste(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f->zoom()->stufe(), Textzoom::kGroesste);
    // 40 steps end at kGroesste. The page step still equals the number of whole lines that fit the
    // viewport at the new line height.
    EXPECT_EQ(f->memo()->verticalScrollBar()->pageStep(),
              f->memo()->viewport()->height() / f->memo()->fontMetrics().lineSpacing());
}

TEST(Auswertungsanzeige, MarkierenUndKopieren) {
    // The display widget on its own, without window or file, so setPlainText shows exactly the
    // given lines.
    Auswertungsanzeige a;
    a.resize(400, 300);
    a.show();
    a.setPlainText(QStringLiteral("erste Zeile\nzweite Zeile\ndritte"));
    ASSERT_EQ(a.zeilenAnzahl(), 3);
    EXPECT_TRUE(a.markierterText().isEmpty());

    // Drag from line 0, column 6 to line 1, column 6.
    const int h = a.fontMetrics().lineSpacing();
    const qreal w = QFontMetricsF(a.font()).horizontalAdvance(QLatin1Char('M'));
    const auto punkt = [&](int spalte, int zeile) {
        // x counts 4 pixels of margin plus whole glyph widths, and y is the middle of the line.
        // Column 6 lies just behind "erste " and just behind "zweite".
        return QPoint(4 + qRound(spalte * w), zeile * h + h / 2);
    };
    QTest::mousePress(a.viewport(), Qt::LeftButton, Qt::NoModifier, punkt(6, 0));
    // A hand-built move event carries the held left button, which the drag needs.
    QMouseEvent bewegung(QEvent::MouseMove, punkt(6, 1), a.viewport()->mapToGlobal(punkt(6, 1)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &bewegung);
    QTest::mouseRelease(a.viewport(), Qt::LeftButton, Qt::NoModifier, punkt(6, 1));
    EXPECT_EQ(a.markierterText(), QStringLiteral("Zeile\nzweite"));
    // Ctrl+C puts the selection on the clipboard unchanged, line break included.
    QTest::keyClick(&a, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Zeile\nzweite"));

    QTest::keyClick(&a, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a.markierterText(), a.toPlainText());

    // New text drops the selection.
    a.setPlainText(QStringLiteral("neu"));
    EXPECT_TRUE(a.markierterText().isEmpty());
}

TEST(Auswertungsanzeige, TabulatorenUndBildlauf) {
    Auswertungsanzeige a;
    a.resize(300, 200);
    a.show();
    a.setPlainText(QStringLiteral("a\tb\n12345678\tc"));
    // Tab stops are every 8 columns: "a" is padded to column 8, and after the 8 characters of
    // "12345678" the tab runs to column 16.
    EXPECT_EQ(a.zeile(0), QStringLiteral("a       b"));
    EXPECT_EQ(a.zeile(1), QStringLiteral("12345678        c"));
    // Two short lines fit the 200-pixel height, so there is nothing to scroll.
    EXPECT_EQ(a.verticalScrollBar()->maximum(), 0);

    QStringList viele;
    for (int i = 0; i < 1000; ++i)
        viele << QString(300, QLatin1Char('x'));
    a.setPlainText(viele.join(QLatin1Char('\n')));
    // 1000 lines of 300 characters overflow the view in both directions.
    EXPECT_GT(a.verticalScrollBar()->maximum(), 900);
    EXPECT_GT(a.horizontalScrollBar()->maximum(), 0);
    a.verticalScrollBar()->setValue(500);
    // New text, here given as Windows-1252 bytes, returns the view to the top.
    a.setWindows1252("eins\ntwo");
    EXPECT_EQ(a.verticalScrollBar()->value(), 0);
    a.clear();
    // Cleared text has no lines, unlike a loaded empty file, which shows the added first line.
    EXPECT_EQ(a.zeilenAnzahl(), 0);
    EXPECT_EQ(a.verticalScrollBar()->maximum(), 0);
}

// The "..." of each evaluation window starts in the folder of the file last chosen in a
// window of its kind.
TEST_F(AuswertungFensterTest, DreiPunkteBeginntImOrdnerDerLetztenDateiJeFensterart) {
    // Folders A and B inside the program folder; only A gets a real file, and the path chosen in B
    // need not exist.
    for (const char* name : {"A", "B"})
        std::filesystem::create_directory(env.programm.datei(name));
    const QString a = QString::fromStdString(env.programm.datei("A"));
    const QString b = QString::fromStdString(env.programm.datei("B"));
    DateiSchreiben(env.programm.datei("A") + "/AUSW.TXT", std::string("Eins\r\n"));
    auto* ansehen = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    auto* einlesen = ausMenue<TaktAuswertungEinlesenForm>("Auswertung einlesen");
    ASSERT_TRUE(ansehen && einlesen);
    env.dialoge.dateien.push_back(a + QStringLiteral("/AUSW.TXT"));
    QTest::mouseClick(ansehen->dateiKnopf(), Qt::LeftButton);
    env.dialoge.dateien.push_back(b + QStringLiteral("/X.TXT"));
    QTest::mouseClick(einlesen->dateiKnopf(), Qt::LeftButton);
    auto* ansehen2 = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    auto* einlesen2 = ausMenue<TaktAuswertungEinlesenForm>("Auswertung einlesen");
    // ansehen2 and einlesen2 find the dialog queue empty, so both dialogs are cancelled and only
    // their start folders are recorded.
    QTest::mouseClick(ansehen2->dateiKnopf(), Qt::LeftButton);
    QTest::mouseClick(einlesen2->dateiKnopf(), Qt::LeftButton);
    // The first two dialogs start with no folder; the next two start in A and in B, each from the
    // last pick in a window of its own kind.
    EXPECT_EQ(env.dialoge.dateiStarts, (QStringList{QString(), QString(), a, b}));
}

} // namespace
