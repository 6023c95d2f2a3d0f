#pragma once
// Dialog service for window tests: records every box and answers from queues.

#include "app/DialogDienst.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <optional>
#include <vector>

// Readable QString values in GoogleTest messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace quasaron::test {

class TestDialoge : public ui::DialogDienst {
public:
    struct Meldung {
        QString titel;
        QString text;
        Knoepfe knoepfe;
        Symbol symbol;
    };
    struct Frage {
        QString titel;
        QString text;
        QStringList knoepfe;
        int standard;
        int abbruch;
    };

    using DialogDienst::meldung;
    Antwort meldung(QWidget* eltern, const QString& titel, const QString& text, Knoepfe knoepfe,
                    Symbol symbol) override;
    int frage(QWidget* eltern, const QString& titel, const QString& text, const QStringList& knoepfe,
              int standard, int abbruch) override;
    std::optional<QString> dateiOeffnen(QWidget* eltern, const QString& start = QString()) override;
    std::optional<QString> verzeichnisWaehlen(QWidget* eltern, const QString& start) override;

    // Answers for the next boxes; without one a box is answered with OK.
    std::deque<Antwort> antworten;
    // Answers for the next file dialogs; without one the dialog is cancelled.
    std::deque<std::optional<QString>> dateien;

    // Answers for the next questions (button index); without one the default button.
    std::deque<int> fragenAntworten;

    // Answers for the next folder choosers; without one the chooser is cancelled.
    std::deque<std::optional<QString>> verzeichnisse;

    std::vector<Meldung> meldungen;
    std::vector<Frage> fragen;
    int dateiDialoge = 0;
    // The folder each file dialog and each folder chooser started in.
    QStringList dateiStarts;
    QStringList verzeichnisStarts;
};

} // namespace quasaron::test
