/*
 * Tests the dialog service. It checks the German sentence built from an EaFehler for each action
 * and the same sentence as the command-line message, and which action each BinaerDatei and
 * DateiErsetzen failure reports. It also checks the Qt boxes: line breaks, German buttons, the
 * choice of icon, questions with their own buttons, and centring on the main window. Each Qt test
 * arms a zero-delay QTimer::singleShot before calling meldung or frage. Those calls block, so the
 * timer fires inside the box's own event loop, reads the visible box and then answers it.
 */
#include "app/DialogDienst.h"
#include "store/Datei.h"
#include "store/Ergebnis.h"
#include "support/TempVerzeichnis.h"
#include "support/Fensterumgebung.h"
#include "support/TestDialoge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace quasaron {
namespace {

// A German sentence naming the action and the file, then the system's text.
TEST(DialogDienst, InputOutputErrorNamesTheActionTheFileAndTheSystemText) {
    // TestDialoge collects each message in meldungen instead of showing a window, so title,
    // buttons, symbol and text can be compared directly.
    test::TestDialoge d;
    BinaerDatei datei;
    ASSERT_FALSE(datei.oeffnen("/gibt/es/nicht/KOMET.REC", BinaerDatei::Art::NurLesen));
    d.eaFehler(nullptr, datei.fehler());
    ASSERT_EQ(d.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen[0].titel, "Ein-/Ausgabefehler");
    EXPECT_EQ(d.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::Ok);
    EXPECT_EQ(d.meldungen[0].symbol, ui::DialogDienst::Symbol::Warnung);
    // The expected system text comes from SystemFehler for ENOENT, so the test does not depend on
    // the platform's wording. Checking that it is not empty makes sure the comparison below really
    // includes it.
    const QString systemText = QString::fromStdString(SystemFehler("", ENOENT).text);
    EXPECT_FALSE(systemText.isEmpty());
    EXPECT_EQ(d.meldungen[0].text,
              QString::fromUtf8("Die Datei „/gibt/es/nicht/KOMET.REC“ konnte nicht geöffnet werden.\r") +
                  systemText);
}

TEST(DialogDienst, EveryActionHasItsSentence) {
    using V = EaFehler::Vorgang;
    struct Fall {
        EaFehler fehler;
        const char* erwartet;
    };
    // Besides one verb per action: without an action the general access sentence is used, an empty
    // file name gives "eine Datei" / "Eine Datei", an empty system text drops the "\r" and
    // everything after it, and "%2" in a name stays as it is.
    const Fall faelle[] = {
        {{"/a/B.REC", "Sys", V::Oeffnen}, "Die Datei „/a/B.REC“ konnte nicht geöffnet werden.\rSys"},
        {{"/a/B.REC", "Sys", V::Anlegen}, "Die Datei „/a/B.REC“ konnte nicht angelegt werden.\rSys"},
        {{"/a/B.REC", "Sys", V::Lesen}, "Die Datei „/a/B.REC“ konnte nicht gelesen werden.\rSys"},
        {{"/a/B.REC", "Sys", V::Schreiben}, "Die Datei „/a/B.REC“ konnte nicht geschrieben werden.\rSys"},
        {{"/a/B.REC", "Sys", V::Schliessen}, "Die Datei „/a/B.REC“ konnte nicht geschlossen werden.\rSys"},
        {{"/a/B.REC", "Sys", V::Ersetzen}, "Die Datei „/a/B.REC“ konnte nicht ersetzt werden.\rSys"},
        {{"/a/V/", "Sys", V::VerzeichnisAnlegen},
         "Das Verzeichnis „/a/V/“ konnte nicht angelegt werden.\rSys"},
        {{"/a/B.REC", "Sys"}, "Beim Zugriff auf die Datei „/a/B.REC“ ist ein Fehler aufgetreten.\rSys"},
        {{"", "Sys"}, "Beim Zugriff auf eine Datei ist ein Fehler aufgetreten.\rSys"},
        {{"", "Sys", V::Schreiben}, "Eine Datei konnte nicht geschrieben werden.\rSys"},
        {{"/a/%2.REC", "", V::Lesen}, "Die Datei „/a/%2.REC“ konnte nicht gelesen werden."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ui::DialogDienst::eaFehlerText(f.fehler), QString::fromUtf8(f.erwartet));
        // The command-line tools show the same sentence.
        EXPECT_EQ(f.fehler.meldung(), QString::fromUtf8(f.erwartet).replace('\r', '\n').toStdString() +
                                          (f.fehler.text.empty() ? "\n" : ""));
    }
}

// What each file operation reports as its action.
TEST(DialogDienst, FileOperationsNameTheirAction) {
    test::TempVerzeichnis tmp;
    const std::string verzeichnis = tmp.datei("V");
    // The path now names a directory, so opening it as a file fails. Opening for read/write
    // reports Oeffnen, while Neu reports Anlegen.
    ASSERT_TRUE(VerzeichnisAnlegen(verzeichnis));
    BinaerDatei d;
    EXPECT_FALSE(d.oeffnen(verzeichnis, BinaerDatei::Art::LesenSchreiben));
    EXPECT_EQ(d.fehler().vorgang, EaFehler::Vorgang::Oeffnen);
    EXPECT_FALSE(d.oeffnen(verzeichnis, BinaerDatei::Art::Neu));
    EXPECT_EQ(d.fehler().vorgang, EaFehler::Vorgang::Anlegen);
    const std::string datei = tmp.datei("A.REC");
    ASSERT_TRUE(d.oeffnen(datei, BinaerDatei::Art::Neu));
    char puffer[4] = {};
    // The file was just created and is empty, so reading 4 bytes at offset 0 runs past its end.
    EXPECT_FALSE(d.lesen(0, puffer, sizeof puffer)); // behind the end
    EXPECT_EQ(d.fehler().vorgang, EaFehler::Vorgang::Lesen);
    EXPECT_EQ(d.fehler().datei, datei);
    ASSERT_TRUE(d.schliessen());
    ASSERT_TRUE(d.oeffnen(datei, BinaerDatei::Art::NurLesen));
    // Writing through a read-only handle may fail on the write or only on the close, so both
    // actions are accepted. If schreiben fails, the && skips schliessen.
    EXPECT_FALSE(d.schreiben(0, puffer, sizeof puffer) && d.schliessen());
    EXPECT_TRUE(d.fehler().vorgang == EaFehler::Vorgang::Schreiben ||
                d.fehler().vorgang == EaFehler::Vorgang::Schliessen);
    // FEHLT was never created. Each call runs the replacement again and fails again.
    EXPECT_FALSE(DateiErsetzen(tmp.datei("FEHLT"), datei));
    EXPECT_EQ(DateiErsetzen(tmp.datei("FEHLT"), datei).fehler().vorgang, EaFehler::Vorgang::Ersetzen);
}

// The program's own service shows a real box with German buttons and two lines for a "\r".
TEST(DialogDienst, QtBoxShowsLinesAndGermanButtons) {
    ui::QtDialogDienst dienst;
    QString gezeigt;
    QStringList knoepfe;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    // Clicking Cancel inside the timer makes meldung return Abbrechen.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                gezeigt = box->text();
                for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
                symbol = box->icon();
                box->button(QMessageBox::Cancel)->click();
            }
        }
    });
    const auto antwort = dienst.meldung(nullptr, "Versionsprüfung", "Zeile eins\rZeile zwei",
                                        ui::DialogDienst::Knoepfe::OkAbbrechen);
    EXPECT_EQ(antwort, ui::DialogDienst::Antwort::Abbrechen);
    EXPECT_EQ(gezeigt, "Zeile eins\nZeile zwei");
    // Sorting both lists makes the check independent of the order in which the box lays out its
    // buttons.
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{"Abbrechen", "OK"}));
    EXPECT_EQ(symbol, QMessageBox::Information);
}

