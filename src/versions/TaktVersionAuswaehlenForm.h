#pragma once
// "Version auswählen": lists the registry and makes the chosen version current.

#include "versions/Versionslistenform.h"

namespace quasaron::ui {

class TaktVersionAuswaehlenForm : public Versionslistenform {
    Q_OBJECT

public:
    explicit TaktVersionAuswaehlenForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

    QPushButton* auswaehlenKnopf() const { return aktionsKnopf(); }

private:
    void AuswaehlenClick();
};

} // namespace quasaron::ui
