#pragma once
// "Version auswählen": lists the registry and makes the chosen version current.

#include <QWidget>

class QListWidget;
class QPushButton;

namespace quasaron::ui {

class TsysMainForm;

class TaktVersionAuswaehlenForm : public QWidget {
    Q_OBJECT

public:
    explicit TaktVersionAuswaehlenForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

    QListWidget* liste() const { return m_liste; }
    QPushButton* auswaehlenKnopf() const { return m_auswaehlen; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }

private:
    void FormCreate();
    void AuswaehlenClick();

    TsysMainForm& m_haupt;
    QListWidget* m_liste = nullptr;
    QPushButton* m_auswaehlen = nullptr;
    QPushButton* m_abbruch = nullptr;
};

} // namespace quasaron::ui
