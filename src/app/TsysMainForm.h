#pragma once
// The main window: an MDI frame with the whole menu tree and five status panels.
// It owns the program state and opens every other window as a child.

#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "store/Programmzustand.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace quasaron::ui {

// The program's icon (also installed for the desktop).
QIcon Programmsymbol();

class Tastenregeln;

class TsysMainForm : public QMainWindow, public Formkontext {
    Q_OBJECT

public:
    // Creates a form as a child of the frame; the frame shows it.
    using Formfabrik = std::function<QWidget*(Formkontext&)>;

    static constexpr const char* kTitel = "KRV - Quasaron - Durazaruvuprogramm";
    static constexpr int kPanels = 5;

    // programmDatei: full path of the running program file.
    TsysMainForm(const QString& programmDatei, DialogDienst& dialoge, QWidget* eltern = nullptr);
    ~TsysMainForm() override;

    Programmzustand& zustand() override { return *m_zustand; }
    DialogDienst& dialoge() override { return m_dialoge; }

    // Start-up after the window is shown: a turn file left half rewritten by a killed
    // check is put back (and the user told), then the selection window opens when the
    // registry exists, else the creation window.
    void start();

    // Wires every menu entry that names this form to the factory.
    void formRegistrieren(const QString& formName, Formfabrik fabrik);
    bool formRegistriert(const QString& formName) const { return m_fabriken.contains(formName); }
    // A new window of the named form, opened centred as a child; nullptr when unknown.
    QWidget* formOeffnen(const QString& formName) override;
    // Shows a form as a new, active child window, centred in the frame and no larger
    // than the frame's client area allows; closing removes it. Until the user moves
    // or resizes it, it stays centred when the frame changes its size (the frame is
    // maximised only after the first child opened).
    // The keys in every child follow Tastenregeln.
    QMdiSubWindow* kindOeffnen(QWidget* form);

    // The top-level menus "Daten", "Berichte", "Karte", "Kalkulation", "Berechnungen".
    void datenMenuesAktivieren(bool aktiv) override;
    // Panels 0 to 2 name the current version, or show their first texts when there is
    // none (then the data menus are disabled too). Follows every change of the version.
    void versionAnzeigen();
    void statusSetzen(int panel, const QString& text);
    QString statusText(int panel) const;

    // A menu entry by its captions, e.g. {"Daten", "Spielerdaten", "Kontakte"}.
    QAction* aktion(const QStringList& pfad) const;
    QMenu* hauptmenue(const QString& titel) const;
    QMdiArea* mdiBereich() const { return m_mdi; }

signals:
    void programmendeGewaehlt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void menuesAufbauen();
    void statusleisteAufbauen();
    void kindPlatzieren(QMdiSubWindow* fenster);

    DialogDienst& m_dialoge;
    std::unique_ptr<Programmzustand> m_zustand;
    QMdiArea* m_mdi = nullptr;
    QLabel* m_panels[kPanels] = {};
    QHash<QString, Formfabrik> m_fabriken;
    QList<QMenu*> m_datenMenues;
    Tastenregeln* m_tasten = nullptr;
};

} // namespace quasaron::ui
