#include "app/Tastenregeln.h"

#include "app/UngesicherteEingaben.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace quasaron::ui {

Tastenregeln::Tastenregeln(QMdiArea* bereich, DialogDienst& dialoge, QObject* eltern)
    : QObject(eltern), m_bereich(bereich), m_dialoge(dialoge) {}

bool Tastenregeln::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool ohneUmschalter = (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Push buttons outside dialogs ignore Enter; in the children it presses them.
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && ohneUmschalter &&
        !knopf->autoDefault() && !knopf->isDefault() && knopf->isEnabled() &&
        m_bereich->isAncestorOf(knopf)) {
        knopf->click();
        return true;
    }
    // Alt with a letter that is no mnemonic would type the letter into a text field
    // (Qt's rule on Linux), to be saved unseen with the record: it types nothing.
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    const bool alt = (taste->modifiers() & Qt::AltModifier) && !(taste->modifiers() & Qt::ControlModifier);
    if (feld && alt && !taste->text().isEmpty() && taste->text().at(0).isPrint() &&
        m_bereich->isAncestorOf(feld))
        return true;
    // Escape that no control of the child used (an open list, say) reaches the child
    // window, as it reaches a dialog: it closes the window like its close box.
    auto* fenster = qobject_cast<QMdiSubWindow*>(objekt);
    if (fenster && taste->key() == Qt::Key_Escape && ohneUmschalter && fenster->mdiArea() == m_bereich) {
        auto* eingaben = dynamic_cast<UngesicherteEingaben*>(fenster->widget());
        if (!eingaben || !eingaben->hatUngesicherteEingaben() ||
            VerwerfenBestaetigt(m_dialoge, fenster->widget(), fenster->widget()->windowTitle(),
                                {fenster->widget()->windowTitle()}))
            fenster->close();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace quasaron::ui
