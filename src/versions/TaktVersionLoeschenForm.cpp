#include "versions/TaktVersionLoeschenForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "versions/FormSchliessen.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

TaktVersionLoeschenForm::TaktVersionLoeschenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QString::fromUtf8("Version löschen"));
    auto* aussen = new QVBoxLayout(this);
    m_liste = new QListWidget(this);
    m_liste->setMinimumSize(360, 200);
    aussen->addWidget(m_liste);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_loeschen = new QPushButton(QString::fromUtf8("&Löschen"), this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    knoepfe->addWidget(m_loeschen);
    knoepfe->addWidget(m_abbruch);
    aussen->addLayout(knoepfe);

    connect(m_loeschen, &QPushButton::clicked, this, &TaktVersionLoeschenForm::LoeschenClick);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
    FormCreate();
}

void TaktVersionLoeschenForm::FormCreate() {
    m_liste->clear();
    for (const TVersionSatz& satz : m_haupt.zustand().versionsregister().liste())
        m_liste->addItem(Text(Versionsregister::listenZeile(satz)));
}

void TaktVersionLoeschenForm::LoeschenClick() {
    // Without a selected line nothing is skipped: the registry is rewritten unchanged.
    auto r = m_haupt.zustand().versionsregister().entfernen(m_liste->currentRow());
    if (!r) m_haupt.dialoge().eaFehler(this, r.fehler());
    FormCreate();
}

} // namespace quasaron::ui
