#include "evaluations/Auswertungsanzeige.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "store/Windows1252.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quasaron::ui {

namespace {

constexpr int kRand = 4;

bool Vor(const QPoint& a, const QPoint& b) {
    return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
}

} // namespace

Auswertungsanzeige::Auswertungsanzeige(QWidget* eltern) : QAbstractScrollArea(eltern) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

int Auswertungsanzeige::zeilenhoehe() const {
    return std::max(1, fontMetrics().lineSpacing());
}

qreal Auswertungsanzeige::zeichenbreite() const {
    // Fixed pitch: every character advances the same, often by a fraction of a pixel.
    return std::max<qreal>(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')));
}

void Auswertungsanzeige::zeileAnhaengen(QString zeile) {
    // Columns are characters: tabs become spaces up to the next multiple of 8.
    if (zeile.contains(QLatin1Char('\t'))) {
        QString ohne;
        for (QChar c : std::as_const(zeile)) {
            if (c == QLatin1Char('\t'))
                ohne += QString(8 - ohne.size() % 8, QLatin1Char(' '));
            else
                ohne += c;
        }
        zeile = ohne;
    }
    m_laengste = std::max(m_laengste, static_cast<int>(zeile.size()));
    m_zeilen.append(std::move(zeile));
}

void Auswertungsanzeige::neuAnzeigen() {
    m_anker = m_ende = QPoint();
    bildlaufleistenAnpassen();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void Auswertungsanzeige::setPlainText(const QString& text) {
    m_zeilen.clear();
    m_laengste = 0;
    for (const QString& z : text.split(QLatin1Char('\n')))
        zeileAnhaengen(z);
    neuAnzeigen();
}

void Auswertungsanzeige::setWindows1252(std::string_view text) {
    static const auto kZeichen = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] =
                static_cast<char16_t>(Windows1252Zeichen(static_cast<unsigned char>(b)));
        return t;
    }();
    m_zeilen.clear();
    m_laengste = 0;
    m_zeilen.reserve(static_cast<qsizetype>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t pos = 0;
    while (true) {
        const std::size_t ende = std::min(text.find('\n', pos), text.size());
        QString zeile(static_cast<qsizetype>(ende - pos), Qt::Uninitialized);
        QChar* ziel = zeile.data();
        for (std::size_t i = pos; i < ende; ++i)
            *ziel++ = QChar(kZeichen[static_cast<unsigned char>(text[i])]);
        zeileAnhaengen(std::move(zeile));
        if (ende == text.size()) break;
        pos = ende + 1;
    }
    neuAnzeigen();
}

void Auswertungsanzeige::clear() {
    m_zeilen.clear();
    m_laengste = 0;
    m_anker = m_ende = QPoint();
    bildlaufleistenAnpassen();
    viewport()->update();
}

QString Auswertungsanzeige::toPlainText() const {
    return m_zeilen.join(QLatin1Char('\n'));
}

void Auswertungsanzeige::bildlaufleistenAnpassen() {
    const int sichtbar = std::max(1, viewport()->height() / zeilenhoehe());
    verticalScrollBar()->setRange(0, std::max(0, zeilenAnzahl() - sichtbar));
    verticalScrollBar()->setPageStep(sichtbar);
    verticalScrollBar()->setSingleStep(1);
    const int breite = static_cast<int>(std::ceil(m_laengste * zeichenbreite())) + 2 * kRand;
    horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(zeichenbreite())));
}

void Auswertungsanzeige::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    bildlaufleistenAnpassen();
}

void Auswertungsanzeige::changeEvent(QEvent* ereignis) {
    QAbstractScrollArea::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) bildlaufleistenAnpassen();
}

void Auswertungsanzeige::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    const int h = zeilenhoehe();
    const qreal w = zeichenbreite();
    const int x0 = kRand - horizontalScrollBar()->value();
    const int erste = verticalScrollBar()->value();
    const int letzte = std::min(zeilenAnzahl() - 1, erste + viewport()->height() / h + 1);
    const QPoint von = Vor(m_ende, m_anker) ? m_ende : m_anker;
    const QPoint bis = Vor(m_ende, m_anker) ? m_anker : m_ende;
    const QPalette& pal = palette();
    for (int i = erste; i <= letzte; ++i) {
        const int y = (i - erste) * h;
        const QString& z = m_zeilen[i];
        if (hatMarkierung() && i >= von.y() && i <= bis.y()) {
            const int a = i == von.y() ? std::min(von.x(), static_cast<int>(z.size())) : 0;
            // A selection running past the line end includes the line break.
            const int e =
                i == bis.y() ? std::min(bis.x(), static_cast<int>(z.size())) : static_cast<int>(z.size()) + 1;
            if (e > a) p.fillRect(QRectF(x0 + a * w, y, (e - a) * w, h), pal.highlight());
        }
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QPoint(x0, y + fontMetrics().ascent()), z);
        if (hatMarkierung() && i >= von.y() && i <= bis.y()) {
            // Selected characters again in the highlight's text colour.
            const int a = i == von.y() ? std::min(von.x(), static_cast<int>(z.size())) : 0;
            const int e =
                i == bis.y() ? std::min(bis.x(), static_cast<int>(z.size())) : static_cast<int>(z.size());
            if (e > a) {
                p.save();
                p.setClipRect(QRectF(x0 + a * w, y, (e - a) * w, h));
                p.setPen(pal.color(QPalette::HighlightedText));
                p.drawText(QPoint(x0, y + fontMetrics().ascent()), z);
                p.restore();
            }
        }
    }
}

