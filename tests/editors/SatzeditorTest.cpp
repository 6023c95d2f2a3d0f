/*
 * Tests the behaviour shared by the record editors, driven through windows opened from the main
 * menu. Each menu choice opens a new, independent window, and the cancel button or the
 * sub-window's close box destroys only that one. Every input control must be the buddy of a label.
 * The construction editor's player button opens the contacts of the typed player. Read, write and
 * range failures are reported or block the save. Each test gets a fresh environment from the
 * fixture, and its record files go into the directory the fixture returns.
 */
#include "editors/Satzeditor.h"

#include "editors/player/TdatKontakteForm.h"
#include "editors/player/TdatRohLagerAeForm.h"
#include "editors/player/TdatSonstigeDatenAeForm.h"
#include "editors/space/TdatKonstDatAeForm.h"
#include "EditorTestHilfe.h"
#include "store/TKontakteSatz.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron::test {
namespace {

// The loops walk these menu paths; later tests pick them by position, with index 0 opening the
// contacts editor and index 3 the construction editor.
const QStringList kMenues[] = {
    {"Daten", "Spielerdaten", "Kontakte"},
    {"Daten", "Spielerdaten", "Sonstige Daten"},
    {"Daten", "Spielerdaten", "Rohstofflager"},
    {"Daten", "Konstruktionen", "Konstruktionsdaten"},
};

class SatzeditorTest : public ::testing::Test {
protected:
    // Every test works on the version directory this returns; tests write their record fixtures
    // there before opening a window.
    SatzeditorTest() { verzeichnis = umgebung.versionEinrichten(Spielmasse{4, 1, 1, 1, 1, 1, 3}, 17, 2); }
    Fensterumgebung umgebung;
    std::string verzeichnis;
};

TEST_F(SatzeditorTest, EachMenuChoiceOpensAnotherWindowAndClosingOneLeavesTheOther) {
    for (const QStringList& menue : kMenues) {
        auto* a = qobject_cast<ui::Satzeditor*>(MenueOeffnen(umgebung, menue));
        auto* b = qobject_cast<ui::Satzeditor*>(MenueOeffnen(umgebung, menue));
        ASSERT_TRUE(a && b && a != b) << menue.last().toStdString();
        // The cancel caption may or may not carry the mnemonic ampersand, so whichever one Knopf
        // finds is used for both windows.
        const QString abbruch =
            Knopf(a, QStringLiteral("&Abbruch")) ? QStringLiteral("&Abbruch") : QStringLiteral("Abbruch");
        // A QPointer becomes null when its widget is deleted, so the checks below can see
        // destruction without touching freed memory.
        QPointer<ui::Satzeditor> ersterZeiger(a), zweiterZeiger(b);
        a->schluesselfeld(0)->setText(QStringLiteral("1"));
        QTest::mouseClick(Knopf(a, abbruch), Qt::LeftButton);
        // Widgets scheduled with deferred deletion go away only when these events are delivered,
        // so this flush must come before the pointer checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ersterZeiger.isNull());
        ASSERT_FALSE(zweiterZeiger.isNull());
        EXPECT_TRUE(b->isVisibleTo(umgebung.haupt().mdiBereich()) || b->parentWidget() != nullptr);
        // The window's close box works the same way.
        qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(zweiterZeiger.isNull());
    }
    EXPECT_TRUE(umgebung.haupt().mdiBereich()->subWindowList().isEmpty());
}

TEST_F(SatzeditorTest, EveryFieldAndListHasItsLabelAsBuddy) {
    for (const QStringList& menue : kMenues) {
        QWidget* form = MenueOeffnen(umgebung, menue);
        ASSERT_NE(form, nullptr);
        QList<QWidget*> mitLabel;
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy()) mitLabel << l->buddy();
        for (QLineEdit* f : form->findChildren<QLineEdit*>()) {
            // A line edit whose parent is a combo box is the combo's own editor, not a separate
            // field; the combo itself is checked in the next loop.
            if (qobject_cast<QComboBox*>(f->parentWidget())) continue;
            EXPECT_TRUE(mitLabel.contains(f)) << menue.last().toStdString();
        }
        for (QComboBox* c : form->findChildren<QComboBox*>())
            EXPECT_TRUE(mitLabel.contains(c));
    }
}

TEST_F(SatzeditorTest, SpielerdatenOfTheConstructionEditorOpensContactsOfItsPlayer) {
    std::vector<TKontakteSatz> kontakte(4);
    kontakte[3].Vorname.setzen("Vierter");
    DateiSchreiben(verzeichnis + "KONTAKTE.REC", AlsBytes(kontakte));
    auto* konst = qobject_cast<ui::TdatKonstDatAeForm*>(MenueOeffnen(umgebung, kMenues[3]));
    ASSERT_NE(konst, nullptr);
    konst->schluesselfeld(0)->setText(QStringLiteral("4"));
    QTest::mouseClick(Knopf(konst, QStringLiteral("Spielerdaten")), Qt::LeftButton);
    const auto fenster = umgebung.fenster<ui::TdatKontakteForm>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(Textfeld(fenster[0], QStringLiteral("Vorname"))->text(), QStringLiteral("Vierter"));

    // Players 0, 5 and -1 yield no window; the count below confirms no second contacts window
    // appeared.
    for (int spieler : {0, 5, -1})
        EXPECT_EQ(ui::Satzeditor::SpielerdatenOeffnen(umgebung.haupt(), spieler), nullptr);
    EXPECT_EQ(umgebung.fenster<ui::TdatKontakteForm>().size(), 1);
}

TEST_F(SatzeditorTest, FailedWriteOfTheContactsShowsTheSystemError) {
    // A directory with the record's name makes both the read triggered by typing the key and the
    // later write fail with an error naming the file.
    std::filesystem::create_directory(verzeichnis + "KONTAKTE.REC");
    auto* form = qobject_cast<ui::TdatKontakteForm*>(MenueOeffnen(umgebung, kMenues[0]));
    form->schluesselfeld(0)->setText(QStringLiteral("1"));
    // The load that cannot read the record says so.
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.dialoge.meldungen[0].text.contains(QStringLiteral("KONTAKTE.REC")));
    Textfeld(form, QStringLiteral("Ort"))->setText(QStringLiteral("Bonn"));
    // The failed save adds a second message on top of the one from the load.
    EXPECT_FALSE(form->speichern());
    ASSERT_EQ(umgebung.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.dialoge.meldungen[1].titel, QStringLiteral("Ein-/Ausgabefehler"));
    EXPECT_TRUE(umgebung.dialoge.meldungen[1].text.contains(QStringLiteral("KONTAKTE.REC")));
}

TEST_F(SatzeditorTest, NoCountsNoKeyInRange) {
    // The version is set up again with empty counts, so no key value is in range and the save must
    // not create the file.
    umgebung.versionEinrichten(Spielmasse{}, 17, 1);
    auto* form = qobject_cast<ui::Satzeditor*>(MenueOeffnen(umgebung, kMenues[1]));
    EXPECT_FALSE(form->stand().pflichtImBereich);
    EXPECT_FALSE(form->speichern());
    EXPECT_FALSE(std::filesystem::exists(umgebung.zustand().daten().pfad("SONST2.REC")));
}

} // namespace
} // namespace quasaron::test
