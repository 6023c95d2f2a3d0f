#pragma once

#include <QMdiSubWindow>
#include <QWidget>

namespace quasaron::ui {

// Closes a form and the child window that frames it.
inline void FormSchliessen(QWidget* form) {
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        rahmen->close();
    else
        form->close();
}

} // namespace quasaron::ui
