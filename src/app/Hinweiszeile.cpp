#include "app/Hinweiszeile.h"

#include <QFontMetrics>

namespace quasaron::ui {

Hinweiszeile::Hinweiszeile(QWidget* eltern) : QLabel(eltern) {
    setObjectName(QStringLiteral("hinweis"));
    // As wide as the window gives, one line high whether or not it says something.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumHeight(fontMetrics().height());
    setTextFormat(Qt::PlainText);
}

void Hinweiszeile::setzen(const QString& text) {
    m_text = text;
    setToolTip(text);
    setAccessibleDescription(text);
    kuerzen();
}

void Hinweiszeile::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    kuerzen();
}

void Hinweiszeile::kuerzen() {
    setText(fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace quasaron::ui
