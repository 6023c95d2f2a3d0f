/*
 * A read-only, scrollable text view keeps its text as Windows-1252 bytes plus a sorted vector of
 * line starts and paints only the visible lines in a fixed-pitch font. textUebernehmen is the
 * single way in. It expands tabs, rebuilds the line starts when the given ones do not fit,
 * measures the longest line and resets the caret and both scroll bars. Caret and selection are two
 * byte offsets, m_cursor and m_anker, which input changes through auswahlSetzen, the one place
 * that emits cursorGeaendert and the accessibility events. A position finds its line by binary
 * search on the starts and its x position from a single character width.
 */
#include "evaluations/Auswertungsanzeige.h"

#include "evaluations/AuswertungsanzeigeZugang.h"
#include "store/Windows1252.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace quasaron::ui {

namespace {

// kRand is the margin in pixels left of the text; kTabulator is the tab width in columns.
constexpr int kRand = 4;
constexpr int kTabulator = 8;

const std::array<char16_t, 256>& Zeichentabelle() {
    // Built once, on the first call, from the byte-to-character mapping.
    static const auto tabelle = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] =
                static_cast<char16_t>(Windows1252Zeichen(static_cast<unsigned char>(b)));
        return t;
    }();
    return tabelle;
}

QString AlsText(const char* von, qsizetype n) {
    const auto& tabelle = Zeichentabelle();
    // Each byte becomes exactly one UTF-16 unit, so the string length equals the byte count and
    // byte offsets are also QString positions.
    QString text(n, Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < n; ++i)
        ziel[i] = QChar(tabelle[static_cast<unsigned char>(von[i])]);
    return text;
}

// The byte of a character, or -1 when Windows-1252 cannot hold it.
int ByteVon(QChar c) {
    static const auto rueckwaerts = [] {
        QHash<char16_t, int> h;
        // If two bytes map to the same character, insert keeps the later, higher byte.
        for (int b = 0; b < 256; ++b)
            h.insert(Zeichentabelle()[static_cast<std::size_t>(b)], b);
        return h;
    }();
    return rueckwaerts.value(c.unicode(), -1);
}

// Every byte to the byte of its lower-case letter, where Windows-1252 has one.
const std::array<unsigned char, 256>& Kleinschreibung() {
    static const auto tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // The character is lowered in Unicode and mapped back. 'A' (65) becomes 'a' (97), and
            // a byte whose lower case has no byte keeps its own value.
            const int klein = ByteVon(QChar(Zeichentabelle()[static_cast<std::size_t>(b)]).toLower());
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(klein >= 0 ? klein : b);
        }
        return t;
    }();
    return tabelle;
}

// The first line feed at or after p, or ende.
const char* Zeilenumbruch(const char* p, const char* ende) {
    // With p at or beyond ende, memchr is not called and the result is ende.
    const void* lf = p < ende ? std::memchr(p, '\n', static_cast<std::size_t>(ende - p)) : nullptr;
    return lf ? static_cast<const char*>(lf) : ende;
}

bool WortZeichen(char c) {
    // Letters and digits count as word characters; spaces and punctuation separate words in
    // wortGrenze.
    return QChar(Zeichentabelle()[static_cast<unsigned char>(c)]).isLetterOrNumber();
}

} // namespace

