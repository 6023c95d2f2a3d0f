#pragma once
// Larger and smaller text in a text view: Ctrl+plus and Ctrl+minus change its font in
// steps of an eighth of the default size, Ctrl+0 goes back to the default (the font
// the view has when the zoom is set up).

#include <QFont>
#include <QObject>

class QWidget;

namespace quasaron::ui {

class Textzoom : public QObject {
    Q_OBJECT

public:
    static constexpr int kKleinste = -4; // half the default size
    static constexpr int kGroesste = 24; // four times the default size

    // The shortcuts act while the focus is inside form.
    Textzoom(QWidget* form, QWidget* ansicht);

    int stufe() const { return m_stufe; }
    void setStufe(int stufe);
    void groesser() { setStufe(m_stufe + 1); }
    void kleiner() { setStufe(m_stufe - 1); }
    void zuruecksetzen() { setStufe(0); }

private:
    QWidget* m_ansicht;
    QFont m_grund;
    int m_stufe = 0;
};

} // namespace quasaron::ui
