/*
 * Drives the TaktZugDateiPruefenForm window through a test environment with scripted dialogs. Each
 * window is opened from the main window's action, and a file is chosen with the "..." button or
 * typed into the file field. The memo, the dialog messages and the turn file on disk are then
 * compared with what the run should give. Dialog answers and file names are queued in env.dialoge
 * before the click that consumes them, and an empty queue acts as a cancelled dialog. Further
 * tests cover layout, keyboard use, recovery from a check killed mid-write, the file-size limit
 * and the remembered folder.
 */
#include "checker/TaktZugDateiPruefenForm.h"

#include "app/Suchleiste.h"

#include "checker/Zugdateipruefung.h"
#include "checker/Zugjournal.h"
#include "Pruefhilfen.h"
#include "store/Datei.h"
#include "store/Windows1252.h"
#include "support/Fensterumgebung.h"
#include "support/Kindprozess.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace quasaron {
namespace {

using test::Fensterumgebung;
using ui::TaktZugDateiPruefenForm;

// Each test gets a fresh environment and a temporary folder for its turn files.
class ZugDateiPruefenFormTest : public ::testing::Test {
protected:
    // Triggers the menu action and returns the newest open checker window, or null when none is
    // open.
    TaktZugDateiPruefenForm* oeffnen() {
        env.haupt().aktion({"Aktionen", "Zugdatei prüfen"})->trigger();
        auto fenster = env.fenster<TaktZugDateiPruefenForm>();
        return fenster.isEmpty() ? nullptr : fenster.back();
    }
    // Sets up a version with the fixed game sizes plus a SYNTAX.DEF in the settings folder that
    // knows AFA, LFG and BLA; tests that skip this get the missing-definition note.
    void versionMitSyntax() {
        env.versionEinrichten(test::Spielmasse{8, 10, 10, 10, 4, 2, 3});
        test::DateiSchreiben(env.zustand().EinstellungsVerzeichnis + "SYNTAX.DEF",
                             test::SyntaxDef({"AFA Projekt", "LFG Flug", "BLA"}));
    }
    // Splits the memo text at line feeds, one entry per line of the run.
    QStringList memo(TaktZugDateiPruefenForm* f) { return f->memo()->toPlainText().split(QChar('\n')); }

    Fensterumgebung env;
    test::TempVerzeichnis ordner;
};

TEST_F(ZugDateiPruefenFormTest, LayoutAndSize) {
    env.haupt().resize(1200, 900);
    env.haupt().show();
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zugdatei prüfen"));
    EXPECT_EQ(f->size(), QSize(696, 480));
    EXPECT_TRUE(f->befehlsdatei()->text().isEmpty());
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    EXPECT_EQ(f->auswahlKnopf()->text(), QStringLiteral("..."));
    EXPECT_EQ(f->abbruchKnopf()->text(), QStringLiteral("&Abbruch"));
    EXPECT_TRUE(f->memo()->font().fixedPitch());
    EXPECT_EQ(f->memo()->font().family(), QStringLiteral("Courier"));
    // One label of the form's own; the find bar has its own label.
    QList<QLabel*> labels;
    // The find bar sits inside the form, so its labels are excluded before counting.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (!f->suchleiste()->isAncestorOf(l)) labels.append(l);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Befehlsdatei"));
    EXPECT_EQ(labels[0]->buddy(), f->befehlsdatei());
    EXPECT_TRUE(f->suchleiste()->isHidden());

    // The memo takes the change of size, the button row moves down.
    const QSize memoVorher = f->memo()->size();
    const int knopfVorher = f->abbruchKnopf()->y();
    // Growing the parent by 100 by 50 must go wholly to the memo and push the button row down by
    // exactly 50.
    f->parentWidget()->resize(f->parentWidget()->size() + QSize(100, 50));
    EXPECT_EQ(f->memo()->size(), memoVorher + QSize(100, 50));
    EXPECT_EQ(f->abbruchKnopf()->y(), knopfVorher + 50);
}

TEST_F(ZugDateiPruefenFormTest, WholeCheckFromTheButtonAccumulatesRuns) {
    versionMitSyntax();
    const std::string zug = ordner.datei("ZUG.TXT");
    // The input has mixed line ends, 10 lowercase letters in afa, bla, lfg and n, a repeated move
    // of fleet 2, and an unknown XYZ with an inner and a trailing double space.
    test::DateiSchreiben(zug, std::string("afa 5\nbla 3,3\nlfg 2,n\r\nLFG 2,S\nXYZ  1  "));
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // The queued name answers the file dialog that the click opens, and the run follows at once.
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);

