/*
 * Declares the form for reading an evaluation: the constructor builds the widgets, the accessors
 * expose them, and two private slots serve the file and read buttons.
 */
#pragma once
// "Auswertung einlesen": tests whether a version of this program version is current.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quasaron::ui {

class Formkontext;

class TaktAuswertungEinlesenForm : public QWidget {
    Q_OBJECT

public:
    explicit TaktAuswertungEinlesenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QLineEdit* dateiFeld() const { return m_dateiFeld; }
    QPushButton* dateiKnopf() const { return m_dateiKnopf; }
    QPushButton* einlesenKnopf() const { return m_einlesen; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }

private:
    void Button1Click(); // "..."
    void EinlesenClick();

    // Held by reference, so the Formkontext must outlive the form.
    Formkontext& m_kontext;
    QLineEdit* m_dateiFeld = nullptr;
    QPushButton* m_dateiKnopf = nullptr;
    QPushButton* m_einlesen = nullptr;
    QPushButton* m_abbruch = nullptr;
};

} // namespace quasaron::ui
