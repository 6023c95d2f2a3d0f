#pragma once
// "Version erstellen": registers a new version and creates all its record files.

#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quasaron {
class Versionserstellung;
}

namespace quasaron::ui {

class Formkontext;

class TaktVersionErstellenForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFelder = 11;

    explicit TaktVersionErstellenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    // The eleven fields in the order of their labels ("Verzeichnis" … "Konstruktionsanzahl").
    QLineEdit* feld(int i) const { return m_felder[i]; }
    QProgressBar* fortschritt() const { return m_fortschritt; }
    QPushButton* startKnopf() const { return m_start; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    QPushButton* dateiKnopf() const { return m_datei; }
    bool laeuft() const { return m_laeuft; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Button1Click(); // "..."
    void StartClick();
    void eingabeSperren(bool gesperrt);
    // When the directory is registered or holds a version already: tells or asks, and
    // registers the version found there when the user takes it over. True when the
    // creation is to go on.
    bool vorhandeneVersionKlaeren(Versionserstellung& erstellung);
    // After a version was made or taken over.
    void fertig();

    Formkontext& m_kontext;
    QLineEdit* m_felder[kFelder] = {};
    QPushButton* m_datei = nullptr;
    QProgressBar* m_fortschritt = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_abbruch = nullptr;
    bool m_laeuft = false;
};

} // namespace quasaron::ui
