#pragma once
// "Weltraumminen ändern": the amount of mines one player has at one position of a
// galaxy, an entry of the search file "WR_MINE" + g + ".REC" found by (x, y, player).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatWRMinenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatWRMinenAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
