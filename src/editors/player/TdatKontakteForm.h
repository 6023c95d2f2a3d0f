#pragma once
// "Kontakte": postal and electronic address of one player (KONTAKTE.REC). Opens
// empty; the "Spielerdaten" buttons of the other editors fill in the player.

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatKontakteForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatKontakteForm(Formkontext& kontext, QWidget* eltern = nullptr);
};

} // namespace quasaron::ui