Auswertungsanzeige::Auswertungsanzeige(QWidget* eltern) : QAbstractScrollArea(eltern) {
    AuswertungsanzeigeZugangEinrichten();
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    setFont(schrift);
    // With both bars always shown, the viewport size does not depend on how much text there is.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

int Auswertungsanzeige::zeilenhoehe() const {
    // At least 1, so the divisions by the line height in sichtbareZeilen, paintEvent and
    // positionBei never divide by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

qreal Auswertungsanzeige::zeichenbreite() const {
    // Fixed pitch: every character advances the same, often by a fraction of a pixel.
    return std::max<qreal>(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')));
}

int Auswertungsanzeige::sichtbareZeilen() const {
    // At least one line even in a viewport shorter than a line, so page steps still move.
    return std::max(1, viewport()->height() / zeilenhoehe());
}

void Auswertungsanzeige::textUebernehmen(std::string text, std::vector<std::size_t> zeilenAnfaenge,
                                         bool mitTabulator) {
    m_text = std::move(text);
    // Tabs are expanded only when the caller asks for it and the text contains one.
    const bool tabulator = mitTabulator && std::memchr(m_text.data(), '\t', m_text.size()) != nullptr;
    if (tabulator) {
        // Columns are characters: tabs become spaces up to the next multiple of 8.
        std::string ohne;
        ohne.reserve(m_text.size());
        std::size_t spalte = 0;
        for (char c : m_text) {
            if (c == '\t') {
                // At column 3 a tab adds 5 spaces, so the next character is at column 8; at column
                // 8 it adds a full 8.
                const std::size_t n = kTabulator - spalte % kTabulator;
                ohne.append(n, ' ');
                spalte += n;
            } else {
                ohne += c;
                spalte = c == '\n' ? 0 : spalte + 1;
            }
        }
        m_text.swap(ohne);
    }
    // Given starts are accepted only when the first is 0, the last lies within the text and, with
    // more than one, the byte before the last is a line feed. Only the ends are checked, not the
    // entries between.
    const bool passend = !zeilenAnfaenge.empty() && zeilenAnfaenge.front() == 0 &&
                         zeilenAnfaenge.back() <= m_text.size() &&
                         (zeilenAnfaenge.size() == 1 || m_text[zeilenAnfaenge.back() - 1] == '\n');
    if (tabulator || !passend) {
        // The starts are rebuilt as 0 plus the position after each line feed. "ab\ncd" gives {0,
        // 3}, and a text ending in a line feed gets a last, empty line starting at its size.
        zeilenAnfaenge.assign(1, 0);
        const char* const anfang = m_text.data();
        const char* const ende = anfang + m_text.size();
        for (const char* p = Zeilenumbruch(anfang, ende); p < ende; p = Zeilenumbruch(p + 1, ende))
            zeilenAnfaenge.push_back(static_cast<std::size_t>(p + 1 - anfang));
    }
    m_anfang = std::move(zeilenAnfaenge);
    std::size_t laengste = 0;
    for (std::size_t i = 0; i + 1 < m_anfang.size(); ++i)
        laengste = std::max(laengste, m_anfang[i + 1] - 1 - m_anfang[i]);
    // The last line runs to the end of the text.
    laengste = std::max(laengste, m_text.size() - m_anfang.back());
    // Capped at the int range because it enters the pixel width in bildlaufleistenAnpassen.
    m_laengste = static_cast<int>(std::min<std::size_t>(laengste, std::numeric_limits<int>::max()));
    // Assigned directly, not through auswahlSetzen, so a new text emits no cursorGeaendert.
    m_anker = m_cursor = 0;
    bildlaufleistenAnpassen();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        // Assistive tools are told that the whole text was replaced from position 0.
        QAccessibleTextUpdateEvent e(this, 0, QString(), toPlainText());
        QAccessible::updateAccessibility(&e);
    }
}

void Auswertungsanzeige::setPlainText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int b = ByteVon(c);
        // Characters that Windows-1252 cannot hold become '?', so there is still exactly one byte
        // per character.
        bytes += static_cast<char>(b >= 0 ? b : '?');
    }
    // An empty start list forces the rebuild; tabs are always expanded here.
    textUebernehmen(std::move(bytes), {}, true);
}

void Auswertungsanzeige::setWindows1252(std::string text, std::vector<std::size_t> zeilenAnfaenge,
                                        bool mitTabulator) {
    textUebernehmen(std::move(text), std::move(zeilenAnfaenge), mitTabulator);
}

void Auswertungsanzeige::clear() {
    // After any textUebernehmen the start list holds at least one entry, so even a set empty text
    // counts as text for the event below.
    const bool hatteText = !m_anfang.empty();
    m_text.clear();
    // Frees the storage as well as the contents.
    m_text.shrink_to_fit();
    m_anfang.clear();
    m_laengste = 0;
    m_anker = m_cursor = 0;
    bildlaufleistenAnpassen();
    viewport()->update();
    if (hatteText && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent e(this, 0, QString(), QString());
        QAccessible::updateAccessibility(&e);
    }
}

QString Auswertungsanzeige::toPlainText() const {
    return AlsText(m_text.data(), zeichenAnzahl());
}

