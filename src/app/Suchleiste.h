#pragma once
// The find bar of a window with a text view: Ctrl+F opens it below the text, Enter or
// F3 goes to the next match, Shift+Enter or Shift+F3 to the previous one, Escape closes
// it and returns to the text. Case is ignored; a match is selected and scrolled into view.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace quasaron::ui {

class Suchleiste : public QWidget {
    Q_OBJECT

public:
    // Selects the next match of muster (the previous one when rueckwaerts), wrapping round
    // at the end of the text; false, and nothing changes, when there is none.
    using Suche = std::function<bool(const QString& muster, bool rueckwaerts)>;

    // The shortcuts act while the focus is inside form; the bar starts hidden.
    Suchleiste(QWidget* form, QWidget* ansicht, Suche suche);

    // The search of a QPlainTextEdit, case ignored.
    static Suche textfeldSuche(QPlainTextEdit* text);

    QLineEdit* feld() const { return m_feld; }
    QLabel* hinweis() const { return m_hinweis; }
    QToolButton* weiterKnopf() const { return m_weiter; }
    QToolButton* zurueckKnopf() const { return m_zurueck; }

    // Shows the bar with the focus in the field, its text selected.
    void oeffnen();
    // Hides the bar; the focus goes back to the text.
    void schliessen();
    // Next or previous match of the field's text; says "Nicht gefunden" when there is none.
    bool weitersuchen(bool rueckwaerts);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_ansicht;
    Suche m_suche;
    QLineEdit* m_feld = nullptr;
    QToolButton* m_weiter = nullptr;
    QToolButton* m_zurueck = nullptr;
    QToolButton* m_schliessen = nullptr;
    QLabel* m_hinweis = nullptr;
};

} // namespace quasaron::ui
