#pragma once
// Builds the controls of a record editor: the key group at the top, the layout groups
// (framed, or on pages), one labelled control per field in its group and column, and
// the Tab order the user sees. It knows nothing of records; the editor tells it what
// control each field wants (its Steuerart) and where it goes (Lage).

#include "records/Feldart.h"

#include <QString>

#include <map>
#include <span>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace quasaron::ui {

// Where a control goes: layout group, column within it, a heading above it; or beside
// the previous control, after a separator text (two values in one row).
struct Lage {
    int gruppe = 0;
    int spalte = 0;
    const char* ueberschrift = nullptr;
    bool nebenVorigem = false;
    const char* trenner = nullptr;
};

// A layout group: page caption (nullptr = no pages) and frame caption (nullptr = no frame).
struct Gruppe {
    const char* seite = nullptr;
    const char* titel = nullptr;
};

class Formularbau {
public:
    // Builds into the form's vertical layout; the key group comes first.
    Formularbau(QWidget* form, QVBoxLayout* layout);

    // A labelled control of the key group (gruppe < 0), or of the top of layout group
    // gruppe once the groups exist.
    QLabel* schluesselElement(QWidget* element, const char* beschriftung, int gruppe);
    // The layout groups, in order; keys placed in a group take its first rows.
    void gruppen(const std::vector<Gruppe>& gruppen);
    // A control of the kind art with its caption, in its place: a text field (at most
    // eingabelaenge characters, 0 = any), a check box, a drop-down list with the items,
    // or one whose text may be typed.
    QWidget* steuerelement(Steuerart art, const char* beschriftung, std::span<const char* const> eintraege,
                           int eingabelaenge, const Lage& lage);
    // The Tab order: the key group, then each layout group (the page tabs before the
    // first page's controls) with its keys before its controls.
    void tabReihenfolgeSetzen();

    QLabel* beschriftung(const QWidget* element) const;
    QGridLayout* gruppenLayout(int gruppe) const { return m_gruppenLayouts.at(static_cast<std::size_t>(gruppe)); }

private:
    struct Platz {
        QWidget* element;
        int gruppe;
    };

    QWidget* m_form;
    QVBoxLayout* m_layout;
    QGridLayout* m_schluesselLayout = nullptr;
    QTabWidget* m_seiten = nullptr;
    std::vector<bool> m_gruppeAufSeite;
    std::vector<QGridLayout*> m_gruppenLayouts;
    std::map<std::pair<int, int>, int> m_zeilen; // next row of (group, column)
    std::vector<QWidget*> m_schluesselgruppe;    // the key group's controls in order
    std::vector<Platz> m_gruppenSchluessel;      // keys placed in layout groups
    struct Wartend {
        QWidget* element;
        QLabel* beschriftung;
        int gruppe;
    };
    std::vector<Wartend> m_wartend;              // keys waiting for their group
    std::vector<Platz> m_elemente;               // the controls of the groups in order
    std::map<const QWidget*, QLabel*> m_beschriftungen;
    QWidget* m_voriges = nullptr;
    QHBoxLayout* m_nebenReihe = nullptr;
};

} // namespace quasaron::ui
