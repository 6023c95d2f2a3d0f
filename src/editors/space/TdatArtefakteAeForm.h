#pragma once
// "Artefakte ändern": where an artefact lies and its name (ARTEFAKT.REC, record a - 1),
// and for one player its research state and whether its information text was issued.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatArtefakteAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatArtefakteAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

protected:
    const char* speicherText(const Schluesselstand& s) const override;
};

} // namespace quasaron::ui
