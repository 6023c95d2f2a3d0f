#pragma once
// "Status der Spionageabwehr": whether one player's counter-espionage is active
// (SPIOWERT.REC, one byte per player: 1 active, anything else not; saved as 1 or 2).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatSpioStatusAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatSpioStatusAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