    EXPECT_EQ(f->befehlsdatei()->text(), QString::fromStdString(zug));
    EXPECT_TRUE(env.dialoge.meldungen.empty());
    const QStringList erwartet = {
        "KRV - Quasaron, Befehlsprüfung ...",
        "",
        "Prüfung auf Kleinschreibung",
        "Es wurden 10 Kleinbuchstaben gefunden",
        "",
        "Prüfung auf Leerzeichen (1)!!",
        "Es wurden 2 Leerzeichen gefunden",
        "",
        "Prüfung auf Leerzeichen (2)!!",
        "Es wurden 1 Leerzeichen gefunden",
        "",
        "Prüfung auf Leerzeichen (3)!!",
        "Es wurden 0 Leerzeichen gefunden",
        "",
        "Prüfung auf Mehrfachbefehle!!",
        "",
        "Prüfung auf unbekannte Befehle!!",
        "XYZ 1",
        "",
        "Prüfe Syntax auf logische Fehler!!",
        "BLA 3,3",
        "",
        "Prüfe Syntax auf mehrfachen LFG-Befehl!!",
        "LFG-Fehler!! Flotte 2!!",
        "LFG-Fehler!! Flotte 2!!",
        "",
        "Prüfe Syntax auf mehrfachen HYF-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen BFA-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen RQE-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen GEN-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen BPL-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen BPL-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen BTA-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen UPS-Befehl!!",
        "Altes Bündnissystem",
        "",
        "Prüfe Syntax auf mehrfachen SP2-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen PTR-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen TRV-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen TRS-Befehl!!",
        "Altes Bündnissystem",
        "",
        "Prüfe Syntax auf mehrfachen KOA-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen EFR-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen RFW-Befehl!!",
        "",
        "Prüfe Syntax auf mehrfachen FKF-Befehl!!",
        "",
        "Prüfe Syntax auf Menge bei UCS-Befehl!!",
        "Altes Bündnissystem",
        "",
        "Prüfe Syntax auf Menge bei TRS-Befehl!!",
        "Altes Bündnissystem",
        "",
        "Anzahl der Befehle { 5 } !!",
        "Prüfung erfolgreich beendet",
    };
    EXPECT_EQ(memo(f), erwartet);
    const auto bytes = test::DateiBytes(zug);
    // The file on disk is rewritten: uppercase, single spaces, no trailing spaces, and every line
    // ending in CR LF.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "AFA 5\r\nBLA 3,3\r\nLFG 2,N\r\nLFG 2,S\r\nXYZ 1\r\n");

    // A second run appends its lines below the first; the file is clean by now.
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    const QStringList beide = memo(f);
    // The clean file gives no space finding in the first pass, so the second and third space
    // passes are missing. That is three lines each, six fewer in all, while the unknown, logical
    // and repetition findings remain.
    ASSERT_EQ(beide.size(), erwartet.size() + erwartet.size() - 6);
    EXPECT_EQ(beide.mid(0, erwartet.size()), erwartet);
    EXPECT_EQ(beide[erwartet.size()], "KRV - Quasaron, Befehlsprüfung ...");
    EXPECT_EQ(beide[erwartet.size() + 3], "Es wurden 0 Kleinbuchstaben gefunden");
}

TEST_F(ZugDateiPruefenFormTest, WithoutAReadyVersionOnlyTheMessage) {
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // Abbrechen answers the refusal message; no file dialog is opened and the memo stays empty.
    env.dialoge.antworten.push_back(ui::DialogDienst::Antwort::Abbrechen);
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Zugdatei prüfen"));
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QStringLiteral("Prüfung nicht möglich. Wählen sie eine Version aus."));
    EXPECT_EQ(env.dialoge.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::OkAbbrechen);
    EXPECT_EQ(env.dialoge.dateiDialoge, 0);
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());

    // A version of another program version is refused as well.
    env.versionEinrichten(test::Spielmasse{8, 10, 10, 10, 4, 2, 3});
    // With stand 11 the version is refused like a missing one: a second message appears and there
    // is still no file dialog.
    env.zustand().AktVersion.VersionStand.setzen("11");
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    EXPECT_EQ(env.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(env.dialoge.dateiDialoge, 0);
}

