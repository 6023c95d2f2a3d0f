#pragma once
// "Handelsstationen": whether player p allows trade stations (record 0 of HST.REC) and
// whether he runs one at player q (record p - 1), saved in that order.

#include "editors/Satzeditor.h"

class QCheckBox;

namespace quasaron::ui {

class TdatHSTAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatHSTAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

protected:
    void schluesselGeaendert(int k) override;

private:
    int m_erlaubnisPuffer = 0, m_stationPuffer = 0;
    QCheckBox* m_station = nullptr;
};

} // namespace quasaron::ui
