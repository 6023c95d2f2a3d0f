// Window tests of the evaluation viewer and the evaluation import, opened from the menu.

#include "evaluations/TaktAuswertungEinlesenForm.h"
#include "evaluations/TaktAuswertungenAnsehenForm.h"
#include "support/Fensterumgebung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
    EXPECT_EQ(f->memo()->document()->blockCount(), 3);
    EXPECT_TRUE(env.dialoge.meldungen.empty());

    // Cancelling the dialog changes and loads nothing.
    f->dateiKnopf()->click();
    EXPECT_EQ(f->dateiFeld()->text(), QString::fromStdString(datei));
    EXPECT_EQ(f->memo()->document()->blockCount(), 3);
}

TEST_F(AuswertungFensterTest, LeereUndFehlendeDateien) {
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    const std::string leer = env.programm.datei("LEER.TXT");
    DateiSchreiben(leer, std::string());
    env.dialoge.dateien.push_back(QString::fromStdString(leer));
    f->dateiKnopf()->click();
    EXPECT_EQ(f->memo()->document()->blockCount(), 2); // two empty lines
    EXPECT_EQ(f->memo()->toPlainText(), QStringLiteral("\n"));

    // A file that cannot be opened empties the memo and says nothing.
    env.dialoge.dateien.push_back(QString::fromStdString(env.programm.datei("GIBTESNICHT.TXT")));
    f->dateiKnopf()->click();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    EXPECT_TRUE(env.dialoge.meldungen.empty());
}

TEST_F(AuswertungFensterTest, LesefehlerWirdGemeldet) {
    // A directory opens but cannot be read.
    auto* f = ausMenue<TaktAuswertungenAnsehenForm>("Auswertung anzeigen");
    ASSERT_NE(f, nullptr);
    env.dialoge.dateien.push_back(QString::fromStdString(env.programm.mitTrenner()));
    f->dateiKnopf()->click();
    EXPECT_TRUE(f->memo()->toPlainText().isEmpty());
    ASSERT_EQ(env.dialoge.meldungen.size(), 1u);
    EXPECT_EQ(env.dialoge.meldungen[0].titel, QStringLiteral("Ein-/Ausgabefehler"));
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

} // namespace
