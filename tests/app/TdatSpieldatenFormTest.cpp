/*
 * Checks the Spieldaten window, which shows the current version's game data in eleven labelled
 * fields. The window is opened either through the Daten menu of the main frame or directly by its
 * form name, with Fensterumgebung supplying the frame, the program state and a prepared version.
 * The tests cover the values and labels, that the fields can be read and copied but not edited,
 * and that the window keeps the values it had when it opened.
 */
#include "app/TdatSpieldatenForm.h"
#include "support/Fensterumgebung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace quasaron {
namespace {

TEST(TdatSpieldatenForm, ShowsTheCurrentVersionInElevenReadOnlyFields) {
    test::Fensterumgebung u;
    // versionEinrichten takes the seven counts in field order, then the game number, player number
    // and people name, and returns the version directory.
    const std::string verzeichnis = u.versionEinrichten({8, 3, 10, 8, 20, 10, 50}, 17, 5, "Tarnaker");
    // The data menus start disabled; they must be enabled before the Spieldaten entry can open
    // anything.
    u.haupt().datenMenuesAktivieren(true);
    u.haupt().aktion({"Daten", "Spieldaten"})->trigger();

    const auto fenster = u.fenster<ui::TdatSpieldatenForm>();
    ASSERT_EQ(fenster.size(), 1);
    const ui::TdatSpieldatenForm* f = fenster.front();
    EXPECT_EQ(f->windowTitle(), "Spieldaten");
    const QStringList erwartet{
        QString::fromStdString(verzeichnis), "17", "5", "Tarnaker", "8", "3", "10", "8", "20", "10", "50"};
    const QStringList labels{"Verzeichnis",   "Spielnummer",      "Spielernummer",      "Volksname",
                             "Spieleranzahl", "Galaxieanzahl",    "Sonnenanzahl",       "Planetenanzahl",
                             "Flottenanzahl", "Satellitenanzahl", "Konstruktionsanzahl"};
    // kFelder is 11, matching the two lists.
    for (int i = 0; i < ui::TdatSpieldatenForm::kFelder; ++i) {
        EXPECT_EQ(f->feld(i)->text(), erwartet[i]) << i;
        // Fields stay enabled and are only read-only, so their text is not greyed out and can
        // still be selected.
        EXPECT_TRUE(f->feld(i)->isEnabled()) << i;
        EXPECT_TRUE(f->feld(i)->isReadOnly()) << i;
        // LabelFuer takes a non-const form, hence the const_cast; it finds the label whose buddy
        // is the field.
        const QLabel* label = test::LabelFuer(const_cast<ui::TdatSpieldatenForm*>(f), f->feld(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), labels[i]);
    }
}

// As the user has it: the fields read in the normal text colour; the keys select and
// copy a field's text and change nothing.
TEST(TdatSpieldatenForm, FieldsCanBeReadAndCopiedButNotChanged) {
    test::Fensterumgebung u;
    // No game number is passed here; field 1 later reads "17", so that is the default game number.
    const std::string verzeichnis = u.versionEinrichten({8, 3, 10, 8, 20, 10, 50});
    u.haupt().show();
    u.haupt().activateWindow();
    // The key clicks below go to the frame's window, which only hands them on while it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&u.haupt()));
    u.haupt().datenMenuesAktivieren(true);
    u.haupt().aktion({"Daten", "Spieldaten"})->trigger();
    const auto fenster = u.fenster<ui::TdatSpieldatenForm>();
    ASSERT_EQ(fenster.size(), 1);
    ui::TdatSpieldatenForm* f = fenster.front();

    QLineEdit normal;
    for (int i = 0; i < ui::TdatSpieldatenForm::kFelder; ++i) {
        // The text colour is taken from whichever colour group matches the field's state and
        // compared with a plain, editable line edit.
        const QPalette::ColorGroup gruppe = f->feld(i)->isEnabled() ? QPalette::Active : QPalette::Disabled;
        EXPECT_EQ(f->feld(i)->palette().color(gruppe, QPalette::Text),
                  normal.palette().color(QPalette::Active, QPalette::Text))
            << i;
    }
    // On opening, the focus lands on the first field.
    ASSERT_EQ(QApplication::focusWidget(), f->feld(0));
    QWindow* fensterGriff = u.haupt().windowHandle();
    // Ctrl+A selects the directory field and Ctrl+C copies it to the clipboard.
    QTest::keyClick(fensterGriff, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fensterGriff, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(verzeichnis));
    QTest::keyClick(fensterGriff, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->feld(1));
    // Typing "9" and then Backspace leaves the game number at "17", because the read-only field
    // ignores both keys.
    QTest::keyClick(fensterGriff, '9');
    QTest::keyClick(fensterGriff, Qt::Key_Backspace);
    EXPECT_EQ(f->feld(1)->text(), "17");
}

TEST(TdatSpieldatenForm, ShowsTheStateAtOpeningAndNegativeNumbers) {
    test::Fensterumgebung u;
    // Spieleranzahl -1 and game number -4 check that negative values are shown with their sign.
    u.versionEinrichten({-1, 0, 0, 0, 0, 0, 0}, -4);
    // formOeffnen opens the window by its form name without going through the menu.
    auto* f = qobject_cast<ui::TdatSpieldatenForm*>(u.haupt().formOeffnen("TdatSpieldatenForm"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->feld(1)->text(), "-4");
    EXPECT_EQ(f->feld(4)->text(), "-1");
    // Changing the state after opening does not reach the form; it shows what it read when it
    // opened.
    u.zustand().AktSpieldaten.Spieleranzahl = 9;
    EXPECT_EQ(f->feld(4)->text(), "-1");
}

} // namespace
} // namespace quasaron
