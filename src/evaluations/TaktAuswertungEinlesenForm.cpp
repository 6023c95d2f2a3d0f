#include "evaluations/TaktAuswertungEinlesenForm.h"

#include "app/TsysMainForm.h"
#include "app/FormSchliessen.h"
#include "app/Formzeilen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

TaktAuswertungEinlesenForm::TaktAuswertungEinlesenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QStringLiteral("Auswertung einlesen"));
    auto* aussen = new QVBoxLayout(this);

    const Dateizeile oben = DateizeileAufbauen(this, QStringLiteral("Auswertungsdatei"));
    m_dateiFeld = oben.feld;
    m_dateiKnopf = oben.knopf;
    aussen->addLayout(oben.layout);
    aussen->addStretch(1);

    m_einlesen = new QPushButton(QStringLiteral("Einlesen"), this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    aussen->addLayout(KnopfzeileAufbauen({m_einlesen, m_abbruch}));

    connect(m_dateiKnopf, &QPushButton::clicked, this, &TaktAuswertungEinlesenForm::Button1Click);
    connect(m_einlesen, &QPushButton::clicked, this, &TaktAuswertungEinlesenForm::EinlesenClick);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
}

void TaktAuswertungEinlesenForm::Button1Click() {
    if (const auto datei = m_haupt.dialoge().dateiOeffnen(this)) m_dateiFeld->setText(*datei);
}

void TaktAuswertungEinlesenForm::EinlesenClick() {
    // Reading an evaluation into the record files is not done; only the precondition is tested.
    if (m_haupt.zustand().versionBereit()) return;
    m_haupt.dialoge().meldung(this, QStringLiteral("Auswertung einlesen"),
                              QString::fromUtf8("Einlesen nicht möglich. Wählen sie eine Spielversion aus."),
                              DialogDienst::Knoepfe::OkAbbrechen);
}

} // namespace quasaron::ui
