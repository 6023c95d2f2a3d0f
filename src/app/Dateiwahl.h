#pragma once
// File dialogs that start in the folder of the file last chosen in a window of the
// same kind. The folders are kept in the settings directory, one entry per kind.

#include <QString>

#include <optional>

class QWidget;

namespace quasaron::ui {

class Formkontext;

class Dateiwahl {
public:
    static constexpr const char* kDateiname = "Dateiwahl.ini";

    // art: the kind of window, e.g. the form's name.
    Dateiwahl(Formkontext& kontext, const char* art);

    // The folder the last chosen file of this kind lay in; empty when there was none.
    QString letzterOrdner() const;
    // Shows the file-open dialog in the last folder and remembers the folder of the
    // chosen file; nothing when cancelled.
    std::optional<QString> waehlen(QWidget* eltern);

private:
    QString pfad() const;

    Formkontext& m_kontext;
    QString m_art;
};

} // namespace quasaron::ui
