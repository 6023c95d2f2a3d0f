#pragma once
// A window with the version list of the registry, one action button and "&Abbruch":
// the common part of "Version auswählen" and "Version löschen". Line k stands for
// registry record k.

#include <QWidget>

class QListWidget;
class QPushButton;

namespace quasaron::ui {

class Formkontext;

class Versionslistenform : public QWidget {
    Q_OBJECT

public:
    QListWidget* liste() const { return m_liste; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    // The line the user selected, or -1. The current row alone is no choice: the list
    // makes its first line current when it takes the focus.
    int gewaehlteZeile() const;

protected:
    Versionslistenform(Formkontext& kontext, QWidget* eltern, const QString& titel, const QString& aktion);

    // Enter on the list acts as the action button (on the selected line).
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Empties the list and fills it from the registry in file order.
    void FormCreate();
    QPushButton* aktionsKnopf() const { return m_aktion; }
    Formkontext& kontext() const { return m_kontext; }

private:
    Formkontext& m_kontext;
    QListWidget* m_liste = nullptr;
    QPushButton* m_aktion = nullptr;
    QPushButton* m_abbruch = nullptr;
};

} // namespace quasaron::ui
