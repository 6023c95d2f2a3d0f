#include "versions/Versionslistenform.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/TsysMainForm.h"
#include "store/Versionsregister.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

Versionslistenform::Versionslistenform(TsysMainForm& haupt, QWidget* eltern, const QString& titel,
                                       const QString& aktion)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(titel);
    auto* aussen = new QVBoxLayout(this);
    m_liste = new QListWidget(this);
    m_liste->setMinimumSize(360, 200);
    aussen->addWidget(m_liste);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_aktion = new QPushButton(aktion, this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    knoepfe->addWidget(m_aktion);
    knoepfe->addWidget(m_abbruch);
    aussen->addLayout(knoepfe);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
    FormCreate();
}

int Versionslistenform::gewaehlteZeile() const {
    const QList<QListWidgetItem*> gewaehlt = m_liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : m_liste->row(gewaehlt.first());
}

void Versionslistenform::FormCreate() {
    m_liste->clear();
    for (const TVersionSatz& satz : m_haupt.zustand().versionsregister().liste())
        m_liste->addItem(Text(Versionsregister::listenZeile(satz)));
}

} // namespace quasaron::ui