QPoint Auswertungsanzeige::position(const QPoint& imViewport) const {
    if (m_zeilen.isEmpty()) return {};
    const int zeile =
        std::clamp(verticalScrollBar()->value() + imViewport.y() / zeilenhoehe(), 0, zeilenAnzahl() - 1);
    const int x = imViewport.x() - kRand + horizontalScrollBar()->value();
    const int spalte = std::clamp(static_cast<int>(std::floor(x / zeichenbreite() + 0.5)), 0,
                                  static_cast<int>(m_zeilen[zeile].size()));
    return {spalte, zeile};
}

void Auswertungsanzeige::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(ereignis);
    const QPoint p = position(ereignis->position().toPoint());
    m_ende = p;
    if (!(ereignis->modifiers() & Qt::ShiftModifier)) m_anker = p;
    viewport()->update();
}

void Auswertungsanzeige::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!(ereignis->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(ereignis);
    const QPoint im = ereignis->position().toPoint();
    // Dragging beyond the edge scrolls.
    if (im.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (im.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_ende = position(im);
    viewport()->update();
}

void Auswertungsanzeige::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(ereignis);
    // Where the system has a selection clipboard, the marked text goes there.
    QClipboard* ablage = QApplication::clipboard();
    if (hatMarkierung() && ablage->supportsSelection())
        ablage->setText(markierterText(), QClipboard::Selection);
}

void Auswertungsanzeige::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // A double click selects the whole line.
    const QPoint p = position(ereignis->position().toPoint());
    if (m_zeilen.isEmpty()) return;
    m_anker = QPoint(0, p.y());
    m_ende = QPoint(static_cast<int>(m_zeilen[p.y()].size()), p.y());
    viewport()->update();
}

void Auswertungsanzeige::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis == QKeySequence::Copy) {
        kopieren();
    } else if (ereignis == QKeySequence::SelectAll) {
        allesMarkieren();
    } else if (ereignis == QKeySequence::MoveToStartOfDocument) {
        verticalScrollBar()->setValue(0);
    } else if (ereignis == QKeySequence::MoveToEndOfDocument) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(ereignis);
    }
}

void Auswertungsanzeige::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    QAction* kopie = menue.addAction(QStringLiteral("&Kopieren"), this, &Auswertungsanzeige::kopieren);
    kopie->setEnabled(hatMarkierung());
    menue.addAction(QStringLiteral("Alles &markieren"), this, &Auswertungsanzeige::allesMarkieren);
    menue.exec(ereignis->globalPos());
}

void Auswertungsanzeige::allesMarkieren() {
    if (m_zeilen.isEmpty()) return;
    m_anker = QPoint(0, 0);
    m_ende = QPoint(static_cast<int>(m_zeilen.last().size()), zeilenAnzahl() - 1);
    viewport()->update();
}

QString Auswertungsanzeige::markierterText() const {
    if (!hatMarkierung()) return {};
    const QPoint von = Vor(m_ende, m_anker) ? m_ende : m_anker;
    const QPoint bis = Vor(m_ende, m_anker) ? m_anker : m_ende;
    if (von.y() == bis.y()) return m_zeilen[von.y()].mid(von.x(), bis.x() - von.x());
    QString text = m_zeilen[von.y()].mid(von.x());
    for (int i = von.y() + 1; i < bis.y(); ++i)
        text += QLatin1Char('\n') + m_zeilen[i];
    text += QLatin1Char('\n') + m_zeilen[bis.y()].left(bis.x());
    return text;
}

void Auswertungsanzeige::kopieren() const {
    if (hatMarkierung()) QApplication::clipboard()->setText(markierterText());
}

} // namespace quasaron::ui
