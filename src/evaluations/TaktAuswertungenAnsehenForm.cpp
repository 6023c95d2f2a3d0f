#include "evaluations/TaktAuswertungenAnsehenForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "evaluations/Auswertungsanzeige.h"
#include "evaluations/Auswertungsdatei.h"
#include "evaluations/Auswertungsreiniger.h"
#include "app/FormSchliessen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace quasaron::ui {

TaktAuswertungenAnsehenForm::TaktAuswertungenAnsehenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QStringLiteral("Auswertungen ansehen"));
    auto* aussen = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Auswertungsdatei"), this);
    m_dateiFeld = new QLineEdit(this);
    label->setBuddy(m_dateiFeld);
    m_dateiKnopf = new QPushButton(QStringLiteral("..."), this);
    m_dateiKnopf->setFixedWidth(m_dateiKnopf->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    oben->addWidget(label);
    oben->addWidget(m_dateiFeld, 1);
    oben->addWidget(m_dateiKnopf);
    aussen->addLayout(oben);

    // Evaluations are laid out for a printer: fixed pitch, no wrapping.
    m_memo = new Auswertungsanzeige(this);
    aussen->addWidget(m_memo, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    unten->addWidget(m_abbruch);
    aussen->addLayout(unten);

    connect(m_dateiKnopf, &QPushButton::clicked, this, &TaktAuswertungenAnsehenForm::Button1Click);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
}

void TaktAuswertungenAnsehenForm::Button1Click() {
    const auto datei = m_haupt.dialoge().dateiOeffnen(this);
    if (!datei) return;
    m_dateiFeld->setText(*datei);
    if (!m_dateiFeld->text().trimmed().isEmpty()) laden();
}

void TaktAuswertungenAnsehenForm::laden() {
    m_memo->clear();
    const auto gelesen = AuswertungLesen(PfadBytes(m_dateiFeld->text().trimmed()));
    if (!gelesen) return; // cannot be opened: nothing is shown
    if (!*gelesen) {
        m_haupt.dialoge().eaFehler(this, gelesen->fehler());
        return;
    }
    m_memo->setWindows1252(Auswertungsreiniger::reinigen(gelesen->wert()));
}

} // namespace quasaron::ui
