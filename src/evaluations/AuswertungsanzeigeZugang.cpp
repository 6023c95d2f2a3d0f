/*
 * Lets assistive tools read and steer an Auswertungsanzeige by answering Qt's accessibility
 * queries from the view's own accessors for text, lines, caret and selection. A factory installed
 * once through AuswertungsanzeigeZugangEinrichten builds one interface per view widget. Every text
 * query that names a boundary goes through abschnitt, which finds the piece holding a position;
 * the before and after queries step one character past that piece and ask again. Positions are the
 * view's own character positions, narrowed to int for Qt.
 */
#include "evaluations/AuswertungsanzeigeZugang.h"

#include "evaluations/Auswertungsanzeige.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace quasaron::ui {

namespace {

// Caps a position or count at the largest int, so beyond that every value reports the same maximum
// instead of wrapping negative.
int AlsInt(qsizetype n) {
    return static_cast<int>(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
}

// Qt passes each accessible object's class name here; returning nullptr leaves objects of any
// other class to Qt's other factories.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(Auswertungsanzeige::staticMetaObject.className()))
        if (auto* anzeige = qobject_cast<Auswertungsanzeige*>(objekt))
            return new AuswertungsanzeigeZugang(anzeige);
    return nullptr;
}

} // namespace

void AuswertungsanzeigeZugangEinrichten() {
    // A function-local static is initialised only on the first call, so repeated calls install the
    // factory just once.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Fabrik);
        return true;
    }();
    (void)eingerichtet;
}

AuswertungsanzeigeZugang::AuswertungsanzeigeZugang(Auswertungsanzeige* anzeige)
    : QAccessibleWidget(anzeige, QAccessible::EditableText) {}

Auswertungsanzeige* AuswertungsanzeigeZugang::anzeige() const {
    return static_cast<Auswertungsanzeige*>(widget());
}

