/*
 * Builds the MDI main window. The menu bar comes from Menuebaum, and every entry that names a form
 * stays disabled until formRegistrieren wires it to a factory. formOeffnen calls the factory and
 * hands the widget to kindOeffnen, which sizes and centres the child. Dynamic properties on each
 * child remember its natural size and its last placed geometry. A resize filter on the viewport
 * uses them to re-centre children the user has not touched. Status panels and the data menus
 * follow the current version through versionAnzeigen.
 */
#include "app/TsysMainForm.h"

#include "app/Codec.h"
#include "app/Formnamen.h"
#include "app/Menuebaum.h"
#include "app/Tastenregeln.h"
#include "app/UngesicherteEingaben.h"
#include "checker/TaktZugDateiPruefenForm.h"
#include "store/Zahlen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

#include <algorithm>

namespace quasaron::ui {

namespace {

// Names of dynamic properties: the form name on a menu action, and a child's natural size and
// placed geometry.
constexpr const char* kFormEigenschaft = "quasaronForm";
// A child window's own size, and where the frame last put it.
constexpr const char* kGroesseEigenschaft = "quasaronGroesse";
constexpr const char* kPlatzEigenschaft = "quasaronPlatz";

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Recursive: an entry with sub-entries becomes a submenu, built the same way.
void EintraegeAufbauen(QMenu* menue, const std::vector<Menueeintrag>& eintraege, TsysMainForm* haupt) {
    for (const auto& e : eintraege) {
        if (std::string_view(e.text) == "-") {
            menue->addSeparator();
        } else if (!e.unter.empty()) {
            EintraegeAufbauen(menue->addMenu(Utf8(e.text)), e.unter, haupt);
        } else {
            QAction* a = menue->addAction(Utf8(e.text));
            // An entry whose window is not registered stays disabled until it is.
            a->setEnabled(!e.deaktiviert && !e.form);
            if (e.form) a->setProperty(kFormEigenschaft, Utf8(e.form));
            if (e.endeEintrag)
                QObject::connect(a, &QAction::triggered, haupt, &TsysMainForm::programmendeGewaehlt);
        }
    }
}

} // namespace

QIcon Programmsymbol() {
    return QIcon(QStringLiteral(":/quasaron/quasaron.svg"));
}

TsysMainForm::TsysMainForm(const QString& programmDatei, DialogDienst& dialoge, QWidget* eltern)
    : QMainWindow(eltern), m_dialoge(dialoge),
      m_zustand(std::make_unique<Programmzustand>(
          PfadBytes(programmDatei), Programmzustand::Einstellungen::Anlegen,
          PfadBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))) {
    setWindowTitle(Utf8(kTitel));
    // The child windows take the frame's icon.
    setWindowIcon(Programmsymbol());
    resize(800, 516);
    m_mdi = new QMdiArea(this);
    // A child larger than the client area can be scrolled into view.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport filter lets eventFilter see the size changes of the client area.
    m_mdi->viewport()->installEventFilter(this);
    setCentralWidget(m_mdi);
    // Keys in the children.
    m_tasten = new Tastenregeln(m_mdi, m_dialoge, this);
    // The filter is installed on the whole application and removed again in the destructor.
    qApp->installEventFilter(m_tasten);
    menuesAufbauen();
    statusleisteAufbauen();
    statusSetzen(3, QString::fromStdString(m_zustand->versionsText()));
    m_zustand->beiVersionswechsel([this] { versionAnzeigen(); });
    // Program end: at once and without saving; only input not saved yet is asked for.
    connect(this, &TsysMainForm::programmendeGewaehlt, this, [this] {
        QStringList fenster;
        for (QMdiSubWindow* f : m_mdi->subWindowList(QMdiArea::CreationOrder))
            if (auto* e = dynamic_cast<UngesicherteEingaben*>(f->widget()); e && e->hatUngesicherteEingaben())
                fenster << f->widget()->windowTitle();
        if (!fenster.isEmpty() && !VerwerfenBestaetigt(m_dialoge, this, QStringLiteral("Programmende"), fenster))
            return;
        close();
        // quit ends the event loop even when other top-level windows are open.
        QCoreApplication::quit();
    });
}

TsysMainForm::~TsysMainForm() {
    qApp->removeEventFilter(m_tasten);
}

void TsysMainForm::menuesAufbauen() {
    for (const auto& h : Menuebaum()) {
        QMenu* menue = menuBar()->addMenu(Utf8(h.text));
        EintraegeAufbauen(menue, h.eintraege, this);
        if (h.datenMenue) m_datenMenues.append(menue);
    }
    // The data menus start disabled; no version is current yet.
    datenMenuesAktivieren(false);
}

namespace {
constexpr const char* kStatusTexte[TsysMainForm::kPanels] = {"Spiel", "Spieler", "Volk", "Version", ""};
} // namespace

void TsysMainForm::statusleisteAufbauen() {
    const auto& kTexte = kStatusTexte;
    static constexpr int kBreiten[kPanels] = {100, 100, 100, 100, 50};
    for (int i = 0; i < kPanels; ++i) {
        // Panel 4 is drawn by nobody: it stays empty.
        m_panels[i] = new QLabel(this);
        // The panels start with the bare captions; versionAnzeigen puts them back for panels 0 to
        // 2.
        statusSetzen(i, Utf8(kTexte[i]));
        m_panels[i]->setFixedWidth(kBreiten[i]);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        statusBar()->addWidget(m_panels[i]);
    }
}

void TsysMainForm::start() {
    // A turn-file check killed while it rewrote the file in place: the file comes first.
    JournalZurueckspielen(*this, this);
    // An existing registry leads to version selection, a missing one to creating the first
    // version.
    formOeffnen(m_zustand->versionsregister().existiert() ? formname::kVersionAuswaehlen
                                                          : formname::kVersionErstellen);
}

