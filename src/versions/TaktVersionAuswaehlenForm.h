#pragma once
// "Version auswählen": lists the registry and makes the chosen version current.

#include "store/TSpieldaten.h"
#include "versions/Versionslistenform.h"

#include <string>

namespace quasaron::ui {

class TaktVersionAuswaehlenForm : public Versionslistenform {
    Q_OBJECT

public:
    explicit TaktVersionAuswaehlenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QPushButton* auswaehlenKnopf() const { return aktionsKnopf(); }

private:
    void AuswaehlenClick();
    // The version's files against its counts: damaged counts are refused; files a killed
    // creation left missing or short are completed when the user agrees. True when the
    // version may be selected.
    bool dateienPruefen(const std::string& verzeichnis, const TSpieldaten& spieldaten);
};

} // namespace quasaron::ui
