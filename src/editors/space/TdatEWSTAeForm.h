#pragma once
// "erweiterte Sprungtore": target galaxy, owner and the "frei verwendbar" flag of the
// extended jump gate at one sun, bytes 8 to 17 of its SONNE.REC record; the sun's own
// bytes stay as stored.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatEWSTAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatEWSTAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

};

} // namespace quasaron::ui
