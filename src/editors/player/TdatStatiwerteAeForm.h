#pragma once
// "Statiwerte ändern": the status values of a main player towards one other player
// (located, armament permission, relation) in the main player's SONST.REC record.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatStatiwerteAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatStatiwerteAeForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

protected:
    void schluesselGeaendert(int k) override;
};

} // namespace quasaron::ui
