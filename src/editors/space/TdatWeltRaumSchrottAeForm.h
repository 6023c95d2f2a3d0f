#pragma once
// "Weltraumschrott ändern": the space junk at one position of a galaxy
// ("MUELL" + g + ".REC", record (x - 1) * 250 + (y - 1)).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatWeltRaumSchrottAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatWeltRaumSchrottAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
