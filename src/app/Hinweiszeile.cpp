#include "app/Hinweiszeile.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace quasaron::ui {

namespace {

constexpr int kHoechstensZeilen = 3;

// The sub-window of an MDI child, or nullptr outside one.
QMdiSubWindow* Unterfenster(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* u = qobject_cast<QMdiSubWindow*>(w)) return u;
    return nullptr;
}

} // namespace

Hinweiszeile::Hinweiszeile(QWidget* eltern) : QLabel(eltern) {
    setObjectName(QStringLiteral("hinweis"));
    // As wide as the window gives; the lines are broken here, not by the label.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setFixedHeight(fontMetrics().lineSpacing());
}

void Hinweiszeile::setzen(const QString& text) {
    m_text = text;
    setToolTip(text);
    setAccessibleDescription(text);
    umbrechen();
}

void Hinweiszeile::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    umbrechen();
}

void Hinweiszeile::showEvent(QShowEvent* ereignis) {
    QLabel::showEvent(ereignis);
    umbrechen();
}

void Hinweiszeile::changeEvent(QEvent* ereignis) {
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) umbrechen();
}

void Hinweiszeile::umbrechen() {
    const QFontMetrics fm = fontMetrics();
    const int breite = std::max(1, width());
    QTextLayout satz(m_text, font());
    QStringList zeilen;
    satz.beginLayout();
    for (int i = 0; i < kHoechstensZeilen; ++i) {
        QTextLine zeile = satz.createLine();
        if (!zeile.isValid()) break;
        zeile.setLineWidth(breite);
        // The last line takes the rest, shortened if it does not fit.
        zeilen << (i + 1 == kHoechstensZeilen
                       ? fm.elidedText(m_text.mid(zeile.textStart()), Qt::ElideRight, breite)
                       : m_text.mid(zeile.textStart(), zeile.textLength()).trimmed());
    }
    satz.endLayout();
    setText(zeilen.join(QLatin1Char('\n')));

    // Grow, never shrink: buttons do not jump away from the pointer when the text goes.
    // A hidden window has no width yet; it wraps when it is shown.
    if (!isVisible()) return;
    const int hoehe = static_cast<int>(std::max<qsizetype>(1, zeilen.size())) * fm.lineSpacing();
    if (hoehe <= height()) return;
    setFixedHeight(hoehe);
    QMdiSubWindow* fenster = Unterfenster(parentWidget());
    if (!fenster) return;
    if (QLayout* l = parentWidget()->layout()) l->activate();
    const QSize noetig = fenster->minimumSizeHint();
    if (fenster->height() < noetig.height()) fenster->resize(fenster->width(), noetig.height());
}

} // namespace quasaron::ui
