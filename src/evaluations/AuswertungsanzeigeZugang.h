#pragma once
// What screen readers and other assistive tools see of an Auswertungsanzeige: a
// read-only, multi-line text with its lines, words, caret and selection.

#include <QAccessibleWidget>

namespace quasaron::ui {

class Auswertungsanzeige;

class AuswertungsanzeigeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AuswertungsanzeigeZugang(Auswertungsanzeige* anzeige);

    void* interface_cast(QAccessible::InterfaceType typ) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text art) const override;

    void selection(int index, int* anfang, int* ende) const override;
    int selectionCount() const override;
    void addSelection(int anfang, int ende) override;
    void removeSelection(int index) override;
    void setSelection(int index, int anfang, int ende) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int anfang, int ende) const override;
    QString textBeforeOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override;
    QString textAfterOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                            int* ende) const override;
    QString textAtOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                         int* ende) const override;
    int characterCount() const override;
    QRect characterRect(int position) const override;
    int offsetAtPoint(const QPoint& punkt) const override;
    void scrollToSubstring(int anfang, int ende) override;
    QString attributes(int position, int* anfang, int* ende) const override;

private:
    Auswertungsanzeige* anzeige() const;
    // The piece of text of the given kind that holds position: [anfang, ende).
    void abschnitt(int position, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const;
};

// Registers the interface with Qt's accessibility (once).
void AuswertungsanzeigeZugangEinrichten();

} // namespace quasaron::ui
