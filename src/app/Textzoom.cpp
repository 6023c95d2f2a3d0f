/*
 * Scales a view's font by zoom steps through shortcuts on its form. Every step is computed from
 * the font the view had at construction, so rounding never builds up.
 */
#include "app/Textzoom.h"

#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quasaron::ui {

Textzoom::Textzoom(QWidget* form, QWidget* ansicht)
    : QObject(form), m_ansicht(ansicht), m_grund(ansicht->font()) {
    const auto kuerzel = [this, form](std::initializer_list<QKeySequence> folgen, void (Textzoom::*tun)()) {
        for (const QKeySequence& folge : folgen) {
            auto* k = new QShortcut(folge, form);
            k->setContext(Qt::WidgetWithChildrenShortcut);
            connect(k, &QShortcut::activated, this, tun);
        }
    };
    // Ctrl+= as well: on keyboards where "+" needs Shift.
    kuerzel({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            &Textzoom::groesser);
    kuerzel({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Textzoom::kleiner);
    kuerzel({QKeySequence(Qt::CTRL | Qt::Key_0)}, &Textzoom::zuruecksetzen);
}

void Textzoom::setStufe(int stufe) {
    m_stufe = std::clamp(stufe, kKleinste, kGroesste);
    // Each step adds an eighth, e.g. step 8 gives (8+8)/8 = 2, step −4 gives 0.5 and step 24 gives
    // 4.
    const double faktor = (8.0 + m_stufe) / 8.0;
    QFont f = m_grund;
    // Fonts sized in pixels keep pixel sizes, others point sizes; both are held at 1 or more.
    if (m_grund.pixelSize() > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(m_grund.pixelSize() * faktor))));
    else
        f.setPointSizeF(std::max(1.0, m_grund.pointSizeF() * faktor));
    m_ansicht->setFont(f);
}

} // namespace quasaron::ui
