#include "EditorTestHilfe.h"

#include "editors/Eingabegrenze.h"

#include <QLineEdit>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace quasaron::test {

void NurBereicheGeaendert(const Bytes& vorher, const Bytes& nachher, std::size_t satzgroesse, std::size_t nr,
                          const std::vector<Bereich>& bereiche) {
    ASSERT_EQ(vorher.size(), nachher.size());
    std::vector<std::uint8_t> erlaubt(satzgroesse, 0);
    for (const Bereich& b : bereiche)
        for (std::size_t i = 0; i < b.laenge; ++i)
            erlaubt.at(b.offset + i) |= b.bits;
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        const bool imSatz = i / satzgroesse == nr;
        const std::uint8_t maske = imSatz ? erlaubt[i % satzgroesse] : 0;
        EXPECT_EQ(vorher[i] & ~maske & 0xFF, nachher[i] & ~maske & 0xFF)
            << "Byte " << i % satzgroesse << " von Satz " << i / satzgroesse;
    }
}

QWidget* MenueOeffnen(Fensterumgebung& umgebung, const QStringList& pfad) {
    umgebung.haupt().datenMenuesAktivieren(true);
    QAction* a = umgebung.haupt().aktion(pfad);
    if (!a) return nullptr;
    a->trigger();
    const auto liste = umgebung.haupt().mdiBereich()->subWindowList(QMdiArea::CreationOrder);
    return liste.isEmpty() ? nullptr : liste.last()->widget();
}

void Tippen(QWidget* feld, const QString& text) {
    QTest::keyClicks(feld, text);
}

int EingabeMaximum(const QLineEdit* feld) {
    const auto* grenze = qobject_cast<const ui::Eingabegrenze*>(feld->validator());
    return grenze ? grenze->maximum() : -1;
}

} // namespace quasaron::test