QString Auswertungsanzeige::ausschnitt(qsizetype von, qsizetype bis) const {
    // Both ends are clamped, and the end is never before the start, so out-of-range or reversed
    // ranges give an empty or shorter string and never read outside the text.
    von = std::clamp<qsizetype>(von, 0, zeichenAnzahl());
    bis = std::clamp<qsizetype>(bis, von, zeichenAnzahl());
    return AlsText(m_text.data() + von, bis - von);
}

QString Auswertungsanzeige::zeile(int i) const {
    return ausschnitt(zeilenAnfang(i), zeilenEnde(i));
}

qsizetype Auswertungsanzeige::zeilenEnde(int zeile) const {
    const auto naechste = static_cast<std::size_t>(zeile) + 1;
    // A line ends one byte before the next start, excluding its line feed; the last line ends at
    // the end of the text.
    return naechste < m_anfang.size() ? static_cast<qsizetype>(m_anfang[naechste]) - 1 : zeichenAnzahl();
}

int Auswertungsanzeige::zeileVon(qsizetype position) const {
    if (m_anfang.empty()) return 0;
    const auto it = std::upper_bound(m_anfang.begin(), m_anfang.end(),
                                     static_cast<std::size_t>(std::max<qsizetype>(position, 0)));
    return static_cast<int>(std::max<std::ptrdiff_t>(0, it - m_anfang.begin() - 1));
}

void Auswertungsanzeige::bildlaufleistenAnpassen() {
    const int sichtbar = sichtbareZeilen();
    // The largest value puts the last line at the bottom: with 100 lines and 30 visible, the range
    // ends at 70.
    verticalScrollBar()->setRange(0, std::max(0, zeilenAnzahl() - sichtbar));
    verticalScrollBar()->setPageStep(sichtbar);
    verticalScrollBar()->setSingleStep(1);
    // The longest line's pixel width plus a margin on each side; 80 characters at 7.8 px give 624
    // + 8 = 632.
    const int breite = static_cast<int>(std::ceil(m_laengste * zeichenbreite())) + 2 * kRand;
    horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(zeichenbreite())));
}

void Auswertungsanzeige::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    // The visible line count and the viewport width both change with the size.
    bildlaufleistenAnpassen();
}

void Auswertungsanzeige::changeEvent(QEvent* ereignis) {
    QAbstractScrollArea::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) {
        bildlaufleistenAnpassen();
        // After a font change the caret is scrolled back into view.
        if (!m_anfang.empty()) sichtbarMachen(m_cursor);
        viewport()->update();
    }
}

void Auswertungsanzeige::focusInEvent(QFocusEvent* ereignis) {
    QAbstractScrollArea::focusInEvent(ereignis);
    // Repainted because the caret is drawn only while the view has focus; the same holds on focus
    // loss.
    viewport()->update();
}

void Auswertungsanzeige::focusOutEvent(QFocusEvent* ereignis) {
    QAbstractScrollArea::focusOutEvent(ereignis);
    viewport()->update();
}

QRect Auswertungsanzeige::zeichenRechteck(qsizetype position) const {
    const int zeile = zeileVon(position);
    const qsizetype spalte = position - (m_anfang.empty() ? 0 : zeilenAnfang(zeile));
    const qreal w = zeichenbreite();
    const int h = zeilenhoehe();
    // Columns are multiplied by the fractional width and floored; the cell is as wide as the width
    // rounded up.
    return QRect(static_cast<int>(std::floor(kRand - horizontalScrollBar()->value() + spalte * w)),
                 (zeile - verticalScrollBar()->value()) * h, static_cast<int>(std::ceil(w)), h);
}

