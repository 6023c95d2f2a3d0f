#pragma once
// "Version löschen": removes a version from the registry; its directory stays.

#include <QWidget>

class QListWidget;
class QPushButton;

namespace quasaron::ui {

class TsysMainForm;

class TaktVersionLoeschenForm : public QWidget {
    Q_OBJECT

public:
    explicit TaktVersionLoeschenForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

    QListWidget* liste() const { return m_liste; }
    QPushButton* loeschenKnopf() const { return m_loeschen; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }

private:
    void FormCreate();
    void LoeschenClick();

    TsysMainForm& m_haupt;
    QListWidget* m_liste = nullptr;
    QPushButton* m_loeschen = nullptr;
    QPushButton* m_abbruch = nullptr;
};

} // namespace quasaron::ui
