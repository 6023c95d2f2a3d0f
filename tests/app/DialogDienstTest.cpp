#include "app/DialogDienst.h"
#include "store/Datei.h"
#include "store/Ergebnis.h"
#include "support/TestDialoge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>

namespace quasaron {
namespace {

TEST(DialogDienst, InputOutputErrorShowsTheSystemTextAndTheFile) {
    test::TestDialoge d;
    BinaerDatei datei;
    ASSERT_FALSE(datei.oeffnen("/gibt/es/nicht/KOMET.REC", BinaerDatei::Art::NurLesen));
    d.eaFehler(nullptr, datei.fehler());
    ASSERT_EQ(d.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen[0].titel, "Ein-/Ausgabefehler");
    EXPECT_EQ(d.meldungen[0].knoepfe, ui::DialogDienst::Knoepfe::Ok);
    const QString systemText = QString::fromStdString(SystemFehler("", ENOENT).text);
    EXPECT_FALSE(systemText.isEmpty());
    EXPECT_TRUE(d.meldungen[0].text.startsWith(systemText)) << d.meldungen[0].text.toStdString();
    EXPECT_TRUE(d.meldungen[0].text.endsWith("\r/gibt/es/nicht/KOMET.REC"));
}

// The program's own service shows a real box with German buttons and two lines for a "\r".
TEST(DialogDienst, QtBoxShowsLinesAndGermanButtons) {
    ui::QtDialogDienst dienst;
    QString gezeigt;
    QStringList knoepfe;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                gezeigt = box->text();
                for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
                box->button(QMessageBox::Cancel)->click();
            }
        }
    });
    const auto antwort = dienst.meldung(nullptr, "Versionsprüfung", "Zeile eins\rZeile zwei",
                                        ui::DialogDienst::Knoepfe::OkAbbrechen);
    EXPECT_EQ(antwort, ui::DialogDienst::Antwort::Abbrechen);
    EXPECT_EQ(gezeigt, "Zeile eins\nZeile zwei");
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{"Abbrechen", "OK"}));
}

} // namespace
} // namespace quasaron
