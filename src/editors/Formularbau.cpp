/*
 * Builds a Qt form from the top down. The constructor puts a key box first in the form's vertical
 * layout. schluesselElement lays key controls out in that box, or queues them for a layout group.
 * gruppen creates one grid per group, on tab pages when a page name is given, and then places the
 * queued keys, which makes it the only place they are laid out; keys with a group must therefore
 * come before it. steuerelement then adds each row's control to its group's grid, and
 * tabReihenfolgeSetzen chains the focus order at the end. Row counters per group and column, the
 * previous control and the map from control to label are shared by these steps.
 */
#include "editors/Formularbau.h"

#include "editors/Eingabegrenze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace quasaron::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// The key box is added first, so it sits above every group and tab page.
Formularbau::Formularbau(QWidget* form, QVBoxLayout* layout) : m_form(form), m_layout(layout) {
    auto* schluesselGruppe = new QGroupBox(form);
    m_schluesselLayout = new QGridLayout(schluesselGruppe);
    m_layout->addWidget(schluesselGruppe);
}

// Ungrouped keys share row 0, each taking a label column and an element column. Because each key
// adds two widgets, count() gives the next free column: 0 and 1 for the first key, 2 and 3 for the
// second.
QLabel* Formularbau::schluesselElement(QWidget* element, const char* text, int gruppe) {
    auto* beschriftung = new QLabel(Utf8(text), m_form);
    beschriftung->setBuddy(element);
    m_beschriftungen[element] = beschriftung;
    if (gruppe < 0) {
        const int spalte = m_schluesselLayout->count();
        m_schluesselLayout->addWidget(beschriftung, 0, spalte);
        m_schluesselLayout->addWidget(element, 0, spalte + 1);
        m_schluesselgruppe.push_back(element);
    } else {
        m_wartend.push_back({element, beschriftung, gruppe});
        m_gruppenSchluessel.push_back({element, gruppe});
    }
    return beschriftung;
}

// Groups naming the same page share one tab, created on first use. The single tab widget goes
// below the key box. The order of m_gruppenLayouts is the group number that Lage.gruppe refers to.
void Formularbau::gruppen(const std::vector<Gruppe>& gruppen) {
    std::map<std::string, QVBoxLayout*> seitenLayouts;
    for (const Gruppe& g : gruppen) {
        QWidget* ort = m_form;
        QVBoxLayout* ziel = m_layout;
        if (g.seite) {
            if (!m_seiten) {
                m_seiten = new QTabWidget(m_form);
                m_layout->addWidget(m_seiten);
            }
            auto it = seitenLayouts.find(g.seite);
            if (it == seitenLayouts.end()) {
                auto* seite = new QWidget(m_seiten);
                m_seiten->addTab(seite, Utf8(g.seite));
                it = seitenLayouts.emplace(g.seite, new QVBoxLayout(seite)).first;
            }
            ziel = it->second;
            ort = ziel->parentWidget();
        }
        // A titled group gets a framed box, and an untitled one a plain widget.
        QWidget* rahmen = g.titel ? new QGroupBox(Utf8(g.titel), ort) : new QWidget(ort);
        auto* raster = new QGridLayout(rahmen);
        ziel->addWidget(rahmen);
        m_gruppenLayouts.push_back(raster);
        m_gruppeAufSeite.push_back(g.seite != nullptr);
    }
    // The trailing stretch keeps each page's groups at the top instead of spreading them over the
    // page.
    for (auto& [name, layout] : seitenLayouts)
        layout->addStretch();

    // Keys placed in a layout group take its first rows.
    for (const Wartend& w : m_wartend) {
        // Queued keys are reparented into their group's frame. They use the column-0 row counter,
        // so the controls later placed in column 0 go below them.
        QGridLayout* raster = gruppenLayout(w.gruppe);
        w.beschriftung->setParent(raster->parentWidget());
        w.element->setParent(raster->parentWidget());
        int& zeile = m_zeilen[{w.gruppe, 0}];
        raster->addWidget(w.beschriftung, zeile, 0);
        raster->addWidget(w.element, zeile++, 1);
    }
    m_wartend.clear();
}