void* AuswertungsanzeigeZugang::interface_cast(QAccessible::InterfaceType typ) {
    // The text interface is this same object, through its second base class.
    if (typ == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(typ);
}

QAccessible::State AuswertungsanzeigeZugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // The base state is kept, with the text announced as read-only and multi-line while it can
    // still take focus and a selection.
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

QString AuswertungsanzeigeZugang::text(QAccessible::Text art) const {
    if (art == QAccessible::Value) return anzeige()->toPlainText();
    return QAccessibleWidget::text(art);
}

void AuswertungsanzeigeZugang::selection(int index, int* anfang, int* ende) const {
    *anfang = *ende = 0;
    // The view has at most one selection, so any index but 0, or no selection, reports the empty
    // range 0 to 0.
    if (index != 0 || !anzeige()->hatMarkierung()) return;
    *anfang = AlsInt(anzeige()->markierungAnfang());
    *ende = AlsInt(anzeige()->markierungEnde());
}

int AuswertungsanzeigeZugang::selectionCount() const {
    return anzeige()->hatMarkierung() ? 1 : 0;
}

void AuswertungsanzeigeZugang::addSelection(int anfang, int ende) {
    setSelection(0, anfang, ende);
}

void AuswertungsanzeigeZugang::removeSelection(int index) {
    // Moving the caret without extending the selection takes the anchor along, so the selection
    // collapses where the caret stands.
    if (index == 0) anzeige()->cursorSetzen(anzeige()->cursorPosition());
}

void AuswertungsanzeigeZugang::setSelection(int index, int anfang, int ende) {
    if (index == 0) anzeige()->markieren(anfang, ende);
}

int AuswertungsanzeigeZugang::cursorPosition() const {
    return AlsInt(anzeige()->cursorPosition());
}

void AuswertungsanzeigeZugang::setCursorPosition(int position) {
    anzeige()->cursorSetzen(position);
}

QString AuswertungsanzeigeZugang::text(int anfang, int ende) const {
    return anzeige()->ausschnitt(anfang, ende);
}

int AuswertungsanzeigeZugang::characterCount() const {
    return AlsInt(anzeige()->zeichenAnzahl());
}

void AuswertungsanzeigeZugang::abschnitt(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                                         int* ende) const {
    const Auswertungsanzeige* a = anzeige();
    const int anzahl = characterCount();
    position = std::clamp(position, 0, anzahl);
    if (grenze == QAccessible::NoBoundary || a->zeilenAnzahl() == 0) {
        *anfang = 0;
        *ende = anzahl;
        return;
    }
    const int zeile = a->zeileVon(position);
    const int zeilenAnfang = AlsInt(a->zeilenAnfang(zeile));
    const int zeilenEnde = AlsInt(a->zeilenEnde(zeile));
    if (grenze == QAccessible::CharBoundary) {
        *anfang = position;
        *ende = std::min(position + 1, anzahl);
        return;
    }
    if (grenze == QAccessible::WordBoundary || grenze == QAccessible::SentenceBoundary) {
        // A line break is its own one-character word or sentence: in "ab\ncd", position 2 yields 2
        // to 3.
        if (position >= zeilenEnde) { // the line break
            *anfang = position;
            *ende = std::min(position + 1, anzahl);
            return;
        }
        const QString text = a->zeile(zeile);
        QTextBoundaryFinder finder(grenze == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                       : QTextBoundaryFinder::Sentence,
                                   text);
        // The finder works on the single line, so positions are taken relative to the line start
        // and shifted back afterwards; words and sentences never span lines.
        finder.setPosition(position - zeilenAnfang);
        const qsizetype links = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        finder.setPosition(links);
        qsizetype rechts = finder.toNextBoundary();
        // With no boundary to the right, the piece runs to the line's end.
        if (rechts < 0) rechts = text.size();
        *anfang = zeilenAnfang + AlsInt(std::max<qsizetype>(links, 0));
        *ende = zeilenAnfang + AlsInt(rechts);
        return;
    }
    // Lines and paragraphs are the same here: a line with its line break.
    *anfang = zeilenAnfang;
    *ende = std::min(zeilenEnde + 1, anzahl);
}

QString AuswertungsanzeigeZugang::textAtOffset(int position, QAccessible::TextBoundaryType grenze,
                                               int* anfang, int* ende) const {
    abschnitt(position, grenze, anfang, ende);
    return text(*anfang, *ende);
}

QString AuswertungsanzeigeZugang::textBeforeOffset(int position, QAccessible::TextBoundaryType grenze,
                                                   int* anfang, int* ende) const {
    int a = 0, e = 0;
    abschnitt(position, grenze, &a, &e);
    // A piece starting at 0 has nothing before it; Qt is then given -1 for both ends.
    if (a <= 0 || grenze == QAccessible::NoBoundary) {
        *anfang = *ende = -1;
        return {};
    }
    // Asking at the character just before the piece finds its neighbour: in "ab\ncd" with line
    // boundaries, position 4 lies in 3 to 5, and position 2 gives 0 to 3, "ab\n".
    abschnitt(a - 1, grenze, anfang, ende);
    return text(*anfang, *ende);
}

QString AuswertungsanzeigeZugang::textAfterOffset(int position, QAccessible::TextBoundaryType grenze,
                                                  int* anfang, int* ende) const {
    int a = 0, e = 0;
    abschnitt(position, grenze, &a, &e);
    if (e >= characterCount() || grenze == QAccessible::NoBoundary) {
        *anfang = *ende = -1;
        return {};
    }
    // The character at the current piece's end belongs to the next piece.
    abschnitt(e, grenze, anfang, ende);
    return text(*anfang, *ende);
}

QRect AuswertungsanzeigeZugang::characterRect(int position) const {
    const QRect r = anzeige()->zeichenRechteck(position);
    // The view measures in viewport coordinates, while Qt's text interface expects screen
    // coordinates.
    return QRect(anzeige()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int AuswertungsanzeigeZugang::offsetAtPoint(const QPoint& punkt) const {
    const QPoint im = anzeige()->viewport()->mapFromGlobal(punkt);
    // Points outside the visible area have no character and give -1.
    if (!anzeige()->viewport()->rect().contains(im)) return -1;
    return AlsInt(anzeige()->positionBei(im));
}

void AuswertungsanzeigeZugang::scrollToSubstring(int anfang, int ende) {
    // The start is made visible last, so it stays in view when the whole range does not fit.
    anzeige()->sichtbarMachen(ende);
    anzeige()->sichtbarMachen(anfang);
}

QString AuswertungsanzeigeZugang::attributes(int position, int* anfang, int* ende) const {
    // One font and colour for the whole text.
    Q_UNUSED(position);
    *anfang = 0;
    *ende = characterCount();
    // No attributes are given, and the range covers the whole text.
    return {};
}

} // namespace quasaron::ui
