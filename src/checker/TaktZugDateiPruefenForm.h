#pragma once
// "Zugdatei prüfen": chooses a turn file and runs the whole check on it; the findings
// of every run are appended to the memo.

#include <QSize>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quasaron::ui {

class Suchleiste;
class Textzoom;
class Formkontext;

class TaktZugDateiPruefenForm : public QWidget {
    Q_OBJECT

public:
    explicit TaktZugDateiPruefenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QSize sizeHint() const override { return {696, 480}; }

    QLineEdit* befehlsdatei() const { return m_datei; }
    QPushButton* auswahlKnopf() const { return m_auswahl; }
    QPlainTextEdit* memo() const { return m_memo; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    Suchleiste* suchleiste() const { return m_suche; }
    Textzoom* zoom() const { return m_zoom; }

private slots:
    void Button1Click();
    void EditReturnPressed();
    void AbbruchClick();

private:
    // Whether a version of this program version is current; tells the user when not.
    bool VersionBereit();
    // Checks the file the field names (the version was tested before).
    void DateiPruefen();

    Formkontext& m_kontext;
    QLineEdit* m_datei = nullptr;
    QPushButton* m_auswahl = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QPushButton* m_abbruch = nullptr;
    Suchleiste* m_suche = nullptr;
    Textzoom* m_zoom = nullptr;
};

// Puts back a turn file that a killed check left half rewritten (Zugjournal) and says so.
void JournalZurueckspielen(Formkontext& kontext, QWidget* eltern);

} // namespace quasaron::ui
