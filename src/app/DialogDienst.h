#pragma once
// Every message box and file-open dialog of the program goes through this service,
// so that tests can answer them.

#include <QString>
#include <QStringList>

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
    // The box's icon: information for success, a question for questions, a warning
    // for refusals and errors.
    enum class Symbol { Information, Frage, Warnung };

    virtual ~DialogDienst() = default;

    // A modal message box. In the text a single carriage return separates lines.
    virtual Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe,
                            Symbol symbol) = 0;
    // The same with the icon taken from the box: a question for OK/Cancel boxes whose
    // text asks ("?"), else information.
    Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe);
    static Symbol symbolFuer(const QString& text, Knoepfe knoepfe);

    // A modal question with buttons of their own captions (mnemonics with "&"), the
    // button standard (an index into knoepfe) taking Enter. Returns the index of the
    // button pressed; Escape or the close box gives abbruch.
    virtual int frage(QWidget* eltern, const QString& titel, const QString& text, const QStringList& knoepfe,
                      int standard, int abbruch) = 0;

    // A file-open dialog without filter, starting in the folder start (empty: where the
    // dialog likes); the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> dateiOeffnen(QWidget* eltern, const QString& start = QString()) = 0;
    // A folder chooser that also creates new folders, starting in the folder start; the
    // chosen folder's full path, or nothing when cancelled.
    virtual std::optional<QString> verzeichnisWaehlen(QWidget* eltern, const QString& start) = 0;

    // The input/output error report, a warning: a German sentence naming the action
    // and the file, then the operating system's text.
    void eaFehler(QWidget* eltern, const EaFehler& fehler);
    static QString eaFehlerText(const EaFehler& fehler);
};

// The program's own service: QMessageBox and QFileDialog.
class QtDialogDienst : public DialogDienst {
public:
    using DialogDienst::meldung;
    Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe,
                    Symbol symbol) override;
    int frage(QWidget* eltern, const QString& titel, const QString& text, const QStringList& knoepfe,
              int standard, int abbruch) override;
    std::optional<QString> dateiOeffnen(QWidget* eltern, const QString& start = QString()) override;
    std::optional<QString> verzeichnisWaehlen(QWidget* eltern, const QString& start) override;
};

} // namespace quasaron::ui
