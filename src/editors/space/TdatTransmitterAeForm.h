#pragma once
// "Transmitterwerte": the transmitter of one galaxy, five one-byte files TRANS1.REC
// to TRANS5.REC (sun, target galaxy, planet, receive lock, send lock).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatTransmitterAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatTransmitterAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