// Success is information, a question asks, refusals and errors warn.
TEST(DialogDienst, QtBoxCarriesTheFittingIcon) {
    using S = ui::DialogDienst::Symbol;
    using K = ui::DialogDienst::Knoepfe;
    struct Fall {
        K knoepfe;
        std::optional<S> symbol;
        const char* text;
        QMessageBox::Icon erwartet;
    };
    // In the two OK/Cancel cases without a symbol, the only difference is that one text asks a
    // question. That alone decides between Question and Information.
    const Fall faelle[] = {
        {K::Ok, S::Information, "Daten wurden erfolgreich angelegt", QMessageBox::Information},
        {K::Ok, S::Warnung, "Bitte tragen Sie alle nötigen Daten ein.", QMessageBox::Warning},
        {K::OkAbbrechen, S::Frage, "Sollen die Spieldaten aktualisiert werden?", QMessageBox::Question},
        {K::OkAbbrechen, S::Warnung, "Prüfung nicht möglich.", QMessageBox::Warning},
        // Without a symbol: a question when an OK/Cancel box asks, else information.
        {K::OkAbbrechen, std::nullopt, "Daten wurden erfolgreich geändert.", QMessageBox::Information},
        {K::OkAbbrechen, std::nullopt, "Soll es so sein?", QMessageBox::Question},
        {K::Ok, std::nullopt, "Fertig.", QMessageBox::Information},
    };
    ui::QtDialogDienst dienst;
    for (const Fall& f : faelle) {
        QMessageBox::Icon gezeigt = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    gezeigt = box->icon();
                    // Every case is answered with OK, including the OK/Cancel boxes, so each
                    // meldung call returns and the loop goes on.
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        const QString text = QString::fromUtf8(f.text);
        if (f.symbol)
            dienst.meldung(nullptr, "Titel", text, f.knoepfe, *f.symbol);
        else
            dienst.meldung(nullptr, "Titel", text, f.knoepfe);
        EXPECT_EQ(gezeigt, f.erwartet) << f.text;
    }
}

