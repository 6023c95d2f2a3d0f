/*
 * Finds an editor's controls the way a user would. Durchlaufen walks the widget tree depth first,
 * taking a stack's pages in page order. Beschriftet picks the n-th check box whose caption
 * matches, or label buddy, that a filter accepts. Textfeld, Liste and Kasten accept every match;
 * Datenfeld skips the key group. MenueOeffnen triggers a menu action and returns the newest MDI
 * window. NurBereicheGeaendert compares file images with one record's allowed bits masked off.
 */
#include "EditorTestHilfe.h"

#include "editors/Eingabegrenze.h"
#include "editors/Satzeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quasaron::test {

// Overlapping ranges combine their bits by OR. With satzgroesse 40 and nr 2, bytes 80..119 use
// erlaubt[i % 40]; every other byte must be equal. .at throws if a range reaches past the record.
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

namespace {

// Every widget below w in the order the user meets them: children in order, the pages
// of a stack in their order (showing a page moves it to the end of the children).
void Durchlaufen(const QWidget* w, std::vector<QWidget*>& alle) {
    std::vector<QWidget*> kinder;
    // Pages come first, in index order, so their place does not depend on which page is currently
    // shown.
    if (const auto* stapel = qobject_cast<const QStackedWidget*>(w)) {
        for (int i = 0; i < stapel->count(); ++i) kinder.push_back(stapel->widget(i));
    }
    // Adds the remaining widget children, skipping pages already listed.
    for (QObject* o : w->children())
        if (auto* k = qobject_cast<QWidget*>(o); k && std::find(kinder.begin(), kinder.end(), k) == kinder.end())
            kinder.push_back(k);
    for (QWidget* k : kinder) {
        alle.push_back(k);
        Durchlaufen(k, alle);
    }
}

// The n-th control with the caption among those that passen(control) accepts: a check
// box that carries it, or the buddy of a label that shows it.
template <typename W, typename F> W* Beschriftet(const QWidget* form, const QString& beschriftung, int n, F passen) {
    std::vector<QWidget*> alle;
    Durchlaufen(form, alle);
    for (QWidget* w : alle) {
        W* gefunden = nullptr;
        // A matching check box or label buddy counts only if it is a W and passes the filter. n
        // counts down over those, so n=1 returns the second.
        if (auto* k = qobject_cast<QCheckBox*>(w); k && k->text() == beschriftung)
            gefunden = qobject_cast<W*>(k);
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == beschriftung)
            gefunden = qobject_cast<W*>(l->buddy());
        if (gefunden && passen(gefunden) && n-- == 0) return gefunden;
    }
    return nullptr;
}

const auto kAlle = [](const QWidget*) { return true; };

} // namespace

QLineEdit* Textfeld(const QWidget* form, const QString& beschriftung, int n) {
    return Beschriftet<QLineEdit>(form, beschriftung, n, kAlle);
}

QComboBox* Liste(const QWidget* form, const QString& beschriftung, int n) {
    return Beschriftet<QComboBox>(form, beschriftung, n, kAlle);
}

QCheckBox* Kasten(const QWidget* form, const QString& beschriftung, int n) {
    return Beschriftet<QCheckBox>(form, beschriftung, n, kAlle);
}

template <typename W> W* Datenfeld(const QWidget* editor, const QString& beschriftung, int n) {
    const auto* e = qobject_cast<const ui::Satzeditor*>(editor);
    // The key group is the parent of the first key control, its line edit or else its drop-down.
    // It is null when the widget is not a Satzeditor or has no keys, and then nothing is excluded.
    const QWidget* schluessel = e && e->schluesselAnzahl() > 0
                                    ? (e->schluesselfeld(0) ? static_cast<QWidget*>(e->schluesselfeld(0))
                                                            : static_cast<QWidget*>(e->schluesselliste(0)))
                                    : nullptr;
    const QWidget* schluesselgruppe = schluessel ? schluessel->parentWidget() : nullptr;
    return Beschriftet<W>(editor, beschriftung, n, [schluesselgruppe](const QWidget* w) {
        return !(schluesselgruppe && schluesselgruppe->isAncestorOf(w));
    });
}

// The template is defined only here, so only these three types link.
template QLineEdit* Datenfeld<QLineEdit>(const QWidget*, const QString&, int);
template QComboBox* Datenfeld<QComboBox>(const QWidget*, const QString&, int);
template QCheckBox* Datenfeld<QCheckBox>(const QWidget*, const QString&, int);

QPushButton* Knopf(const QWidget* form, const QString& text) {
    for (QPushButton* k : form->findChildren<QPushButton*>())
        if (k->text() == text) return k;
    return nullptr;
}

QWidget* MenueOeffnen(Fensterumgebung& umgebung, const QStringList& pfad) {
    // Enabled first, because triggering a disabled QAction does nothing. Returns null for an
    // unknown path or when no window exists.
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
    // Returns -1 when the validator is absent or not an Eingabegrenze.
    const auto* grenze = qobject_cast<const ui::Eingabegrenze*>(feld->validator());
    return grenze ? grenze->maximum() : -1;
}

} // namespace quasaron::test