TEST_F(ZugDateiPruefenFormTest, CancelledDialogKeepsFieldAndMemo) {
    versionMitSyntax();
    const std::string zug = ordner.datei("ZUG.TXT");
    test::DateiSchreiben(zug, std::string("afa 5\r\n"));
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    const QString vorher = f->memo()->toPlainText();
    // The file changes after the first run. The cancelled second dialog must neither check it nor
    // touch the field or the memo, so the file keeps its lowercase.
    test::DateiSchreiben(zug, std::string("afa 6\r\n"));

    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton); // no answer: cancelled
    EXPECT_EQ(env.dialoge.dateiDialoge, 2);
    EXPECT_EQ(f->befehlsdatei()->text(), QString::fromStdString(zug));
    EXPECT_EQ(f->memo()->toPlainText(), vorher);
    const auto bytes = test::DateiBytes(zug);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "afa 6\r\n");
}

TEST_F(ZugDateiPruefenFormTest, MissingSyntaxDefinitionAndUnreadableFile) {
    env.versionEinrichten(test::Spielmasse{8, 10, 10, 10, 4, 2, 3});
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // A name that does not exist yields the unreadable-file run in the memo, 11 lines, rather than
    // a message box.
    env.dialoge.dateien.push_back(QString::fromStdString(ordner.datei("FEHLT.TXT")));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    const QStringList m = memo(f);
    ASSERT_EQ(m.size(), 11);
    EXPECT_EQ(m[2], QStringLiteral(
                        "Die Datei SYNTAX.DEF wurde nicht gefunden. Die logischen Prüfungen können nicht "
                        "korrekt bearbeitet werden."));
    EXPECT_EQ(m[9], QStringLiteral("Anzahl der Befehle { 0 } !!"));
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

#ifdef __linux__
TEST_F(ZugDateiPruefenFormTest, FailedWriteBackShowsTheErrorAndKeepsTheMemo) {
    // /proc/version can be read, but nothing can be created beside it.
    versionMitSyntax();
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // /proc/version is readable, so every check runs; the final replacement then fails and an I/O
    // error message follows.
    env.dialoge.dateien.push_back(QStringLiteral("/proc/version"));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    // Every check ran on the working copy; the replacement at the end failed, so the run
    // has no closing line.
    const QStringList m = memo(f);
    ASSERT_GT(m.size(), 5);
    EXPECT_EQ(m[2], QStringLiteral("Prüfung auf Kleinschreibung"));
    EXPECT_TRUE(m.last().startsWith(QStringLiteral("Anzahl der Befehle {"))) << m.last().toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Prüfung erfolgreich beendet")));
}
#endif

// Findings reach the memo in blocks while the run goes on; the lines are those of the
// run, none split or joined where a block ends.
TEST_F(ZugDateiPruefenFormTest, ManyFindingsReachTheMemoWhole) {
    versionMitSyntax();
    std::string inhalt;
    // 40000 lines with unknown three-letter codes, each listed on its own memo line; the third
    // letter cycles through A to Z.
    for (int i = 1; i <= 40000; ++i)
        inhalt += "XQ" + std::string(1, static_cast<char>('A' + i % 26)) + " " + std::to_string(i) + "\r\n";
    const std::string zug = ordner.datei("ZUG.TXT");
    test::DateiSchreiben(zug, inhalt);
    test::DateiSchreiben(ordner.datei("KOPIE.TXT"), inhalt);
    // The reference run reads a copy, so the file the window checks is left as written.
    const Laufergebnis gesammelt =
        ZugdateiPruefen(ordner.datei("KOPIE.TXT"), env.zustand().EinstellungsVerzeichnis,
                        env.zustand().daten(), env.zustand().AktVersion, env.zustand().AktSpieldaten);
    QStringList erwartet;
    for (const Befund& b : gesammelt.befunde)
        erwartet << QString::fromStdString(Windows1252NachUtf8(MemoZeile(b)));
    // The 300000 characters exceed one block, so at least one block boundary falls inside the
    // listing, and a split or joined line would show in the comparison.
    ASSERT_GT(erwartet.join(QChar(0x0A)).size(), 300000); // more than one block (256 KB)

    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    EXPECT_EQ(memo(f), erwartet);
}

// A check killed while it rewrote a turn file in place (a second link) left its journal:
// the next check, and the program's start, put the file back first and say so.
TEST_F(ZugDateiPruefenFormTest, AJournalOfAKilledCheckIsPutBackAndReported) {
    versionMitSyntax();
    const std::string zug = ordner.datei("ZUG.TXT");
    std::string alt;
    for (int i = 1; i <= 100; ++i)
        alt += "afa " + std::to_string(i) + "\r\n";
    // Writes the old 100 lines and links LINK.TXT to the same file once. A child process then lets
    // ZugdateiErsetzen rewrite the file in place and exits with 42 at its second step, leaving the
    // file torn and the journal behind.
    const auto zerreissen = [&] {
        test::DateiSchreiben(zug, alt);
        if (!std::filesystem::exists(ordner.datei("LINK.TXT")))
            std::filesystem::create_hard_link(zug, ordner.datei("LINK.TXT"));
        return test::ImKindprozess({}, [&] {
            AnOrtHaltepunktSetzen([](int schritt) {
                // _exit ends the child at once, without running exit handlers, as a kill would.
                if (schritt == 2) _exit(42);
            });
            ZugdateiErsetzen(zug, "AFA 1\r\n", env.zustand().EinstellungsVerzeichnis);
            return 0;
        });
    };
    const QString erwartet =
        QString::fromStdString("Eine Prüfung wurde unterbrochen, während sie die Zugdatei „" + zug +
                               "“ neu schrieb.\rDer ursprüngliche Inhalt der "
                               "Zugdatei wurde wiederhergestellt.");

    ASSERT_EQ(zerreissen(), 42);
    // The interrupted rewrite must have changed the file; otherwise the restore would prove
    // nothing.
    ASSERT_NE(test::DateiText(zug), alt);
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton); // the file dialog is cancelled
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Zugdatei prüfen"));
    EXPECT_EQ(env.dialoge.meldungen[0].text, erwartet);
    EXPECT_EQ(env.dialoge.meldungen[0].symbol, ui::DialogDienst::Symbol::Information);
    // The restore writes the old content back into the same file, so the second link sees it as
    // well.
    EXPECT_EQ(test::DateiText(ordner.datei("LINK.TXT")), alt);
    EXPECT_EQ(env.dialoge.dateiDialoge, 1); // restored before the file was chosen

    ASSERT_EQ(zerreissen(), 42);
    // This time the program start does the restore and shows the same message, and the journal in
    // the settings folder is gone afterwards.
    env.haupt().start();
    ASSERT_EQ(env.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(env.dialoge.meldungen[1].text, erwartet);
    EXPECT_EQ(test::DateiText(zug), alt);
    EXPECT_FALSE(DateiExistiert(env.zustand().EinstellungsVerzeichnis + kZugjournal));
}

TEST_F(ZugDateiPruefenFormTest, FindZoomStartAndEndByKeyboard) {
    env.haupt().resize(1000, 800);
    env.haupt().show();
    // Key clicks go to the focus widget, so the main window must be shown and active first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&env.haupt()));
    env.haupt().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&env.haupt()));
    versionMitSyntax();
    // Enough unknown lines to scroll: each is listed in the memo.
    std::string inhalt;
    // 150 unknown lines make the memo taller than its view, so the scroll bar gets a range.
    for (int i = 1; i <= 150; ++i)
        inhalt += "XQ" + std::string(1, static_cast<char>('A' + i % 26)) + " " + std::to_string(i) + "\r\n";
    const std::string zug = ordner.datei("ZUG.TXT");
    test::DateiSchreiben(zug, inhalt);
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    QPlainTextEdit* m = f->memo();
    m->setFocus();
    QCoreApplication::processEvents();
    // Sends each key to whatever has focus, as typing would.
    const auto taste = [](int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mod);
    };
    QScrollBar* senkrecht = m->verticalScrollBar();
    ASSERT_GT(senkrecht->maximum(), 0);

    // Ctrl+End and Ctrl+Home move the caret and the view to the end and the start.
    taste(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(m->textCursor().atEnd());
    EXPECT_EQ(senkrecht->value(), senkrecht->maximum());
    taste(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(m->textCursor().atStart());
    EXPECT_EQ(senkrecht->value(), 0);

    // Find, case ignored; the match is selected and scrolled into view.
    taste(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(f->suchleiste()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->suchleiste()->feld());
    // Typed in lowercase; the match found is the uppercase memo text.
    QTest::keyClicks(f->suchleiste()->feld(), QStringLiteral("xqm 142"));
    taste(Qt::Key_Return);
    EXPECT_EQ(m->textCursor().selectedText(), QStringLiteral("XQM 142"));
    EXPECT_GT(senkrecht->value(), 0);
    EXPECT_TRUE(m->viewport()->rect().contains(m->cursorRect().center()));
    const QString erste = QStringLiteral("XQB 1");
    f->suchleiste()->feld()->setText(erste);
    taste(Qt::Key_F3); // round past the end to the first match: "XQB 1" in line "XQB 1"
    EXPECT_EQ(m->textCursor().selectedText(), erste);
    const int erstePosition = m->textCursor().selectionStart();
    taste(Qt::Key_F3); // "XQB 105"
    EXPECT_GT(m->textCursor().selectionStart(), erstePosition);
    // Shift+F3 searches backwards, back to the first match.
    taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(m->textCursor().selectionStart(), erstePosition);
    f->suchleiste()->feld()->setText(QStringLiteral("gibt es nicht"));
    taste(Qt::Key_Return);
    EXPECT_EQ(f->suchleiste()->hinweis()->text(), QStringLiteral("Nicht gefunden"));
    // A failed search leaves the earlier selection in place.
    EXPECT_EQ(m->textCursor().selectionStart(), erstePosition);
    taste(Qt::Key_Escape);
    EXPECT_TRUE(f->suchleiste()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), m);
    // Escape closes only the find bar, not the window.
    EXPECT_EQ(env.fenster<TaktZugDateiPruefenForm>().size(), 1);

    // Zoom from the default Courier of 8 pixels, and back.
    taste(Qt::Key_Plus, Qt::ControlModifier);
    // Each Ctrl+Plus adds one pixel, 8 to 9 to 10; Ctrl+Minus takes one off and Ctrl+0 returns to
    // 8.
    taste(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(m->font().pixelSize(), 10);
    EXPECT_EQ(m->font().family(), QStringLiteral("Courier"));
    taste(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(m->font().pixelSize(), 9);
    taste(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(m->font().pixelSize(), 8);
    // The text is still read-only.
    const QString vorher = m->toPlainText();
    QTest::keyClicks(m, QStringLiteral("abc"));
    taste(Qt::Key_Delete);
    EXPECT_EQ(m->toPlainText(), vorher);
}

TEST_F(ZugDateiPruefenFormTest, AbbruchClosesOnlyItsOwnWindow) {
    TaktZugDateiPruefenForm* erstes = oeffnen();
    TaktZugDateiPruefenForm* zweites = oeffnen();
    ASSERT_NE(erstes, zweites);
    QTest::mouseClick(erstes->abbruchKnopf(), Qt::LeftButton);
    // The window is deleted later; delivering the pending deletions removes it from the list of
    // open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto offen = env.fenster<TaktZugDateiPruefenForm>();
    ASSERT_EQ(offen.size(), 1);
    EXPECT_EQ(offen[0], zweites);
}

TEST_F(ZugDateiPruefenFormTest, AHugeTurnFileIsRefusedWithAMessageBeforeItIsRead) {
    versionMitSyntax();
    const std::string zug = ordner.datei("RIESIG.TXT");
    test::DateiSchreiben(zug, std::string("afa 5\r\n"));
    // resize_file makes the file 100 MB without writing its bytes; the 104857600 in the message is
    // 100 << 20.
    std::filesystem::resize_file(zug, std::uintmax_t{100} << 20); // sparse
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);

    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(env.dialoge.meldungen[0].text.startsWith(
        QString::fromUtf8("Die Datei „%1“ konnte nicht gelesen werden.").arg(QString::fromStdString(zug))))
        << env.dialoge.meldungen[0].text.toStdString();
    EXPECT_TRUE(env.dialoge.meldungen[0].text.contains(
        QString::fromUtf8("Die Zugdatei ist zu groß: 104857600 Bytes. Geprüft werden Zugdateien bis 4 MB")))
        << env.dialoge.meldungen[0].text.toStdString();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    // The file is refused before it is read and is not rewritten, so its size stays 100 << 20.
    EXPECT_EQ(std::filesystem::file_size(zug), std::uintmax_t{100} << 20);
}

// Enter in the file field checks the typed file, as choosing it with "..." does.
TEST_F(ZugDateiPruefenFormTest, EnterImDateifeldPrueftDieGetippteDatei) {
    versionMitSyntax();
    env.haupt().show();
    env.haupt().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&env.haupt()));
    const std::string gewaehlt = ordner.datei("GEWAEHLT.TXT");
    const std::string getippt = ordner.datei("GETIPPT.TXT");
    test::DateiSchreiben(gewaehlt, std::string("afa 5\nbla 3,3\r\nXYZ  1  "));
    test::DateiSchreiben(getippt, std::string("afa 5\nbla 3,3\r\nXYZ  1  "));
    TaktZugDateiPruefenForm* mitKnopf = oeffnen();
    ASSERT_NE(mitKnopf, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(gewaehlt));
    QTest::mouseClick(mitKnopf->auswahlKnopf(), Qt::LeftButton);
    ASSERT_FALSE(mitKnopf->memo()->toPlainText().isEmpty());

    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    // A new window puts the focus into the file field, so Return reaches that field.
    ASSERT_EQ(QApplication::focusWidget(), f->befehlsdatei());
    QWindow* fenster = env.haupt().windowHandle();
    QTest::keyClick(fenster, Qt::Key_Return); // empty field: nothing
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    QTest::keyClicks(f->befehlsdatei(), QString::fromStdString(getippt));
    QTest::keyClick(fenster, Qt::Key_Return);
    // The typed file gets the same check as the chosen one: the same memo, the same rewritten
    // bytes, and no file dialog beyond the first window's.
    EXPECT_EQ(f->memo()->toPlainText(), mitKnopf->memo()->toPlainText());
    EXPECT_EQ(test::DateiBytes(getippt), test::DateiBytes(gewaehlt)); // rewritten the same way
    EXPECT_EQ(env.dialoge.dateiDialoge, 1);
    EXPECT_TRUE(env.dialoge.meldungen.empty());

    // A mistyped name: the German error report, no run.
    const QString vorher = f->memo()->toPlainText();
    f->befehlsdatei()->clear();
    QTest::keyClicks(f->befehlsdatei(), QString::fromStdString(ordner.datei("FEHLT.TXT")));
    QTest::keyClick(fenster, Qt::Key_Return);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
    // The open error is reported in German with the path, and the memo keeps the earlier run.
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QString::fromUtf8("Die Datei „") + QString::fromStdString(ordner.datei("FEHLT.TXT")) +
                  QString::fromUtf8(
                      "“ konnte nicht geöffnet werden.\rDie Datei oder das Verzeichnis gibt es nicht."));
    EXPECT_EQ(f->memo()->toPlainText(), vorher);
    env.dialoge.meldungen.clear();

    // Without a ready version only the message.
    env.zustand().keineVersion();
    // Once the version is dropped, Return in the field gives the refusal message before any file
    // is opened.
    QTest::keyClick(fenster, Qt::Key_Return);
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].text,
              QStringLiteral("Prüfung nicht möglich. Wählen sie eine Version aus."));
    EXPECT_EQ(f->memo()->toPlainText(), vorher);
}

