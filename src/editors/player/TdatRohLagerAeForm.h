#pragma once
// "Rohstofflager ändern": the 30 raw-material stores of one player (SONST.REC),
// each labelled with its entry of Rohstoffnamen.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatRohLagerAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatRohLagerAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
