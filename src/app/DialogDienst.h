#pragma once
// Every message box and file-open dialog of the program goes through this service,
// so that tests can answer them.

#include <QString>

#include <optional>

class QWidget;

namespace quasaron {
struct EaFehler;
}

namespace quasaron::ui {

class DialogDienst {
public:
    enum class Knoepfe { Ok, OkAbbrechen };
    enum class Antwort { Ok, Abbrechen };

    virtual ~DialogDienst() = default;

    // A modal message box. In the text a single carriage return separates lines.
    virtual Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe) = 0;
    // A file-open dialog without filter; the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> dateiOeffnen(QWidget* eltern) = 0;

    // The generic input/output error report: the operating system's text and the file.
    void eaFehler(QWidget* eltern, const EaFehler& fehler);
};

// The program's own service: QMessageBox and QFileDialog.
class QtDialogDienst : public DialogDienst {
public:
    Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe) override;
    std::optional<QString> dateiOeffnen(QWidget* eltern) override;
};

} // namespace quasaron::ui
