/*
 * Builds the shared version-list window: a list with at least 360 × 200 pixels, and below it the
 * action button and "&Abbruch", pushed to the right by the stretch. An event filter on the list
 * turns Enter into a click on the action button. The chosen line comes from the selection.
 * FormCreate fills one line per registry record, so line k stands for record k.
 */
#include "versions/Versionslistenform.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/Formkontext.h"
#include "store/Versionsregister.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

Versionslistenform::Versionslistenform(Formkontext& kontext, QWidget* eltern, const QString& titel,
                                       const QString& aktion)
    : QWidget(eltern), m_kontext(kontext) {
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
    m_liste->installEventFilter(this);
    // Runs last, once m_liste exists. It clears the list before filling it, so calling it again
    // refreshes the lines instead of adding them twice.
    FormCreate();
}

bool Versionslistenform::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == m_liste && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            m_aktion->click();
            // Returning true swallows the key, so the list does not handle Return or Enter itself
            // after the action has run.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

int Versionslistenform::gewaehlteZeile() const {
    const QList<QListWidgetItem*> gewaehlt = m_liste->selectedItems();
    // Takes the row of the first selected item. An empty selection gives -1, even when the list
    // has a current line.
    return gewaehlt.isEmpty() ? -1 : m_liste->row(gewaehlt.first());
}

void Versionslistenform::FormCreate() {
    m_liste->clear();
    for (const TVersionSatz& satz : m_kontext.zustand().versionsregister().liste())
        m_liste->addItem(Text(Versionsregister::listenZeile(satz)));
}

} // namespace quasaron::ui
