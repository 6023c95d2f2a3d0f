#include "evaluations/TaktAuswertungEinlesenForm.h"

#include "app/TsysMainForm.h"
#include "app/FormSchliessen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

TaktAuswertungEinlesenForm::TaktAuswertungEinlesenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QStringLiteral("Auswertung einlesen"));
    auto* aussen = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Auswertungsdatei"), this);
    m_dateiFeld = new QLineEdit(this);
    m_dateiFeld->setMinimumWidth(320);
    label->setBuddy(m_dateiFeld);
    m_dateiKnopf = new QPushButton(QStringLiteral("..."), this);
    m_dateiKnopf->setFixedWidth(m_dateiKnopf->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    oben->addWidget(label);
    oben->addWidget(m_dateiFeld, 1);
    oben->addWidget(m_dateiKnopf);
    aussen->addLayout(oben);
    aussen->addStretch(1);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    m_einlesen = new QPushButton(QStringLiteral("Einlesen"), this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    unten->addWidget(m_einlesen);
    unten->addWidget(m_abbruch);
    aussen->addLayout(unten);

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