// A question with buttons of their own: the default takes Enter, Escape gives the cancel button.
TEST(DialogDienst, QtQuestionNamesItsButtonsAndAnswersByKey) {
    // Index 2 ("Abbrechen") is passed to frage twice, as the default and as the cancel button.
    // That is why Return and Escape both answer 2 below.
    const QStringList knoepfe = {"Überschreiben", "Übernehmen", "Abbrechen"};
    struct Fall {
        Qt::Key taste;
        int erwartet;
    };
    for (const Fall& f : {Fall{Qt::Key_Return, 2}, Fall{Qt::Key_Escape, 2}}) {
        ui::QtDialogDienst dienst;
        QStringList gezeigt;
        QString standard;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    for (QAbstractButton* b : box->buttons()) gezeigt << b->text();
                    // With no default button, standard stays empty and the check against
                    // "Abbrechen" fails.
                    standard = box->defaultButton() ? box->defaultButton()->text() : QString();
                    symbol = box->icon();
                    // The key goes straight to the box through sendEvent, so the test does not
                    // need keyboard focus from the window system.
                    QKeyEvent druck(QEvent::KeyPress, f.taste, Qt::NoModifier);
                    QApplication::sendEvent(box, &druck);
                }
            }
        });
        EXPECT_EQ(dienst.frage(nullptr, "Version erstellen", "Frage?", knoepfe, 2, 2), f.erwartet);
        gezeigt.sort();
        QStringList sortiert = knoepfe;
        sortiert.sort();
        EXPECT_EQ(gezeigt, sortiert);
        EXPECT_EQ(standard, "Abbrechen");
        EXPECT_EQ(symbol, QMessageBox::Question);
    }
    // A click on another button gives its index.
    ui::QtDialogDienst dienst;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == "Übernehmen") b->click();
    });
    // The answer is the index of the clicked text in knoepfe ("Übernehmen" is 1), not a
    // QMessageBox code.
    EXPECT_EQ(dienst.frage(nullptr, "Version erstellen", "Frage?", knoepfe, 2, 2), 1);
}

// Boxes open centred on the main window (the window of the form that shows them), not
// where Qt's guess of the frame puts them (40 pixels too high beside a main window whose
// frame it cannot see: under X11 without a window manager, or maximised).
TEST(DialogDienst, QtBoxesOpenCentredOnTheMainWindow) {
    test::Fensterumgebung u;
    // A fixed geometry gives a known frame centre to compare the boxes against.
    u.haupt().setGeometry(120, 80, 520, 420);
    u.haupt().show();
    u.haupt().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&u.haupt()));
    // The box's parent is this form, yet the expected centre is that of the main window.
    QWidget* form = u.haupt().formOeffnen("TaktVersionErstellenForm");
    ASSERT_NE(form, nullptr);
    ui::QtDialogDienst dienst;
    for (int art = 0; art < 2; ++art) {
        QRect gezeigt;
        QTimer::singleShot(0, [&] {
            // The box is modal, so it is found as the active modal widget. reject closes both the
            // message and the question box.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gezeigt = box->frameGeometry();
                box->reject();
            }
        });
        if (art == 0)
            dienst.meldung(form, "Version erstellen", "Daten wurden erfolgreich angelegt",
                           ui::DialogDienst::Knoepfe::Ok);
        else
            dienst.frage(form, "Version erstellen", "Frage?", {"Überschreiben", "Übernehmen", "Abbrechen"}, 2,
                         2);
        // An empty rectangle means no box was caught, and the centre checks would then mean
        // nothing.
        ASSERT_FALSE(gezeigt.isEmpty()) << art;
        const QPoint mitte = u.haupt().frameGeometry().center();
        // A tolerance of one pixel allows for rounding when an odd width or height is halved.
        EXPECT_LE(std::abs(gezeigt.center().x() - mitte.x()), 1) << art << ": " << gezeigt.x();
        EXPECT_LE(std::abs(gezeigt.center().y() - mitte.y()), 1) << art << ": " << gezeigt.y();
    }
}

} // namespace
} // namespace quasaron
