#include "app/TdatSpieldatenForm.h"
#include "support/Fensterumgebung.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace quasaron {
namespace {

TEST(TdatSpieldatenForm, ShowsTheCurrentVersionInElevenDisabledFields) {
    test::Fensterumgebung u;
    const std::string verzeichnis = u.versionEinrichten({8, 3, 10, 8, 20, 10, 50}, 17, 5, "Tarnaker");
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
    for (int i = 0; i < ui::TdatSpieldatenForm::kFelder; ++i) {
        EXPECT_EQ(f->feld(i)->text(), erwartet[i]) << i;
        EXPECT_FALSE(f->feld(i)->isEnabled()) << i;
        const QLabel* label = test::LabelFuer(const_cast<ui::TdatSpieldatenForm*>(f), f->feld(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), labels[i]);
    }
}

TEST(TdatSpieldatenForm, ShowsTheStateAtOpeningAndNegativeNumbers) {
    test::Fensterumgebung u;
    u.versionEinrichten({-1, 0, 0, 0, 0, 0, 0}, -4);
    auto* f = qobject_cast<ui::TdatSpieldatenForm*>(u.haupt().formOeffnen("TdatSpieldatenForm"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->feld(1)->text(), "-4");
    EXPECT_EQ(f->feld(4)->text(), "-1");
    u.zustand().AktSpieldaten.Spieleranzahl = 9;
    EXPECT_EQ(f->feld(4)->text(), "-1");
}

} // namespace
} // namespace quasaron
