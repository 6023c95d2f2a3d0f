#pragma once
// "Energiefelder": whether one large-space sector holds an energy field
// (GROSFELD.REC, one byte per sector, record (y - 1) * 100 + (x - 1)).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatEnergieFelderAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatEnergieFelderAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
