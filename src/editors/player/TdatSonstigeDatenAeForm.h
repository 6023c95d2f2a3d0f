#pragma once
// "sonstige Spielerdaten ändern": people name, credit accounts, people, army and civil
// values, research shares, tax rate and counter of one player (SONST.REC, SONST2.REC).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatSonstigeDatenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatSonstigeDatenAeForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
