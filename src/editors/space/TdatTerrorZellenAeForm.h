#pragma once
// "Terrorzellen": one record of TERROR.REC, its owner chosen from the owner list
// ("NEUTRAL", the players, "ZERSTÖRT"), where the current player is preselected.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatTerrorZellenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatTerrorZellenAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

};

} // namespace quasaron::ui
