#pragma once
// "Auswertungen ansehen": shows an evaluation file in cleaned form, to be searched and zoomed.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quasaron::ui {

class Auswertungsanzeige;
class Suchleiste;
class Textzoom;
class Formkontext;

class TaktAuswertungenAnsehenForm : public QWidget {
    Q_OBJECT

public:
    explicit TaktAuswertungenAnsehenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QLineEdit* dateiFeld() const { return m_dateiFeld; }
    QPushButton* dateiKnopf() const { return m_dateiKnopf; }
    Auswertungsanzeige* memo() const { return m_memo; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    Suchleiste* suchleiste() const { return m_suche; }
    Textzoom* zoom() const { return m_zoom; }

    // Loads the file named in the field (trimmed) into the memo.
    void laden();

    // Opens large enough for a page of an evaluation.
    QSize sizeHint() const override { return {760, 560}; }

private:
    void Button1Click(); // "..."

    Formkontext& m_kontext;
    QLineEdit* m_dateiFeld = nullptr;
    QPushButton* m_dateiKnopf = nullptr;
    Auswertungsanzeige* m_memo = nullptr;
    QPushButton* m_abbruch = nullptr;
    Suchleiste* m_suche = nullptr;
    Textzoom* m_zoom = nullptr;
};

} // namespace quasaron::ui