void Auswertungsanzeige::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    const int h = zeilenhoehe();
    const qreal w = zeichenbreite();
    const int x0 = kRand - horizontalScrollBar()->value();
    const int erste = verticalScrollBar()->value();
    // One extra line covers a partly visible line at the bottom, clamped to the last line.
    const int letzte = std::min(zeilenAnzahl() - 1, erste + viewport()->height() / h + 1);
    const qsizetype von = markierungAnfang();
    const qsizetype bis = markierungEnde();
    const QPalette& pal = palette();
    const int grundlinie = fontMetrics().ascent();
    for (int i = erste; i <= letzte; ++i) {
        const int y = (i - erste) * h;
        const qsizetype anfang = zeilenAnfang(i);
        const qsizetype ende = zeilenEnde(i);
        const QString z = ausschnitt(anfang, ende);
        // Selected columns of this line; a selection running past the line end includes the break.
        const qsizetype a = std::clamp(von, anfang, ende) - anfang;
        const qsizetype e = std::clamp(bis, anfang, ende) - anfang;
        // The selection contains this line's line feed when it starts at or before the line end
        // and ends beyond it; one extra cell shows that.
        const bool mitUmbruch = hatMarkierung() && von <= ende && bis > ende;
        if (hatMarkierung() && (e > a || mitUmbruch))
            p.fillRect(QRectF(x0 + a * w, y, (e - a + (mitUmbruch ? 1 : 0)) * w, h), pal.highlight());
        p.setPen(pal.color(QPalette::Text));
        // The whole line is drawn once in the text colour, then the selected part again, clipped,
        // in the highlight text colour, so both drawings share the same glyph positions.
        p.drawText(QPoint(x0, y + grundlinie), z);
        if (hatMarkierung() && e > a) {
            // Selected characters again in the highlight's text colour.
            p.save();
            p.setClipRect(QRectF(x0 + a * w, y, (e - a) * w, h));
            p.setPen(pal.color(QPalette::HighlightedText));
            p.drawText(QPoint(x0, y + grundlinie), z);
            p.restore();
        }
    }
    if (hasFocus() && !m_anfang.empty()) {
        const QRect r = zeichenRechteck(m_cursor);
        // The caret is a 1-pixel bar at the left edge of its character cell.
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), pal.color(QPalette::Text));
    }
}

qsizetype Auswertungsanzeige::positionBei(const QPoint& imViewport) const {
    if (m_anfang.empty()) return 0;
    const int zeile =
        std::clamp(verticalScrollBar()->value() + imViewport.y() / zeilenhoehe(), 0, zeilenAnzahl() - 1);
    const int x = imViewport.x() - kRand + horizontalScrollBar()->value();
    const qsizetype laenge = zeilenEnde(zeile) - zeilenAnfang(zeile);
    const qsizetype spalte =
        std::clamp<qsizetype>(static_cast<qsizetype>(std::floor(x / zeichenbreite() + 0.5)), 0, laenge);
    return zeilenAnfang(zeile) + spalte;
}

void Auswertungsanzeige::sichtbarMachen(qsizetype position) {
    if (m_anfang.empty()) return;
    const int zeile = zeileVon(position);
    QScrollBar* senkrecht = verticalScrollBar();
    // Scrolls only as far as needed: a line above the view becomes the top row, a line below it
    // the bottom row.
    if (zeile < senkrecht->value())
        senkrecht->setValue(zeile);
    else if (zeile >= senkrecht->value() + sichtbareZeilen())
        senkrecht->setValue(zeile - sichtbareZeilen() + 1);
    QScrollBar* waagerecht = horizontalScrollBar();
    const qreal w = zeichenbreite();
    const int links = static_cast<int>(std::floor((position - zeilenAnfang(zeile)) * w));
    // The right edge covers one character plus both margins, so a caret at the end of a line stays
    // clear of the viewport edge.
    const int rechts = links + static_cast<int>(std::ceil(w)) + 2 * kRand;
    if (links < waagerecht->value())
        waagerecht->setValue(links);
    else if (rechts > waagerecht->value() + viewport()->width())
        waagerecht->setValue(rechts - viewport()->width());
}

void Auswertungsanzeige::auswahlSetzen(qsizetype anker, qsizetype cursor) {
    anker = std::clamp<qsizetype>(anker, 0, zeichenAnzahl());
    cursor = std::clamp<qsizetype>(cursor, 0, zeichenAnzahl());
    // Both change flags are taken before the new values are stored.
    const bool markierungNeu = anker != m_anker || cursor != m_cursor;
    const bool cursorNeu = cursor != m_cursor;
    m_anker = anker;
    m_cursor = cursor;
    viewport()->update();
    // Only a moved caret emits cursorGeaendert and the cursor event; a change of either end sends
    // the selection event.
    if (cursorNeu) {
        QAccessibleTextCursorEvent e(this, static_cast<int>(m_cursor));
        QAccessible::updateAccessibility(&e);
        emit cursorGeaendert();
    }
    if (markierungNeu) {
        QAccessibleTextSelectionEvent e(this, static_cast<int>(markierungAnfang()),
                                        static_cast<int>(markierungEnde()));
        e.setCursorPosition(static_cast<int>(m_cursor));
        QAccessible::updateAccessibility(&e);
    }
}

