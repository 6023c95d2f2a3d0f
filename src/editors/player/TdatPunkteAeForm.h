#pragma once
// "Punkte": the six kinds of points of one player (PUNKTE.REC, one record of six arrays
// of 100 doubles). Players above 100 have no slot and count as out of range.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatPunkteAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatPunkteAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