// "..." starts in the folder of the file last chosen in a checker window; the folder
// is kept in the settings folder.
TEST_F(ZugDateiPruefenFormTest, DreiPunkteBeginntImOrdnerDerLetztenDatei) {
    versionMitSyntax();
    std::filesystem::create_directory(ordner.datei("Zuege"));
    const std::string zug = ordner.datei("Zuege") + "/ZUG.TXT";
    test::DateiSchreiben(zug, std::string("afa 5\r\n"));
    TaktZugDateiPruefenForm* f = oeffnen();
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(zug));
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton);
    QTest::mouseClick(f->auswahlKnopf(), Qt::LeftButton); // cancelled: the folder stays
    TaktZugDateiPruefenForm* g = oeffnen();
    QTest::mouseClick(g->auswahlKnopf(), Qt::LeftButton);
    const QString zuege = QString::fromStdString(ordner.datei("Zuege"));
    // The first dialog starts in no folder. After a file in Zuege was chosen, both the cancelled
    // dialog and the one of the new window g start there.
    EXPECT_EQ(env.dialoge.dateiStarts, (QStringList{QString(), zuege, zuege}));
    const std::string einstellungen =
        test::DateiText(env.zustand().EinstellungsVerzeichnis + "Dateiwahl.ini");
    // The folder is stored under the window's class name in Dateiwahl.ini.
    EXPECT_NE(einstellungen.find("TaktZugDateiPruefenForm=" + ordner.datei("Zuege")), std::string::npos)
        << einstellungen;

    // A folder removed since: the dialog chooses its own.
    std::filesystem::remove_all(ordner.datei("Zuege"));
    // A folder that no longer exists is not passed on, so the dialog gets an empty start.
    QTest::mouseClick(g->auswahlKnopf(), Qt::LeftButton);
    EXPECT_EQ(env.dialoge.dateiStarts.back(), QString());
}

} // namespace
} // namespace quasaron
