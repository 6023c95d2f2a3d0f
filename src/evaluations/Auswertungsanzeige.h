#pragma once
// The memo of the evaluation viewer: a read-only, fixed-pitch text view that keeps
// its lines as a list and paints only the visible ones, so that an evaluation of
// many megabytes is shown as fast as it is read. Lines can be selected and copied.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QStringList>

#include <string_view>

namespace quasaron::ui {

class Auswertungsanzeige : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Auswertungsanzeige(QWidget* eltern = nullptr);

    // Lines separated by "\n".
    void setPlainText(const QString& text);
    // The same from Windows-1252 bytes, without a copy of the whole text.
    void setWindows1252(std::string_view text);
    QString toPlainText() const;
    void clear();
    // An empty view has no line; an empty text has one empty line.
    int zeilenAnzahl() const { return static_cast<int>(m_zeilen.size()); }
    const QString& zeile(int i) const { return m_zeilen[i]; }

    void allesMarkieren();
    QString markierterText() const;
    void kopieren() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    // A text position: line and column (x = column, y = line).
    QPoint position(const QPoint& imViewport) const;
    void bildlaufleistenAnpassen();
    void zeileAnhaengen(QString zeile);
    void neuAnzeigen();
    bool hatMarkierung() const { return m_anker != m_ende; }
    int zeilenhoehe() const;
    qreal zeichenbreite() const;

    QStringList m_zeilen;
    int m_laengste = 0; // characters of the longest line
    QPoint m_anker, m_ende;
};

} // namespace quasaron::ui
