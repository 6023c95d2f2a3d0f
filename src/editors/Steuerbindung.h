#pragma once
// The controls of an editor in the order they were built, each bound to a field of the
// plan (its row) or storing nothing: shows a field's value in its control, reads the
// control's value back, empties controls. A mirrored check box always shows the
// opposite of its partner.

#include "records/Feldart.h"

#include <QObject>

#include <optional>
#include <vector>

class QCheckBox;
class QWidget;

namespace quasaron::ui {

class Steuerbindung {
public:
    // A control of field row zeile (in the order of the plan's rows).
    void feld(int zeile, Steuerart art, QWidget* element);
    // A control that stores nothing: a text field or a drop-down list.
    void anzeige(QWidget* element);
    // A check box that shows the opposite of the check box of row partner; both follow
    // each other.
    void gegenkasten(QCheckBox* gegen, int partner, QObject* kontext);

    QWidget* element(int zeile) const;
    void anzeigen(int zeile, const Steuerwert& w);
    Steuerwert wert(int zeile) const;
    // Empties the controls of the rows for which betroffen(zeile) is true, and, when
    // alle, the controls that store nothing.
    template <typename F> void leeren(F betroffen, bool alle) {
        for (const Element& e : m_elemente)
            if (e.zeile >= 0 ? betroffen(e.zeile) : alle) leeren(e.element);
    }
    // The mirrored boxes whose partner was just shown (werte: one per row).
    void gegenkaestenAbgleichen(const std::vector<std::optional<Steuerwert>>& werte);

private:
    struct Element {
        QWidget* element;
        int zeile; // -1: stores nothing
        Steuerart art;
    };
    static void leeren(QWidget* element);

    struct Gegenkasten {
        QCheckBox* gegen;
        int partner;
    };
    std::vector<Element> m_elemente;
    std::vector<Gegenkasten> m_gegenkaesten;
};

} // namespace quasaron::ui
