/*
 * Builds a form with a file row, a read button and a cancel button, and connects the three
 * buttons. The file button fills the field from the file chooser. The read button looks only at
 * the shared program state and reports through the dialog service; it never reads the file field.
 * Cancel hands the form to FormSchliessen.
 */
#include "evaluations/TaktAuswertungEinlesenForm.h"

#include "app/Dateiwahl.h"
#include "app/Formnamen.h"
#include "app/FormSchliessen.h"
#include "app/Formzeilen.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

TaktAuswertungEinlesenForm::TaktAuswertungEinlesenForm(Formkontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext) {
    setWindowTitle(QStringLiteral("Auswertung einlesen"));
    auto* aussen = new QVBoxLayout(this);

    // DateizeileAufbauen returns the field, the button and their layout together; the form keeps
    // the first two as members so that the accessors and slots can reach them.
    const Dateizeile oben = DateizeileAufbauen(this, QStringLiteral("Auswertungsdatei"));
    m_dateiFeld = oben.feld;
    m_dateiKnopf = oben.knopf;
    aussen->addLayout(oben.layout);
    // The stretch takes up any extra height, so the button row stays at the bottom when the window
    // grows.
    aussen->addStretch(1);

    m_einlesen = new QPushButton(QStringLiteral("Einlesen"), this);
    // In Qt the ampersand makes A the keyboard mnemonic, so Alt+A triggers cancel.
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    aussen->addLayout(KnopfzeileAufbauen({m_einlesen, m_abbruch}));

    connect(m_dateiKnopf, &QPushButton::clicked, this, &TaktAuswertungEinlesenForm::Button1Click);
    connect(m_einlesen, &QPushButton::clicked, this, &TaktAuswertungEinlesenForm::EinlesenClick);
    // Because the form is passed as the context object, Qt drops this connection when the form is
    // destroyed, so the captured this is never used after that.
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
}

void TaktAuswertungEinlesenForm::Button1Click() {
    // When the chooser yields nothing, the field keeps its previous text.
    if (const auto datei = Dateiwahl(m_kontext, formname::kAuswertungEinlesen).waehlen(this))
        m_dateiFeld->setText(*datei);
}

void TaktAuswertungEinlesenForm::EinlesenClick() {
    // Reading an evaluation into the record files is not done; only the precondition is
    // tested, and the user is told that nothing was read.
    if (m_kontext.zustand().versionBereit()) {
        // With a version ready, only an information message with an Ok button is shown, and the
        // method returns before the warning.
        m_kontext.dialoge().meldung(
            this, QStringLiteral("Auswertung einlesen"),
            QString::fromUtf8("Die Auswertung wurde nicht in die Version eingelesen: "
                              "Das Einlesen von Auswertungen gibt es in diesem Programm "
                              "nicht.\rAn der Version wurde nichts geändert."),
            DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Information);
        return;
    }
    // Without a ready version, a warning offers Ok and Cancel; the button chosen is not used, and
    // neither path changes anything.
    m_kontext.dialoge().meldung(this, QStringLiteral("Auswertung einlesen"),
                              QString::fromUtf8("Einlesen nicht möglich. Wählen sie eine Spielversion aus."),
                              DialogDienst::Knoepfe::OkAbbrechen, DialogDienst::Symbol::Warnung);
}

} // namespace quasaron::ui
