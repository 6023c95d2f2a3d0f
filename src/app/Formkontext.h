#pragma once
// What a window may use of the frame around it: the program state, the dialogs, other
// windows by their form name, and the data menus. Windows depend on this, not on the
// main window class.

#include "store/Programmzustand.h"

#include <QString>

class QWidget;

namespace quasaron::ui {

class DialogDienst;

class Formkontext {
public:
    virtual Programmzustand& zustand() = 0;
    virtual DialogDienst& dialoge() = 0;
    // A new window of the named form (Formnamen.h), opened as a child; nullptr when unknown.
    virtual QWidget* formOeffnen(const QString& formName) = 0;
    // The top-level menus "Daten", "Berichte", "Karte", "Kalkulation", "Berechnungen".
    virtual void datenMenuesAktivieren(bool aktiv) = 0;

protected:
    ~Formkontext() = default;
};

} // namespace quasaron::ui