void Auswertungsanzeige::cursorSetzen(qsizetype position, bool markierungErweitern) {
    position = std::clamp<qsizetype>(position, 0, zeichenAnzahl());
    // When extending, the old anchor stays and only the caret moves.
    auswahlSetzen(markierungErweitern ? m_anker : position, position);
    sichtbarMachen(position);
}

void Auswertungsanzeige::markieren(qsizetype von, qsizetype bis) {
    auswahlSetzen(von, bis);
    // The anchor is scrolled into view last, so when both ends do not fit, the start of a search
    // match (the anchor) is the one shown.
    sichtbarMachen(m_cursor);
    sichtbarMachen(m_anker);
}

void Auswertungsanzeige::allesMarkieren() {
    // Without text there is nothing to select.
    if (m_anfang.empty()) return;
    auswahlSetzen(0, zeichenAnzahl());
}

QString Auswertungsanzeige::markierterText() const {
    return ausschnitt(markierungAnfang(), markierungEnde());
}

void Auswertungsanzeige::kopieren() const {
    if (hatMarkierung()) QApplication::clipboard()->setText(markierterText());
}

bool Auswertungsanzeige::suchen(const QString& muster, bool rueckwaerts) {
    // An empty pattern, or one longer than the text, finds nothing.
    if (muster.isEmpty() || muster.size() > zeichenAnzahl()) return false;
    const auto& klein = Kleinschreibung();
    std::string m;
    for (QChar c : muster) {
        const int b = ByteVon(c);
        if (b < 0) return false; // a character the text cannot hold
        // The pattern is lowered with the same table as the text, so matching ignores case within
        // Windows-1252.
        m += static_cast<char>(klein[static_cast<std::size_t>(b)]);
    }
    const auto n = static_cast<qsizetype>(m.size());
    // With 10 characters of text and a pattern of 3, the last start is 7.
    const qsizetype letzter = zeichenAnzahl() - n; // last possible start
    const auto trifft = [&](qsizetype i) {
        for (qsizetype k = 0; k < n; ++k)
            if (klein[static_cast<unsigned char>(m_text[static_cast<std::size_t>(i + k)])] !=
                static_cast<unsigned char>(m[static_cast<std::size_t>(k)]))
                return false;
        return true;
    };
    // Forward from the end of the selection, backward from before its start; then round.
    if (!rueckwaerts) {
        // Searching forward starts at the end of the selection, so repeating a search skips the
        // match already marked.
        const qsizetype start = markierungEnde();
        for (qsizetype i = start; i <= letzter; ++i)
            if (trifft(i)) {
                markieren(i, i + n);
                return true;
            }
        // Wraps to the start and stops before the first start position; capping at letzter + 1
        // keeps every match within the text.
        for (qsizetype i = 0; i < std::min(start, letzter + 1); ++i)
            if (trifft(i)) {
                markieren(i, i + n);
                return true;
            }
    } else {
        // Searching backward starts one before the selection. With the selection at 0 this is -1,
        // and the first loop does not run.
        const qsizetype start = markierungAnfang() - 1;
        for (qsizetype i = std::min(start, letzter); i >= 0; --i)
            if (trifft(i)) {
                markieren(i, i + n);
                return true;
            }
        // Wraps to the last possible start and goes down to just above where the first loop began.
        for (qsizetype i = letzter; i > std::max<qsizetype>(start, -1); --i)
            if (trifft(i)) {
                markieren(i, i + n);
                return true;
            }
    }
    return false;
}

qsizetype Auswertungsanzeige::wortGrenze(qsizetype position, bool vorwaerts) const {
    const qsizetype n = zeichenAnzahl();
    const auto wort = [&](qsizetype i) { return WortZeichen(m_text[static_cast<std::size_t>(i)]); };
    if (vorwaerts) {
        // Forward: the rest of the current word, then the separators, landing at the start of the
        // next word.
        while (position < n && wort(position))
            ++position;
        while (position < n && !wort(position))
            ++position;
    } else {
        // Backward: the separators before the caret, then the word, landing at that word's start.
        while (position > 0 && !wort(position - 1))
            --position;
        while (position > 0 && wort(position - 1))
            --position;
    }
    return position;
}

