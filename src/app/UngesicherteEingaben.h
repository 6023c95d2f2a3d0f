#pragma once
// A window whose controls may hold input that is not saved: before Escape or
// "Programmende" throws it away, the user is asked ("Änderungen verwerfen?", default
// "Nein"). The close box and "Abbruch" close without asking.

#include <QStringList>

class QWidget;

namespace quasaron::ui {

class DialogDienst;

class UngesicherteEingaben {
public:
    // The controls differ from what was last loaded or saved.
    virtual bool hatUngesicherteEingaben() const = 0;

protected:
    ~UngesicherteEingaben() = default;
};

// Asks whether the unsaved input of the named windows may be discarded; true for "Ja".
bool VerwerfenBestaetigt(DialogDienst& dialoge, QWidget* eltern, const QString& titel,
                         const QStringList& fenster);

} // namespace quasaron::ui
