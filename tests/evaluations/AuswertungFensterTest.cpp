// Window tests of the evaluation viewer and the evaluation import, opened from the menu.

#include "evaluations/Auswertungsanzeige.h"
#include "evaluations/TaktAuswertungEinlesenForm.h"
#include "evaluations/TaktAuswertungenAnsehenForm.h"
#include "support/Fensterumgebung.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontInfo>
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

using namespace quasaron;
using namespace quasaron::ui;
using quasaron::test::DateiSchreiben;
using quasaron::test::Fensterumgebung;

namespace {

class AuswertungFensterTest : public ::testing::Test {
protected:
    Fensterumgebung env;

    void SetUp() override {
        env.haupt().resize(1000, 800);
        env.haupt().show();
    }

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
    EXPECT_TRUE(f->dateiFeld()->text().isEmpty());
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    bool hatLabel = false;
    for (QLabel* l : f->findChildren<QLabel*>())
        hatLabel =
            hatLabel || (l->text() == QStringLiteral("Auswertungsdatei") && l->buddy() == f->dateiFeld());
    EXPECT_TRUE(hatLabel);
    EXPECT_TRUE(QFontInfo(f->memo()->font()).fixedPitch());

    const std::string datei = env.programm.datei("ZUG17.TXT");
    DateiSchreiben(datei, std::string("Runde 17\r\n~~ Seitenvorschub\r\n*, Teil 2\r\n##001\x1b"
                                      "EGr\xf6\xdf"
                                      "e\r\n"));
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
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
}

TEST_F(AuswertungFensterTest, PipesGeraeteUndOrdnerWerdenNichtGeladen) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    const std::string datei = env.programm.datei("A.TXT");
    DateiSchreiben(datei, std::string("Runde 17\r\n"));
    const std::string rohr = env.programm.datei("ROHR");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    // A named pipe without a writer would block the window; a device would never end.
    for (const std::string& pfad : {rohr, std::string("/dev/zero"), env.programm.mitTrenner()}) {
        env.dialoge.dateien.push_back(QString::fromStdString(datei));
        f->dateiKnopf()->click();
        ASSERT_EQ(f->memo()->toPlainText(), QStringLiteral("\nRunde 17"));
        env.dialoge.dateien.push_back(QString::fromStdString(pfad));
        f->dateiKnopf()->click();
        EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(pfad));
        EXPECT_TRUE(f->memo()->toPlainText().isEmpty()) << pfad;
    }
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

TEST_F(AuswertungFensterTest, MemoFolgtDerFenstergroesse) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(rahmen, nullptr);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(env.fenster<TaktAuswertungenAnsehenForm>().isEmpty());
}

TEST_F(AuswertungFensterTest, EinlesenPrueftNurDieVoraussetzung) {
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
    env.versionEinrichten({1, 1, 1, 1, 1, 1, 1});
    env.zustand().AktVersion.VersionStand.setzen("11");
    f->einlesenKnopf()->click();
    EXPECT_EQ(env.dialoge.meldungen.size(), 2u);

    // A current version of this program version: nothing happens.
    env.zustand().AktVersion.VersionStand.setzen("12");
    env.dialoge.dateien.push_back(QString::fromStdString(env.programm.datei("A.TXT")));
    f->dateiKnopf()->click();
    EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(env.programm.datei("A.TXT")));
    f->einlesenKnopf()->click();
    EXPECT_EQ(env.dialoge.meldungen.size(), 2u);
}

TEST(Auswertungsanzeige, MarkierenUndKopieren) {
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
        return QPoint(4 + qRound(spalte * w), zeile * h + h / 2);
    };
    QTest::mousePress(a.viewport(), Qt::LeftButton, Qt::NoModifier, punkt(6, 0));
    QMouseEvent bewegung(QEvent::MouseMove, punkt(6, 1), a.viewport()->mapToGlobal(punkt(6, 1)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &bewegung);
    QTest::mouseRelease(a.viewport(), Qt::LeftButton, Qt::NoModifier, punkt(6, 1));
    EXPECT_EQ(a.markierterText(), QStringLiteral("Zeile\nzweite"));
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
    EXPECT_EQ(a.zeile(0), QStringLiteral("a       b"));
    EXPECT_EQ(a.zeile(1), QStringLiteral("12345678        c"));
    EXPECT_EQ(a.verticalScrollBar()->maximum(), 0);

    QStringList viele;
    for (int i = 0; i < 1000; ++i)
        viele << QString(300, QLatin1Char('x'));
    a.setPlainText(viele.join(QLatin1Char('\n')));
    EXPECT_GT(a.verticalScrollBar()->maximum(), 900);
    EXPECT_GT(a.horizontalScrollBar()->maximum(), 0);
    a.verticalScrollBar()->setValue(500);
    a.setWindows1252("eins\ntwo");
    EXPECT_EQ(a.verticalScrollBar()->value(), 0);
    a.clear();
    EXPECT_EQ(a.zeilenAnzahl(), 0);
    EXPECT_EQ(a.verticalScrollBar()->maximum(), 0);
}

} // namespace