void Auswertungsanzeige::keyPressEvent(QKeyEvent* ereignis) {
    // Copy and select all are handled before the check for text; both do nothing without a
    // selection or text.
    if (ereignis == QKeySequence::Copy) return kopieren();
    if (ereignis == QKeySequence::SelectAll) return allesMarkieren();
    if (m_anfang.empty()) return QAbstractScrollArea::keyPressEvent(ereignis);

    const int zeile = zeileVon(m_cursor);
    const qsizetype spalte = m_cursor - zeilenAnfang(zeile);
    const auto inZeile = [&](int z) {
        z = std::clamp(z, 0, zeilenAnzahl() - 1);
        // Keeps the column but caps it at the target line's length; column 10 moved to a
        // 4-character line lands at its end.
        return zeilenAnfang(z) + std::min(spalte, zeilenEnde(z) - zeilenAnfang(z));
    };
    struct Bewegung {
        QKeySequence::StandardKey bewegen, markieren;
        qsizetype ziel;
    };
    // Every target is computed before the key is matched, and each entry pairs a move with its
    // selecting variant.
    const Bewegung bewegungen[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, std::min(m_cursor + 1, zeichenAnzahl())},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         std::max<qsizetype>(m_cursor - 1, 0)},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, wortGrenze(m_cursor, true)},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, wortGrenze(m_cursor, false)},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, inZeile(zeile + 1)},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, inZeile(zeile - 1)},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, inZeile(zeile + sichtbareZeilen())},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
         inZeile(zeile - sichtbareZeilen())},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, zeilenAnfang(zeile)},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, zeilenEnde(zeile)},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, 0},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, zeichenAnzahl()},
    };
    for (const Bewegung& b : bewegungen) {
        const bool markierend = ereignis->matches(b.markieren);
        if (!markierend && !ereignis->matches(b.bewegen)) continue;
        if (b.bewegen == QKeySequence::MoveToNextPage || b.bewegen == QKeySequence::MoveToPreviousPage) {
            // The page scrolls with the caret.
            const int schritt =
                b.bewegen == QKeySequence::MoveToNextPage ? sichtbareZeilen() : -sichtbareZeilen();
            // A page key first scrolls by one page, so the caret, moved a page of lines, stays
            // about on the same screen row.
            verticalScrollBar()->setValue(verticalScrollBar()->value() + schritt);
        }
        cursorSetzen(b.ziel, markierend);
        if (b.bewegen == QKeySequence::MoveToStartOfDocument) horizontalScrollBar()->setValue(0);
        return;
    }
    QAbstractScrollArea::keyPressEvent(ereignis);
}

void Auswertungsanzeige::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(ereignis);
    const qsizetype p = positionBei(ereignis->position().toPoint());
    // Shift-click extends the selection from the existing anchor.
    auswahlSetzen(ereignis->modifiers() & Qt::ShiftModifier ? m_anker : p, p);
}

void Auswertungsanzeige::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!(ereignis->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(ereignis);
    const QPoint im = ereignis->position().toPoint();
    // Dragging beyond the edge scrolls.
    if (im.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (im.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The anchor stays fixed during the drag; only the caret follows the mouse.
    auswahlSetzen(m_anker, positionBei(im));
}

void Auswertungsanzeige::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(ereignis);
    // Where the system has a selection clipboard, the marked text goes there.
    QClipboard* ablage = QApplication::clipboard();
    // Only where the system supports the selection clipboard, and only with a selection.
    if (hatMarkierung() && ablage->supportsSelection())
        ablage->setText(markierterText(), QClipboard::Selection);
}

void Auswertungsanzeige::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // A double click selects the whole line.
    if (m_anfang.empty()) return;
    // The selection covers the clicked line without its line feed.
    const int z = zeileVon(positionBei(ereignis->position().toPoint()));
    auswahlSetzen(zeilenAnfang(z), zeilenEnde(z));
}

void Auswertungsanzeige::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    QAction* kopie = menue.addAction(QStringLiteral("&Kopieren"), this, &Auswertungsanzeige::kopieren);
    // "Kopieren" is enabled only while something is selected.
    kopie->setEnabled(hatMarkierung());
    menue.addAction(QStringLiteral("Alles &markieren"), this, &Auswertungsanzeige::allesMarkieren);
    // exec blocks until the menu closes, so the local menu outlives its use.
    menue.exec(ereignis->globalPos());
}

} // namespace quasaron::ui