void TsysMainForm::formRegistrieren(const QString& formName, Formfabrik fabrik) {
    // Registering a name again only replaces the factory. The actions already call formOeffnen by
    // name, so they are not connected twice.
    const bool neu = !m_fabriken.contains(formName);
    m_fabriken.insert(formName, std::move(fabrik));
    if (!neu) return;
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->property(kFormEigenschaft).toString() == formName) {
            connect(a, &QAction::triggered, this, [this, formName] { formOeffnen(formName); });
            a->setEnabled(true);
        }
    }
}

QWidget* TsysMainForm::formOeffnen(const QString& formName) {
    const auto it = m_fabriken.constFind(formName);
    if (it == m_fabriken.constEnd()) return nullptr;
    // The factory gets the frame as its Formkontext; a null result opens nothing.
    QWidget* form = (*it)(*this);
    if (form) kindOeffnen(form);
    return form;
}

QMdiSubWindow* TsysMainForm::kindOeffnen(QWidget* form) {
    // Both the form and its sub-window are deleted on close.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* fenster = m_mdi->addSubWindow(form);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->adjustSize();
    // The natural size is kept so that later placements can grow the child back to it.
    fenster->setProperty(kGroesseEigenschaft, fenster->size());
    kindPlatzieren(fenster);
    fenster->show();
    m_mdi->setActiveSubWindow(fenster);
    // A form with no control that can take the focus: the child
    // window takes it, so that its keys reach it.
    if (isActiveWindow() && !fenster->isAncestorOf(QApplication::focusWidget())) fenster->setFocus();
    return fenster;
}

void TsysMainForm::kindPlatzieren(QMdiSubWindow* fenster) {
    const QSize bereich = m_mdi->viewport()->size();
    // Not below the smallest size its layout allows: beyond that the area scrolls.
    const QSize groesse = fenster->property(kGroesseEigenschaft)
                              .toSize()
                              .boundedTo(bereich)
                              .expandedTo(fenster->minimumSizeHint());
    fenster->resize(groesse);
    // Centred; a child larger than the area starts at 0, and the area scrolls.
    fenster->move(std::max(0, (bereich.width() - groesse.width()) / 2),
                  std::max(0, (bereich.height() - groesse.height()) / 2));
    // The geometry is remembered so that eventFilter can tell whether the user moved or resized
    // the child.
    fenster->setProperty(kPlatzEigenschaft, fenster->geometry());
}

bool TsysMainForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize && objekt == m_mdi->viewport()) {
        // Children the user has not moved or resized follow the frame's size.
        for (QMdiSubWindow* fenster : m_mdi->subWindowList()) {
            const QVariant platz = fenster->property(kPlatzEigenschaft);
            const bool normal = !(fenster->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
            // Minimised and maximised children, and children whose geometry differs from the
            // remembered one, stay where they are.
            if (normal && platz.isValid() && platz.toRect() == fenster->geometry()) kindPlatzieren(fenster);
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TsysMainForm::datenMenuesAktivieren(bool aktiv) {
    for (QMenu* m : m_datenMenues)
        m->menuAction()->setEnabled(aktiv);
}

void TsysMainForm::versionAnzeigen() {
    const TVersionSatz& v = m_zustand->AktVersion;
    // An empty directory means no current version.
    if (v.Verzeichnis.laenge() == 0) {
        for (int i = 0; i < 3; ++i)
            statusSetzen(i, Utf8(kStatusTexte[i]));
        datenMenuesAktivieren(false);
        return;
    }
    statusSetzen(0, QStringLiteral("Spiel: ") + QString::fromStdString(ZahlText(v.SpielNr)));
    statusSetzen(1, QStringLiteral("Spieler: ") + QString::fromStdString(ZahlText(v.SpielerNr)));
    // The panel text, "Volk: " included, is cut to its first 26 bytes before conversion.
    statusSetzen(2, Text(("Volk: " + v.Volk.text()).substr(0, 26)));
}

void TsysMainForm::statusSetzen(int panel, const QString& text) {
    // A panel number out of range is ignored.
    if (panel < 0 || panel >= kPanels) return;
    // The panels keep their width; the tooltip shows a text cut there whole.
    m_panels[panel]->setText(text);
    m_panels[panel]->setToolTip(text);
}

QString TsysMainForm::statusText(int panel) const {
    // A panel number out of range gives an empty string.
    return panel >= 0 && panel < kPanels ? m_panels[panel]->text() : QString();
}

QMenu* TsysMainForm::hauptmenue(const QString& titel) const {
    // The title is compared with mnemonic "&" included.
    for (QAction* a : menuBar()->actions())
        if (a->text() == titel) return a->menu();
    return nullptr;
}

QAction* TsysMainForm::aktion(const QStringList& pfad) const {
    if (pfad.isEmpty()) return nullptr;
    QList<QAction*> ebene = menuBar()->actions();
    QAction* gefunden = nullptr;
    // Each caption is looked up in the level below the previous match, and a missing one ends with
    // nullptr.
    for (const QString& teil : pfad) {
        gefunden = nullptr;
        for (QAction* a : ebene) {
            if (!a->isSeparator() && a->text() == teil) {
                gefunden = a;
                break;
            }
        }
        if (!gefunden) return nullptr;
        // A leaf entry leaves an empty level, so a longer path then fails.
        ebene = gefunden->menu() ? gefunden->menu()->actions() : QList<QAction*>{};
    }
    return gefunden;
}

} // namespace quasaron::ui
