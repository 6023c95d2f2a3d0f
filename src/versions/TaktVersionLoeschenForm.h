#pragma once
// "Version löschen": removes a version from the registry; its directory stays.

#include "versions/Versionslistenform.h"

namespace quasaron::ui {

class TaktVersionLoeschenForm : public Versionslistenform {
    Q_OBJECT

public:
    explicit TaktVersionLoeschenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QPushButton* loeschenKnopf() const { return aktionsKnopf(); }

private:
    void LoeschenClick();
};

} // namespace quasaron::ui
