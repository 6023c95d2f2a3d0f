#pragma once
// The memo of the evaluation viewer: a read-only, fixed-pitch text view. It keeps the
// text as one block of Windows-1252 bytes with the start of every line and turns only
// what is asked for (the visible lines, a selection, a screen reader's request) into
// screen text, so that an evaluation of many megabytes loads about as fast as it is
// read. It has a caret and a selection, is searched without regard to case, and offers
// its text to assistive tools (AuswertungsanzeigeZugang).

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>

#include <string>
#include <vector>

namespace quasaron::ui {

class Auswertungsanzeige : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Auswertungsanzeige(QWidget* eltern = nullptr);

    // Lines separated by "\n"; characters Windows-1252 cannot hold become "?".
    void setPlainText(const QString& text);
    // The same from Windows-1252 bytes, taken over without a copy; zeilenAnfaenge, where
    // known, says where each line starts, and mitTabulator false that it holds no tab.
    void setWindows1252(std::string text, std::vector<std::size_t> zeilenAnfaenge = {}, bool mitTabulator = true);
    QString toPlainText() const;
    void clear();

    // An empty view has no line; an empty text has one empty line.
    int zeilenAnzahl() const { return static_cast<int>(m_anfang.size()); }
    QString zeile(int i) const;
    // Characters of the whole text, line breaks included.
    qsizetype zeichenAnzahl() const { return static_cast<qsizetype>(m_text.size()); }
    // The characters from von to bis (positions are counted over the whole text).
    QString ausschnitt(qsizetype von, qsizetype bis) const;
    int zeileVon(qsizetype position) const;
    qsizetype zeilenAnfang(int zeile) const {
        return static_cast<qsizetype>(m_anfang[static_cast<std::size_t>(zeile)]);
    }
    // The position of the line's end, before its line break.
    qsizetype zeilenEnde(int zeile) const;

    // Caret and selection: the selection runs from the anchor to the caret.
    qsizetype cursorPosition() const { return m_cursor; }
    qsizetype anker() const { return m_anker; }
    // Moves the caret (keeping the anchor when markierungErweitern) and scrolls it into view.
    void cursorSetzen(qsizetype position, bool markierungErweitern = false);
    // Selects from von to bis (the caret goes to bis) and scrolls the selection into view.
    void markieren(qsizetype von, qsizetype bis);
    bool hatMarkierung() const { return m_anker != m_cursor; }
    qsizetype markierungAnfang() const { return std::min(m_anker, m_cursor); }
    qsizetype markierungEnde() const { return std::max(m_anker, m_cursor); }
    QString markierterText() const;
    void allesMarkieren();
    void kopieren() const;

    // Selects the next match of muster after the selection (or the previous one before
    // it), wrapping round at the end; case is ignored. False, and nothing changes, when
    // the text holds no match.
    bool suchen(const QString& muster, bool rueckwaerts = false);

    // Where a character is drawn, in viewport coordinates; and the position nearest a point.
    QRect zeichenRechteck(qsizetype position) const;
    qsizetype positionBei(const QPoint& imViewport) const;
    // Scrolls so that the character at position is visible.
    void sichtbarMachen(qsizetype position);

signals:
    void cursorGeaendert();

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
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void textUebernehmen(std::string text, std::vector<std::size_t> zeilenAnfaenge, bool mitTabulator);
    void bildlaufleistenAnpassen();
    // Caret and anchor together; tells the screen reader and repaints.
    void auswahlSetzen(qsizetype anker, qsizetype cursor);
    qsizetype wortGrenze(qsizetype position, bool vorwaerts) const;
    int zeilenhoehe() const;
    qreal zeichenbreite() const;
    int sichtbareZeilen() const;

    std::string m_text;                // Windows-1252; lines joined by "\n", tabs expanded
    std::vector<std::size_t> m_anfang; // the start of each line in m_text
    int m_laengste = 0;                // characters of the longest line
    qsizetype m_anker = 0;
    qsizetype m_cursor = 0;
};

} // namespace quasaron::ui
