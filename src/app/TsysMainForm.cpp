#include "app/TsysMainForm.h"

#include "app/Codec.h"
#include "app/Menuebaum.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace quasaron::ui {

namespace {

constexpr const char* kFormEigenschaft = "quasaronForm";

QString Utf8(const char* text) { return QString::fromUtf8(text); }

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
            if (e.endeEintrag) QObject::connect(a, &QAction::triggered, haupt, &TsysMainForm::programmendeGewaehlt);
        }
    }
}

} // namespace

TsysMainForm::TsysMainForm(const QString& programmDatei, DialogDienst& dialoge, QWidget* eltern)
    : QMainWindow(eltern), m_dialoge(dialoge),
      m_zustand(std::make_unique<Programmzustand>(PfadBytes(programmDatei))) {
    setWindowTitle(Utf8(kTitel));
    resize(800, 516);
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
    menuesAufbauen();
    statusleisteAufbauen();
    statusSetzen(3, QString::fromStdString(m_zustand->versionsText()));
    // Program end: at once, without asking and without saving.
    connect(this, &TsysMainForm::programmendeGewaehlt, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

TsysMainForm::~TsysMainForm() = default;

void TsysMainForm::menuesAufbauen() {
    for (const auto& h : Menuebaum()) {
        QMenu* menue = menuBar()->addMenu(Utf8(h.text));
        EintraegeAufbauen(menue, h.eintraege, this);
        if (h.datenMenue) m_datenMenues.append(menue);
    }
    datenMenuesAktivieren(false);
}

void TsysMainForm::statusleisteAufbauen() {
    static constexpr const char* kTexte[kPanels] = {"Spiel", "Spieler", "Volk", "Version", ""};
    static constexpr int kBreiten[kPanels] = {100, 100, 100, 100, 50};
    for (int i = 0; i < kPanels; ++i) {
        // Panel 4 is drawn by nobody: it stays empty.
        m_panels[i] = new QLabel(Utf8(kTexte[i]), this);
        m_panels[i]->setFixedWidth(kBreiten[i]);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        statusBar()->addWidget(m_panels[i]);
    }
}

void TsysMainForm::start() {
    formOeffnen(m_zustand->versionsregister().existiert() ? QStringLiteral("TaktVersionAuswaehlenForm")
                                                          : QStringLiteral("TaktVersionErstellenForm"));
}

void TsysMainForm::formRegistrieren(const QString& formName, Formfabrik fabrik) {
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
    QWidget* form = (*it)(*this);
    if (form) kindOeffnen(form);
    return form;
}

QMdiSubWindow* TsysMainForm::kindOeffnen(QWidget* form) {
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* fenster = m_mdi->addSubWindow(form);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->adjustSize();
    const QRect bereich = m_mdi->viewport()->rect();
    fenster->move(std::max(0, (bereich.width() - fenster->width()) / 2),
                  std::max(0, (bereich.height() - fenster->height()) / 2));
    fenster->show();
    return fenster;
}

void TsysMainForm::datenMenuesAktivieren(bool aktiv) {
    for (QMenu* m : m_datenMenues) m->menuAction()->setEnabled(aktiv);
}

void TsysMainForm::statusSetzen(int panel, const QString& text) {
    if (panel >= 0 && panel < kPanels) m_panels[panel]->setText(text);
}

QString TsysMainForm::statusText(int panel) const {
    return panel >= 0 && panel < kPanels ? m_panels[panel]->text() : QString();
}

QMenu* TsysMainForm::hauptmenue(const QString& titel) const {
    for (QAction* a : menuBar()->actions())
        if (a->text() == titel) return a->menu();
    return nullptr;
}

QAction* TsysMainForm::aktion(const QStringList& pfad) const {
    if (pfad.isEmpty()) return nullptr;
    QList<QAction*> ebene = menuBar()->actions();
    QAction* gefunden = nullptr;
    for (const QString& teil : pfad) {
        gefunden = nullptr;
        for (QAction* a : ebene) {
            if (!a->isSeparator() && a->text() == teil) {
                gefunden = a;
                break;
            }
        }
        if (!gefunden) return nullptr;
        ebene = gefunden->menu() ? gefunden->menu()->actions() : QList<QAction*>{};
    }
    return gefunden;
}

} // namespace quasaron::ui
