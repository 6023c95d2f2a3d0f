#pragma once
// "Statiwerte ändern": the status values of a main player towards one other player
// (located, armament permission, relation) in the main player's SONST.REC record.

#include "editors/Satzeditor.h"

class QCheckBox;
class QComboBox;

namespace quasaron::ui {

class TdatStatiwerteAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatStatiwerteAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

protected:
    void schluesselGeaendert(int k) override;

private:
    QCheckBox* m_kaesten[4] = {}; // located, not located, permission, no permission
    QComboBox* m_beziehung = nullptr;
};

} // namespace quasaron::ui
