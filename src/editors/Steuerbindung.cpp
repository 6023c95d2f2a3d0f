/*
 * Keeps the controls of an editor in a flat list, each tagged with its field row (-1 for a control
 * that stores nothing), and finds a row's control by a linear search. Values pass between record
 * bytes and Qt strings through Text and Bytes. A mirrored check box is tied to its partner by two
 * toggled connections, each under a signal blocker, so a change to one box sets the other without
 * bouncing back. Clearing and aligning also block signals, so neither of them triggers the mirror.
 */
#include "editors/Steuerbindung.h"

#include "app/Codec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

void Steuerbindung::feld(int zeile, Steuerart art, QWidget* element) {
    m_elemente.push_back({element, zeile, art});
}

void Steuerbindung::anzeige(QWidget* element) {
    m_elemente.push_back({element, -1, Steuerart::Textfeld});
}

// The partner must already be bound to row zeile through feld. element returns the first control
// of that row, or nullptr, and the cast to a check box is not checked. Both connections last only
// as long as kontext.
void Steuerbindung::gegenkasten(QCheckBox* gegen, int zeile, QObject* kontext) {
    auto* partner = static_cast<QCheckBox*>(element(zeile));
    m_elemente.push_back({gegen, -1, Steuerart::Kasten});
    m_gegenkaesten.push_back({gegen, zeile});
    QObject::connect(partner, &QCheckBox::toggled, kontext, [gegen, partner] {
        // Blocking gegen keeps its own toggled connection from firing, which would set the partner
        // a second time.
        const QSignalBlocker sperre(gegen);
        gegen->setChecked(!partner->isChecked());
    });
    QObject::connect(gegen, &QCheckBox::toggled, kontext, [gegen, partner] {
        const QSignalBlocker sperre(partner);
        partner->setChecked(!gegen->isChecked());
    });
}

// When a row has several controls, only the first one bound to it is found.
QWidget* Steuerbindung::element(int zeile) const {
    for (const Element& e : m_elemente)
        if (e.zeile == zeile) return e.element;
    return nullptr;
}

void Steuerbindung::anzeigen(int zeile, const Steuerwert& w) {
    for (const Element& e : m_elemente) {
        if (e.zeile != zeile) continue;
        switch (e.art) {
        case Steuerart::Kasten:
            static_cast<QCheckBox*>(e.element)->setChecked(w.gesetzt);
            break;
        case Steuerart::Liste: {
            auto* liste = static_cast<QComboBox*>(e.element);
            // A stored position past the end of the list shows no selection instead of an item
            // that does not match the stored value.
            liste->setCurrentIndex(w.position < liste->count() ? w.position : -1);
            break;
        }
        case Steuerart::Textliste: {
            auto* liste = static_cast<QComboBox*>(e.element);
            // The stored text is compared without regard to case. When nothing matches, no item is
            // selected and the edit text is emptied.
            const QString gespeichert = Text(w.text).toLower();
            int gefunden = -1;
            for (int i = 0; i < liste->count() && gefunden < 0; ++i)
                if (liste->itemText(i).toLower() == gespeichert) gefunden = i;
            liste->setCurrentIndex(gefunden);
            if (gefunden < 0) liste->clearEditText();
            break;
        }
        case Steuerart::Textfeld: {
            auto* feld = static_cast<QLineEdit*>(e.element);
            feld->setText(Text(w.text));
            feld->setCursorPosition(0); // a long text shows its beginning
            break;
        }
        }
        // Only the first control of the row is shown.
        return;
    }
}

Steuerwert Steuerbindung::wert(int zeile) const {
    Steuerwert w;
    QWidget* e = element(zeile);
    if (auto* kasten = qobject_cast<QCheckBox*>(e)) {
        w.gesetzt = kasten->isChecked();
    } else if (auto* liste = qobject_cast<QComboBox*>(e)) {
        // The position and the text are both read, so each list kind can take the part it stores.
        w.position = liste->currentIndex();
        w.text = Bytes(liste->currentText());
    } else if (auto* feld = qobject_cast<QLineEdit*>(e)) {
        w.text = Bytes(feld->text());
    }
    return w;
}

void Steuerbindung::leeren(QWidget* w) {
    if (auto* feld = qobject_cast<QLineEdit*>(w)) {
        feld->clear();
    } else if (auto* kasten = qobject_cast<QCheckBox*>(w)) {
        // Both boxes of a mirrored pair are cleared.
        const QSignalBlocker sperre(kasten);
        // The blocker keeps the partner from being set to the opposite. The partner is cleared on
        // its own when the element list reaches it.
        kasten->setChecked(false);
    } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
        liste->setCurrentIndex(-1);
        if (liste->isEditable()) liste->clearEditText();
    }
}

void Steuerbindung::gegenkaestenAbgleichen(const std::vector<std::optional<Steuerwert>>& werte) {
    for (const Gegenkasten& g : m_gegenkaesten) {
        // A row whose value is nullopt (not active, or its buffer not loaded) leaves its mirrored
        // box as it is.
        if (!werte.at(static_cast<std::size_t>(g.partner))) continue;
        const QSignalBlocker sperre(g.gegen);
        g.gegen->setChecked(!static_cast<QCheckBox*>(element(g.partner))->isChecked());
    }
}

} // namespace quasaron::ui
