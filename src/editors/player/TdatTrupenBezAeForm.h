#pragma once
// "Truppentypenbezeichnung": the names a player gives to the five troop kinds, one
// record each in TRUPTYP1.REC to TRUPTYP5.REC. The files are opened directly, never
// created, and every failure is reported.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatTrupenBezAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatTrupenBezAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
