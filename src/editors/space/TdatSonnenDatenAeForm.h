#pragma once
// "Sonnendaten": position, size class, colour, kind and shield of one sun, bytes 0 to 7
// of its SONNE.REC record; the jump-gate bytes stay as stored.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatSonnenDatenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatSonnenDatenAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