QWidget* Formularbau::steuerelement(Steuerart art, const char* text, std::span<const char* const> eintraege,
                                    int eingabelaenge, const Lage& lage) {
    QGridLayout* raster = gruppenLayout(lage.gruppe);
    QWidget* ort = raster->parentWidget();
    const bool kasten = art == Steuerart::Kasten;
    QWidget* element = nullptr;
    switch (art) {
    case Steuerart::Kasten:
        element = new QCheckBox(Utf8(text), ort);
        break;
    case Steuerart::Liste:
    case Steuerart::Textliste: {
        auto* l = new QComboBox(ort);
        l->setEditable(art == Steuerart::Textliste);
        // Typed text selects an item or stays text; it never becomes an item.
        l->setInsertPolicy(QComboBox::NoInsert);
        for (const char* e : eintraege)
            l->addItem(Utf8(e));
        element = l;
        break;
    }
    case Steuerart::Textfeld: {
        auto* feld = new QLineEdit(ort);
        if (eingabelaenge > 0) feld->setValidator(new Eingabegrenze(eingabelaenge, feld));
        element = feld;
        break;
    }
    }
    QLabel* beschriftung = nullptr;
    // The first neighbour swaps the previous control's grid cell for a box with a horizontal row.
    // Further neighbours join the same row until a normal row resets m_nebenReihe. A check box
    // carries its own text and gets no separate label.
    if (lage.nebenVorigem && m_voriges) {
        // Beside the previous control: both go into one row of the grid cell.
        if (!m_nebenReihe) {
            auto* box = new QWidget(ort);
            m_nebenReihe = new QHBoxLayout(box);
            m_nebenReihe->setContentsMargins(0, 0, 0, 0);
            raster->replaceWidget(m_voriges, box);
            m_voriges->setParent(box);
            m_nebenReihe->addWidget(m_voriges);
        }
        if (!kasten) {
            beschriftung = new QLabel(Utf8(lage.trenner ? lage.trenner : text), ort);
            beschriftung->setBuddy(element);
            m_nebenReihe->addWidget(beschriftung);
        }
        element->setParent(m_nebenReihe->parentWidget());
        m_nebenReihe->addWidget(element);
    } else {
        m_nebenReihe = nullptr;
        int& zeile = m_zeilen[{lage.gruppe, lage.spalte}];
        // Each layout column spans two grid columns, one for the label and one for the control, so
        // spalte 1 uses grid columns 2 and 3. Headings and check boxes span both.
        const int spalte = 2 * lage.spalte;
        if (lage.ueberschrift) raster->addWidget(new QLabel(Utf8(lage.ueberschrift), ort), zeile++, spalte, 1, 2);
        if (kasten) {
            raster->addWidget(element, zeile++, spalte, 1, 2);
        } else {
            beschriftung = new QLabel(Utf8(text), ort);
            beschriftung->setBuddy(element);
            raster->addWidget(beschriftung, zeile, spalte);
            raster->addWidget(element, zeile++, spalte + 1);
        }
    }
    if (beschriftung) m_beschriftungen[element] = beschriftung;
    m_voriges = element;
    m_elemente.push_back({element, lage.gruppe});
    return element;
}

// Focus order is the ungrouped keys first, then group by group. The page tab bar comes once,
// before the first group on a page, followed by each group's keys and then its controls in
// creation order.
void Formularbau::tabReihenfolgeSetzen() {
    std::vector<QWidget*> reihe = m_schluesselgruppe;
    for (int g = 0; g < static_cast<int>(m_gruppenLayouts.size()); ++g) {
        // The page tabs come before the first page's controls.
        if (m_seiten && m_gruppeAufSeite[static_cast<std::size_t>(g)] &&
            std::find(reihe.begin(), reihe.end(), m_seiten->tabBar()) == reihe.end())
            reihe.push_back(m_seiten->tabBar());
        for (const Platz& k : m_gruppenSchluessel)
            if (k.gruppe == g) reihe.push_back(k.element);
        for (const Platz& e : m_elemente)
            if (e.gruppe == g) reihe.push_back(e.element);
    }
    for (std::size_t i = 1; i < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

// Check boxes and controls placed without a label yield nullptr.
QLabel* Formularbau::beschriftung(const QWidget* element) const {
    const auto it = m_beschriftungen.find(element);
    return it == m_beschriftungen.end() ? nullptr : it->second;
}

} // namespace quasaron::ui
