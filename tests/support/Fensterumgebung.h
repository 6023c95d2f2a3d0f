#pragma once
// A real main window over a temporary program directory, with test dialogs.

#include "app/TsysMainForm.h"
#include "support/TempVerzeichnis.h"
#include "support/TestDialoge.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace quasaron::test {

struct Spielmasse {
    int spieler = 0, galaxien = 0, sonnen = 0, planeten = 0, flotten = 0, satelliten = 0, konstruktionen = 0;
};

// The label whose buddy is the field, or nullptr.
inline QLabel* LabelFuer(QWidget* form, const QWidget* feld) {
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() == feld) return l;
    return nullptr;
}

class Fensterumgebung {
public:
    // Builds the main window as the program does (every form registered), without showing it.
    Fensterumgebung();
    ~Fensterumgebung();

    ui::TsysMainForm& haupt() { return *m_haupt; }
    Programmzustand& zustand() { return m_haupt->zustand(); }
    TestDialoge dialoge;
    TempVerzeichnis programm; // holds the program file's directory and SETTINGS

    // Makes a version directory with GAMEDATA.REC and makes it current (AktVersion,
    // AktSpieldaten), as a selection would, without touching menus or status bar.
    std::string versionEinrichten(const Spielmasse& masse, int spielNr = 17, int spielerNr = 5,
                                  const std::string& volk = "Tarnaker");

    // The child windows of the frame that hold a form of type F, oldest first.
    template <typename F>
    QList<F*> fenster() {
        QList<F*> liste;
        for (QMdiSubWindow* s : m_haupt->mdiBereich()->subWindowList(QMdiArea::CreationOrder))
            if (auto* f = qobject_cast<F*>(s->widget())) liste.append(f);
        return liste;
    }

private:
    std::unique_ptr<ui::TsysMainForm> m_haupt;
};

} // namespace quasaron::test
